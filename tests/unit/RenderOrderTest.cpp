// Drawing the world: which sprite ends up on top, what a camera shows, how a sprite is placed,
// tinted, turned and mirrored. Drawn for real with SDL's software renderer and read back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CaseName.h"
#include "StackingCases.h"
#include "TestCamera.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/render/DrawContext.h"
#include "platform/render/WorldRenderer.h"

using namespace engine;
using testscene::AddCamera;

namespace {
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

constexpr Rgb Red{255, 0, 0}, Blue{0, 0, 255}, Green{0, 255, 0}, Background{10, 20, 30};

// A 100 x 100 pixel picture of a 10 x 10 unit world centred on the origin.
class Canvas100 {
public:
    Canvas100() {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        _context = std::make_unique<DrawContext>(_renderer);
    }
    ~Canvas100() {
        _context.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    void Draw(Scene& scene) { _world.Draw(scene, *_context); }
    // A whole drawn frame, as the window's loop ends it.
    void DrawFrame(Scene& scene) {
        Draw(scene);
        _context->EndFrame();
    }
    std::uint64_t Fingerprint(Scene& scene) {
        _context->BeginFingerprint();
        Draw(scene);
        return _context->EndFingerprint();
    }
    Rgb At(int x, int y) {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    }
    DrawContext& Context() { return *_context; }
    // Replaces the renderer, as a headless resize does.
    void Recreate() {
        _context.reset();
        SDL_DestroyRenderer(_renderer);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        _context = std::make_unique<DrawContext>(_renderer);
    }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<DrawContext> _context;
    WorldRenderer _world;
};

TexturePtr Solid(Rgb c, int w = 4, int h = 4) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    for (int i = 0; i < w * h; ++i)
        t->pixels.insert(t->pixels.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
    return t;
}

// Left half red, right half blue: shows a mirror image.
TexturePtr Halves() {
    auto t = Solid(Red, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) {
            std::uint8_t* p = &t->pixels[(y * 4 + x) * 4];
            p[0] = 0, p[2] = 255;
        }
    return t;
}

SpriteRenderer& AddSprite(Scene& scene, TexturePtr texture, Vec3 position, const std::string& name = "sprite") {
    auto& o = scene.CreateObject(name);
    o.SetLocalPosition(position);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprite::FromTexture(std::move(texture), 1);  // 4 px texture = 4 units = 40 screen px
    return r;
}
}  // namespace

class RenderOrderTest : public ::testing::TestWithParam<stacking::Case> {};

TEST_P(RenderOrderTest, TheRightSpriteEndsUpOnTop) {
    const stacking::Case& c = GetParam();
    Scene scene;
    AddCamera(scene);
    auto& a = AddSprite(scene, Solid(Red), {0, 0, c.zA});
    a.sortingLayerName = c.layerA;
    a.sortingOrder = c.orderA;
    auto& b = AddSprite(scene, Solid(Blue), {0, 0, c.zB});
    b.sortingLayerName = c.layerB;
    b.sortingOrder = c.orderB;
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(50, 50), c.top == 'A' ? Red : Blue) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderOrderTest, ::testing::ValuesIn(stacking::Cases()), testcase::ReadableName());

TEST(RenderCameraTest, CullingMaskHidesTheIgnoredLayer) {
    Scene scene;
    auto& camera = AddCamera(scene);
    camera.cullingMask = ~(1u << 3);
    AddSprite(scene, Solid(Red), {-3, 0, 0}).Object().SetLayer(0);
    AddSprite(scene, Solid(Blue), {3, 0, 0}).Object().SetLayer(3);
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(20, 50), Red);
    EXPECT_EQ(canvas.At(80, 50), Background);
}

TEST(RenderCameraTest, CamerasDrawByDepthAndAClearBackgroundOverlays) {
    Scene scene;
    auto& front = AddCamera(scene, {0, 0, 0, 0});  // created first, drawn last
    front.depth = 1;
    front.cullingMask = 1u << 5;
    auto& back = AddCamera(scene);
    back.cullingMask = 1u << 0;
    AddSprite(scene, Solid(Red), {0, 0, 0}).Object().SetLayer(0);
    AddSprite(scene, Solid(Blue), {2, 0, 0}).Object().SetLayer(5);
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(45, 50), Red);     // only the back camera's sprite covers this
    EXPECT_EQ(canvas.At(65, 50), Blue);    // the front camera's sprite lies over the red one
    EXPECT_EQ(canvas.At(5, 5), Background);
}

