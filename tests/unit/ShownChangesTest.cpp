// An unchanged window is neither drawn nor walked: every change to what a frame shows must be
// counted, or the window would go on showing the old picture. Each kind of change below is made
// to a small scene with a camera's world and a canvas over it, drawn headless.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>

#include "CaseName.h"
#include "TestCamera.h"
#include "TestPictures.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Shown.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
// Draws a small scene once on a headless device, makes one change to it and checks that the shared
// change counter moved and that the next draw takes place. Each ChangeCase brings the change and,
// where needed, a step made before the first frame; ShownChangeTest runs the same sequence for
// them all. The order matters: the first draw must settle the scene, the second must be skipped,
// and only then does the change go in. The last test turns this round and writes back values
// already held, which must not move the counter.
TexturePtr Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::make_shared<Texture>(testpictures::Solid(4, 4, {r, g, b, 255}));
}

// A camera over two sprites (one dissolving), a particle system, and a canvas with a picture
// and a text in a faded group.
struct SmallScene {
    // Owns the objects and components that the raw pointers below point to. They stay usable for
    // as long as the case does not destroy the object, as the destroyed object case does to
    // sprite.
    Scene scene;
    Camera* camera;
    SpriteRenderer* sprite;
    SpriteRenderer* other;
    ParticleSystem* particles;
    MaterialPtr material = std::make_shared<Material>();
    Canvas* canvas;
    CanvasGroup* group;
    Image* image;
    Text* text;

    SmallScene() {
        Screen::SetSize(100, 100);
        camera = &testscene::AddCamera(scene);
        sprite = &AddSprite("sprite", {-2, 0, 0});
        other = &AddSprite("other", {2, 0, 0});
        material->noise = Solid(128, 128, 128);
        // The material is shared, not copied, so the threshold case changes how other is drawn
        // through the pointer kept here; sprite is left without one.
        other->material = material;
        particles = &scene.CreateObject("sparks").AddComponent<ParticleSystem>();
        particles->sprite = Sprite::FromTexture(Solid(255, 255, 0), 4);

        auto& c = scene.CreateObject("canvas");
        canvas = &c.AddComponent<Canvas>();
        auto& g = scene.CreateObject("group", &c);
        g.AddComponent<RectTransform>().Stretch();
        group = &g.AddComponent<CanvasGroup>();
        group->alpha = 0.8f;
        auto& i = scene.CreateObject("image", &g);
        i.AddComponent<RectTransform>().sizeDelta = Vec2{20, 20};
        image = &i.AddComponent<Image>();
        image->sprite = Sprite::FromTexture(Solid(0, 0, 255), 100);
        auto& t = scene.CreateObject("text", &g);
        t.AddComponent<RectTransform>().sizeDelta = Vec2{90, 30};
        text = &t.AddComponent<Text>();
        // The same-value test writes these words again, and the image's 20 by 20 size above, so a
        // change here has to be made there as well.
        text->text = "Hello";
        text->fontSize = 12;
    }
    // The screen size is global, so it is set back for the tests that follow, to a fixed 720 by
    // 1280 and not to whatever was found.
    ~SmallScene() { Screen::SetSize(720, 1280); }

    SpriteRenderer& AddSprite(const char* name, Vec3 at) {
        auto& o = scene.CreateObject(name);
        o.SetLocalPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = Sprite::FromTexture(Solid(255, 0, 0), 4);
        return r;
    }
};

struct ChangeCase {
    const char* what;
    std::function<void(SmallScene&)> change;
    std::function<void(SmallScene&)> before = {};  // made before the first frame
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }
};

class ShownChangeTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override { SDL_Init(0); }
    FontCache fonts;
};
}  // namespace

