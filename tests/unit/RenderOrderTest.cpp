// Drawing the world: which sprite ends up on top, what a camera shows, how a sprite is placed,
// tinted, turned and mirrored. Drawn for real with SDL's software renderer and read back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "CaseName.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/render/DrawContext.h"
#include "platform/render/WorldRenderer.h"

using namespace engine;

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

Camera& AddCamera(Scene& scene, Color background = {10 / 255.f, 20 / 255.f, 30 / 255.f, 1}) {
    auto& o = scene.CreateObject("camera");
    o.SetLocalPosition({0, 0, -10});
    auto& c = o.AddComponent<Camera>();
    c.orthographicSize = 5;
    c.aspect = 1;
    c.backgroundColor = background;
    return c;
}

SpriteRenderer& AddSprite(Scene& scene, TexturePtr texture, Vec3 position, const std::string& name = "sprite") {
    auto& o = scene.CreateObject(name);
    o.SetLocalPosition(position);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprite::FromTexture(std::move(texture), 1);  // 4 px texture = 4 units = 40 screen px
    return r;
}
}  // namespace

struct OrderCase {
    const char* why;
    std::string layerA;
    int orderA;
    float zA;
    std::string layerB;
    int orderB;
    float zB;
    Rgb top;  // A is red, B blue; B is created after A
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.why; }
};

class RenderOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RenderOrderTest, TheRightSpriteEndsUpOnTop) {
    const OrderCase& c = GetParam();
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
    EXPECT_EQ(canvas.At(50, 50), c.top) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderOrderTest,
    ::testing::Values(OrderCase{"upper sorting layer wins over a higher order", "Layer1", 0, 0, "Default", 99, 0, Red},
                      OrderCase{"higher order wins within a layer", "Default", 5, 0, "Default", 4, 0, Red},
                      OrderCase{"higher order wins even when farther", "Default", 1, 9, "Default", 0, -9, Red},
                      OrderCase{"same order: the nearer (smaller z) is drawn last", "Default", 0, -1, "Default", 0, 1, Red},
                      OrderCase{"same order, farther one drawn first", "Default", 0, 2, "Default", 0, 1, Blue},
                      OrderCase{"a full tie keeps scene order", "Default", 3, 0, "Default", 3, 0, Blue},
                      OrderCase{"an unknown layer draws with Default", "Nope", 0, 0, "Layer1", 0, 0, Blue}),
                         testcase::ReadableName());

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
    bar.sprite.pivot = {0.5f, 0};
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
    shown.sprite.rect = Rect(0, 0, 8, 8);
    shown.sprite.pixelsPerUnit = 2;
    Canvas100 canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(50, 50), Green);
    EXPECT_EQ(canvas.At(5, 5), Background);
}