TEST(RenderCameraTest, HiddenThingsAreNotDrawn) {
    Scene scene;
    AddCamera(scene);
    auto& parent = scene.CreateObject("parent");
    auto& inactive = AddSprite(scene, Solid(Red), {-3, 0, 0});
    inactive.Object().SetParent(&parent);
    parent.SetActive(false);
    AddSprite(scene, Solid(Blue), {3, 0, 0}).SetEnabled(false);
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(20, 50), Background);
    EXPECT_EQ(canvas.At(80, 50), Background);
}

TEST(RenderPlacementTest, PivotScaleAndRotationPlaceTheSprite) {
    Scene scene;
    AddCamera(scene);
    // A 1 x 4 unit bar with its pivot at the bottom, turned a quarter left: it lies from x = -4
    // to 0 along y = 0.
    auto& bar = AddSprite(scene, Solid(Green, 1, 4), {0, 0, 0});
    bar.sprite.Edit([](Sprite& s) { s.pivot = {0.5f, 0}; });
    bar.Object().SetLocalEulerAngles({0, 0, 90});
    // Scaled twice: 8 units wide around (0, 3).
    auto& wide = AddSprite(scene, Solid(Red), {0, 3, 0});
    wide.Object().SetLocalScale({2, 0.25f, 1});
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(30, 50), Green);
    EXPECT_EQ(canvas.At(60, 50), Background);
    EXPECT_EQ(canvas.At(50, 30), Background);  // unturned it would stand here
    EXPECT_EQ(canvas.At(12, 20), Red);
    EXPECT_EQ(canvas.At(50, 28), Background);
}

TEST(RenderPlacementTest, NegativeScaleMirrorsAndZeroScaleDrawsNothing) {
    Scene scene;
    AddCamera(scene);
    auto& mirrored = AddSprite(scene, Halves(), {-2.5f, 0, 0});
    mirrored.Object().SetLocalScale({-1, 1, 1});
    auto& edgeOn = AddSprite(scene, Solid(Red), {2.5f, 0, 0});
    edgeOn.Object().SetLocalScale({0, 1, 1});
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(15, 50), Blue);
    EXPECT_EQ(canvas.At(35, 50), Red);
    for (int x = 70; x <= 80; ++x) EXPECT_EQ(canvas.At(x, 50), Background) << x;
}

TEST(RenderPlacementTest, ColourTintsAndAlphaBlends) {
    Scene scene;
    AddCamera(scene, {0, 0, 0, 1});
    AddSprite(scene, Solid({255, 255, 255}), {0, 0, 0}).color = {1, 0.5f, 0, 0.5f};
    Canvas100 canvas;
    canvas.Draw(scene);
    const Rgb c = canvas.At(50, 50);
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_NEAR(c.g, 64, 3);
    EXPECT_EQ(c.b, 0);
}

TEST(RenderTextureTest, UploadsOncePerRendererAndAgainForANewOne) {
    Scene scene;
    AddCamera(scene);
    auto shared = Solid(Red);
    AddSprite(scene, shared, {-3, 0, 0});
    AddSprite(scene, shared, {3, 0, 0});
    Canvas100 canvas;
    canvas.Draw(scene);
    canvas.Draw(scene);
    EXPECT_EQ(canvas.Context().Uploads(), 1);
    ASSERT_TRUE(shared->native);

    canvas.Recreate();  // the old copy died with its renderer
    canvas.Draw(scene);
    EXPECT_EQ(canvas.Context().Uploads(), 1);
    EXPECT_EQ(canvas.At(20, 50), Red);
}

TEST(RenderTextureTest, ACameraWithATargetTextureDrawsIntoIt) {
    Scene scene;
    auto& screenCamera = AddCamera(scene);
    screenCamera.cullingMask = 1u << 0;
    auto& offscreen = AddCamera(scene, {0, 1, 0, 1});
    offscreen.cullingMask = 1u << 6;
    auto target = std::make_shared<Texture>();
    target->width = target->height = 8;
    offscreen.targetTexture = target;
    // The picture the camera makes is shown by a sprite on the screen camera's layer.
    auto& shown = AddSprite(scene, target, {0, 0, 0});
    shown.sprite.Edit([](Sprite& s) {
        s.rect = Rect(0, 0, 8, 8);
        s.pixelsPerUnit = 2;
    });
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(50, 50), Green);
    EXPECT_EQ(canvas.At(5, 5), Background);
}

// A picture that can be read again from elsewhere, counting how often it is.
TexturePtr Reloadable(Rgb c, int& reads) {
    auto t = Solid(c);
    t->reload = [c, &reads] {
        ++reads;
        return Solid(c)->pixels;
    };
    return t;
}