TEST_P(ShownChangeTest, IsCountedAndTheNextFrameIsDrawn) {
    SmallScene s;
    // An empty function is skipped because calling one throws. This has to come before the first
    // draw, or its own changes would be taken for the one under test.
    if (GetParam().before) GetParam().before(s);
    auto device = RenderDevice::CreateHeadless(100, 100, fonts);
    device->Frame().SetCheckingSkippedFrames(true);
    ASSERT_TRUE(device->DrawIfChanged(s.scene));
    EXPECT_FALSE(device->ChangedSinceDrawn());
    // Drawing must not itself leave a counted change behind, or the draw checked after the change
    // would happen in any case and prove nothing.
    EXPECT_FALSE(device->DrawIfChanged(s.scene)) << "an unchanged scene drew again";

    const std::uint64_t before = ShownChanges::Count();
    GetParam().change(s);
    // Compared for difference, not for one more, since a case may make several counted changes.
    EXPECT_NE(ShownChanges::Count(), before) << GetParam().what << " was not counted";
    EXPECT_TRUE(device->ChangedSinceDrawn());
    EXPECT_TRUE(device->DrawIfChanged(s.scene)) << GetParam().what << " was not drawn";
    EXPECT_EQ(device->Frame().UncountedChanges(), 0);
}

// The value written by a case has to differ from what SmallScene or the case's before step has
// set, since writing an equal value counts nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShownChangeTest,
    ::testing::Values(
        ChangeCase{"a moved object",
                   [](SmallScene& s) {
                       s.sprite->Object().SetLocalPosition({-1, 1, 0});
                   }},
        ChangeCase{"an object moved by its world position",
                   [](SmallScene& s) {
                       s.sprite->Object().SetPosition({-3, 0, 0});
                   }},
        ChangeCase{"a scaled object",
                   [](SmallScene& s) {
                       s.sprite->Object().SetLocalScale({2, 2, 1});
                   }},
        ChangeCase{"a turned object",
                   [](SmallScene& s) {
                       s.sprite->Object().SetLocalEulerAngles({0, 0, 30});
                   }},
        ChangeCase{"a new parent", [](SmallScene& s) { s.sprite->Object().SetParent(&s.other->Object(), false); }},
        ChangeCase{"a hidden object", [](SmallScene& s) { s.sprite->Object().SetActive(false); }},
        ChangeCase{"a disabled renderer", [](SmallScene& s) { s.sprite->SetEnabled(false); }},
        ChangeCase{"a destroyed object",
                   [](SmallScene& s) {
                       s.scene.Destroy(s.sprite->Object());
                       // A step of zero seconds gives the scene a frame in which to carry out the
                       // removal, with no time passing that could move something else.
                       s.scene.Step(0);
                   }},
        ChangeCase{"a new sprite",
                   [](SmallScene& s) {
                       s.AddSprite("new", {0, 3, 0});
                   }},
        ChangeCase{"another engine layer",
                   [](SmallScene& s) {
                       // A mask of 1 has just bit 0 set, while layer 4 is the bit worth 16, so the
                       // sprite drops out of this camera's view. The two writes are checked
                       // together, not apart.
                       s.camera->cullingMask = 1u;
                       s.sprite->Object().SetLayer(4);
                   }},
        ChangeCase{"another picture",
                   [](SmallScene& s) { s.sprite->sprite = Sprite::FromTexture(Solid(0, 255, 0), 4); }},
        ChangeCase{"a changed tint", [](SmallScene& s) { s.sprite->color.Edit([](Color& c) { c.a = 0.5f; }); }},
        ChangeCase{"a sprite brought to the front", [](SmallScene& s) { s.sprite->sortingOrder = 5; },
                   [](SmallScene& s) {
                       s.sprite->Object().SetLocalPosition({1, 0, 0});
                   }},
        ChangeCase{"another sorting layer", [](SmallScene& s) { s.sprite->sortingLayerName = std::string("Layer1"); }},
        ChangeCase{"a drawn size",
                   [](SmallScene& s) {
                       s.sprite->drawSize = Vec2{1, 1};
                   }},
        ChangeCase{"a dissolve threshold", [](SmallScene& s) { s.material->SetFloat("_Threshold", 0.5f); }},
        ChangeCase{"changed pixels",
                   [](SmallScene& s) {
                       s.sprite->sprite->texture->pixels[0] = 7;
                       s.sprite->sprite->texture->PixelsChanged();
                   }},
        ChangeCase{"a camera's size", [](SmallScene& s) { s.camera->orthographicSize = 3; }},
        ChangeCase{"a camera's background",
                   [](SmallScene& s) {
                       s.camera->backgroundColor = Color{1, 1, 1, 1};
                   }},
        ChangeCase{"particles emitted", [](SmallScene& s) { s.particles->Emit(3); }},
        ChangeCase{"particles moving", [](SmallScene& s) { s.scene.Step(0.1f); },
                   [](SmallScene& s) {
                       s.particles->startSpeed = {1, 1};
                       s.particles->startLifetime = {5, 5};
                       // Emitted before the first frame, so that the movement in the 0.1 second
                       // step is the change and not the emission. A lifetime of 5 outlasts that
                       // step, so the particles are still there to be drawn.
                       s.particles->Emit(3);
                   }},
        ChangeCase{"a canvas picture",
                   [](SmallScene& s) { s.image->sprite = Sprite::FromTexture(Solid(0, 255, 0), 100); }},
        ChangeCase{"a canvas tint",
                   [](SmallScene& s) {
                       s.image->color = Color{1, 0, 0, 1};
                   }},
        ChangeCase{"a control's state tint",
                   [](SmallScene& s) {
                       s.image->stateTint = Color{0.5f, 0.5f, 0.5f, 1};
                   }},
        ChangeCase{"a kept aspect", [](SmallScene& s) { s.image->preserveAspect = true; },
                   [](SmallScene& s) {
                       // The picture is 4 by 4, so in the square 20 by 20 box keeping its aspect
                       // would alter nothing; in 40 by 20 it narrows from 40 wide to 20.
                       s.image->Object().GetComponent<RectTransform>()->sizeDelta = Vec2{40, 20};
                   }},
        ChangeCase{
            "a moved element",
            [](SmallScene& s) { s.image->Object().GetComponent<RectTransform>()->anchoredPosition = Vec2{10, 5}; }},
        ChangeCase{"a resized element",
                   [](SmallScene& s) { s.image->Object().GetComponent<RectTransform>()->sizeDelta = Vec2{30, 10}; }},
        ChangeCase{"moved anchors",
                   [](SmallScene& s) { s.image->Object().GetComponent<RectTransform>()->anchorMin = Vec2{0, 0}; }},
        ChangeCase{"a faded group", [](SmallScene& s) { s.group->alpha = 0.3f; }},
        ChangeCase{"new words", [](SmallScene& s) { s.text->text = std::string("World"); }},
        ChangeCase{"a larger font", [](SmallScene& s) { s.text->fontSize = 20; }},
        ChangeCase{"bold", [](SmallScene& s) { s.text->bold = true; }},
        ChangeCase{"another alignment", [](SmallScene& s) { s.text->alignment = TextAnchor::MiddleRight; }},
        ChangeCase{"another canvas scale",
                   [](SmallScene& s) {
                       s.canvas->Object().GetComponent<CanvasScaler>()->referenceResolution = Vec2{50, 50};
                   },
                   [](SmallScene& s) {
                       // The scaler is added here since the change looks it up and writes through
                       // the pointer at once. Its reference starts at the screen's own 100 by 100,
                       // and the change halves it to 50 by 50.
                       s.canvas->Object().AddComponent<CanvasScaler>().referenceResolution = Vec2{100, 100};
                   }},
        ChangeCase{"another screen size", [](SmallScene&) { Screen::SetSize(100, 120); }}),
    testcase::ReadableName());

TEST_F(ShownChangeTest, WritingTheSameValueAgainCountsNothing) {
    SmallScene s;
    const std::uint64_t before = ShownChanges::Count();
    s.sprite->color = s.sprite->color.Get();
    s.sprite->sprite = s.sprite->sprite.Get();
    s.text->text = std::string("Hello");
    s.image->Object().GetComponent<RectTransform>()->sizeDelta = Vec2{20, 20};
    s.camera->aspect = 1;
    s.sprite->Object().SetLocalPosition(s.sprite->Object().LocalPosition());
    s.sprite->Object().SetActive(true);
    // The material holds no threshold until this write, so it counts even though the value is 0;
    // the repeat below finds 0 already there.
    s.material->SetFloat("_Threshold", 0);
    s.material->SetFloat("_Threshold", 0);
    EXPECT_EQ(ShownChanges::Count(), before + 1) << "only the threshold's first setting is a change";
}