TEST(RenderTextureTest, APictureThatCanBeReadAgainLetsItsPixelsGoOnceUploaded) {
    Scene scene;
    AddCamera(scene);
    int reads = 0;
    auto packaged = Reloadable(Red, reads);
    auto made = Solid(Blue);  // made at run time: nothing to read it again from
    AddSprite(scene, packaged, {-3, 0, 0});
    AddSprite(scene, made, {3, 0, 0});
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_TRUE(packaged->pixels.empty());
    EXPECT_EQ(made->pixels.size(), 4u * 4 * 4);

    // A reader gets them back for the time it reads, and they go again after.
    Rgb first{};
    EXPECT_TRUE(packaged->ReadPixels([&](const Texture& t) { first = {t.pixels[0], t.pixels[1], t.pixels[2]}; }));
    EXPECT_EQ(first, Red);
    EXPECT_TRUE(packaged->pixels.empty());

    // A new renderer reads them again for its own copy.
    canvas.Recreate();
    canvas.Draw(scene);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(canvas.At(20, 50), Red);
    EXPECT_EQ(canvas.At(80, 50), Blue);
    EXPECT_TRUE(packaged->pixels.empty());

    // Gone from where it came (or changed size there): nothing is drawn, nothing breaks.
    packaged->native.reset();
    packaged->reload = [] { return std::vector<std::uint8_t>(7, 0); };
    canvas.Draw(scene);
    EXPECT_FALSE(packaged->HasPixels());
}

TEST(RenderTextureTest, AScaledPictureAtRestDrawsFromItsCopyAndReadsThePictureAgainForANewSize) {
    Scene scene;
    AddCamera(scene);
    int reads = 0;
    auto& sprite = AddSprite(scene, Reloadable(Red, reads), {0, 0, 0});  // 4 px drawn at 40
    Canvas100 canvas;
    for (int frame = 0; frame < 200; ++frame) canvas.DrawFrame(scene);
    EXPECT_EQ(reads, 0);  // its own pixels served the first upload
    EXPECT_EQ(canvas.At(50, 50), Red);

    // The full-size picture went while the copy served. A size seen in one frame only (a card in
    // its flip) is drawn from the copy; one that stays needs the picture again.
    sprite.Object().SetLocalScale({1.5f, 1.5f, 1});
    canvas.DrawFrame(scene);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(canvas.At(50, 22), Red);  // 60 px tall now: rows 20..79
    EXPECT_EQ(canvas.At(50, 18), Background);
    canvas.DrawFrame(scene);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(canvas.At(50, 22), Red);
    EXPECT_EQ(canvas.At(50, 18), Background);
}

struct HugeCase {
    const char* why;
    float scaleX;
    Rgb leftOfCentre, rightOfCentre;
    friend void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.why; }
};

class HugePictureTest : public ::testing::TestWithParam<HugeCase> {};

// A hundred times the screen's width, only a sliver of the picture lands on the screen; the
// part drawn must be the part that would be there, mirrored or not.
TEST_P(HugePictureTest, OnlyTheVisiblePartIsDrawnAndItIsTheRightPart) {
    const HugeCase& c = GetParam();
    // 1000 units wide, each picture pixel 10 screen pixels: red, then blue from 400, green from 600.
    auto wide = Solid(Red, 1000, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 400; x < 1000; ++x) {
            std::uint8_t* p = &wide->pixels[(y * 1000 + x) * 4];
            p[0] = 0;
            p[x < 600 ? 2 : 1] = 255;
        }
    Scene scene;
    AddCamera(scene);
    // Its centre 100 units right of the screen's: the screen shows the picture around 400, or,
    // mirrored, around 600.
    AddSprite(scene, wide, {100, 0, 0}).Object().SetLocalScale({c.scaleX, 10, 1});
    Canvas100 canvas;
    for (int frame = 0; frame < 3; ++frame) canvas.DrawFrame(scene);
    EXPECT_EQ(canvas.At(20, 50), c.leftOfCentre);
    EXPECT_EQ(canvas.At(80, 50), c.rightOfCentre);
    EXPECT_EQ(canvas.At(2, 2), c.leftOfCentre);
    EXPECT_EQ(canvas.At(97, 97), c.rightOfCentre);
}

INSTANTIATE_TEST_SUITE_P(Cases, HugePictureTest,
                         ::testing::Values(HugeCase{"upright", 1, Red, Blue}, HugeCase{"mirrored", -1, Green, Blue}),
                         testcase::ReadableName());

struct FingerprintCase {
    const char* why;
    void (*change)(SpriteRenderer&);
    friend void PrintTo(const FingerprintCase& c, std::ostream* os) { *os << c.why; }
};

class FrameFingerprintTest : public ::testing::TestWithParam<FingerprintCase> {};

TEST_P(FrameFingerprintTest, TheSameSceneGivesTheSameFingerprintAndAChangeAnother) {
    Scene scene;
    AddCamera(scene);
    AddSprite(scene, Solid(Blue), {-3, 0, 0});
    auto& sprite = AddSprite(scene, Solid(Red), {3, 0, 0});
    Canvas100 canvas;
    canvas.DrawFrame(scene);
    const std::uint64_t first = canvas.Fingerprint(scene);
    const int blits = canvas.Context().Blits();
    EXPECT_EQ(canvas.Fingerprint(scene), first);
    EXPECT_EQ(canvas.Context().Blits(), blits);  // taking it draws nothing

    GetParam().change(sprite);
    EXPECT_NE(canvas.Fingerprint(scene), first) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameFingerprintTest,
    ::testing::Values(
        FingerprintCase{"a moved sprite",
                        [](SpriteRenderer& s) {
                            s.Object().SetLocalPosition({2, 1, 0});
                        }},
        FingerprintCase{"a changed tint",
                        [](SpriteRenderer& s) {
                            s.color = {1, 1, 1, 0.5f};
                        }},
        FingerprintCase{"another picture", [](SpriteRenderer& s) { s.sprite = Sprite::FromTexture(Solid(Green), 1); }},
        FingerprintCase{"changed pixels to upload again", [](SpriteRenderer& s) { s.sprite->texture->native.reset(); }},
        FingerprintCase{"a hidden sprite", [](SpriteRenderer& s) { s.SetEnabled(false); }}),
    testcase::ReadableName());

// A picture opaque but for its rim and rounded corners, kept at its drawn size and drawn with its
// opaque middle copied, over a shade on a background of every colour and some translucent pixels:
// every pixel, its alpha too, as when the shade is filled whole and the whole copy blended.
TEST(RenderTextureTest, AKeptCopyWithAnOpaqueMiddleOverAShadeDrawsTheSamePixelsAsBlendingBothWhole) {
    constexpr int Side = 20, Drawn = 60, Size = 100;
    Texture picture;
    picture.width = picture.height = Side;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const int cornerX = std::min(x, Side - 1 - x), cornerY = std::min(y, Side - 1 - y);
            // A soft rim all round, and rounded corners.
            const int alpha = std::min(cornerX, cornerY) == 0 ? 128 : cornerX + cornerY >= 4 ? 255 : 60 * (cornerX + cornerY);
            picture.pixels.insert(picture.pixels.end(), {static_cast<std::uint8_t>(x * 12), static_cast<std::uint8_t>(y * 12),
                                                         static_cast<std::uint8_t>(200), static_cast<std::uint8_t>(alpha)});
        }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const auto paintBackground = [&] {
        auto* p = static_cast<Uint32*>(surface->pixels);
        for (int i = 0; i < Size * Size; ++i)
            p[i] = (i % 7 == 0 ? 0x80000000u : 0xff000000u) | (static_cast<Uint32>(i) * 2654435761u & 0xffffffu);
    };
    const auto read = [&] {
        std::vector<Uint32> pixels(Size * Size);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), Size * 4);
        return pixels;
    };
    {
        DrawContext context(renderer);
        for (int frame = 0; frame < 3; ++frame) {  // the copy is made once the size is asked for again
            context.Draw(picture, nullptr, {50, 50}, {Drawn, Drawn}, 0, {1, 1, 1, 1});
            context.EndFrame();
        }
        paintBackground();
        const int blits = context.Blits();
        // A shade under it, which leaves out what the copy's middle covers.
        context.FillRect({50, 50}, {Size, Size}, {0.2f, 0.4f, 0.6f, 0.7f});
        context.Draw(picture, nullptr, {50, 50}, {Drawn, Drawn}, 0, {1, 1, 1, 1});
        context.Flush();
        EXPECT_EQ(context.Blits() - blits, 6);  // the shade; the rim blended in four parts, the middle copied
        const std::vector<Uint32> banded = read();

        // The same copy made by hand, and blended whole.
        SDL_Texture* copy =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Drawn, Drawn);
        SDL_Texture* native = context.Native(picture);
        SDL_SetRenderTarget(renderer, copy);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, native, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        paintBackground();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 51, 102, 153, 179);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
        const SDL_Rect where{20, 20, Drawn, Drawn};
        SDL_RenderCopy(renderer, copy, nullptr, &where);
        const std::vector<Uint32> blended = read();
        SDL_DestroyTexture(copy);

        int differing = 0;
        for (int i = 0; i < Size * Size; ++i) differing += banded[i] != blended[i];
        EXPECT_EQ(differing, 0);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
