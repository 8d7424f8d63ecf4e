/*
 * Draws two white pictures pixel by pixel from one distance function, a filled rounded square for
 * the highlight and a hollow ring for the focus, and hangs them on a control as extra panels. Each
 * picture is made on first use and shared afterwards; the panel's colour tints it. AddControlLooks
 * hands both images to the Selectable, while AddFocusRing can also be used alone.
 */
#include "app/ControlLooks.h"

#include <algorithm>
#include <cmath>

#include "app/CanvasBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace klondike::canvas {
namespace {
constexpr int ArtSize = 64;
constexpr float Radius = 20;
constexpr float RingWidth = 6;

// Signed distance from the edge of a rounded square of the picture's size (negative inside).
float Distance(float x, float y) {
    const float half = ArtSize / 2.0f;
    // Both are measured from an inner square reaching 32 - 20 = 12 from the middle; taking the
    // radius off at the end rounds the corners. The middle gives -12 - 20 = -32, the centre of a
    // side 20 - 20 = 0, and the very corner about 28.3 - 20 = 8.3, which is outside.
    const float qx = std::abs(x - half) - (half - Radius), qy = std::abs(y - half) - (half - Radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - Radius;
}

// White where `alpha` says, made once.
engine::Sprite Picture(const char* name, float (*alpha)(float distance)) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = ArtSize;
    texture->name = name;
    texture->pixels.resize(ArtSize * ArtSize * 4);
    for (int y = 0; y < ArtSize; ++y)
        for (int x = 0; x < ArtSize; ++x) {
            std::uint8_t* p = texture->pixels.data() + (static_cast<std::size_t>(y) * ArtSize + x) * 4;
            p[0] = p[1] = p[2] = 255;
            // Sampled at the pixel's centre. The clamp must come before the conversion: deep
            // inside, the highlight's formula gives about 32, far more than a byte can hold once
            // multiplied by 255.
            p[3] = static_cast<std::uint8_t>(std::lround(255 * std::clamp(alpha(Distance(x + 0.5f, y + 0.5f)), 0.0f, 1.0f)));
        }
    return engine::Sprite::FromTexture(std::move(texture), 100);
}

engine::Sprite HighlightSprite() {
    // Full at half a pixel inside the edge, half on it and clear half a pixel outside, which
    // smooths the outline.
    static const engine::Sprite sprite = Picture("control highlight", [](float d) { return 0.5f - d; });
    return sprite;
}
}  // namespace

engine::Sprite FocusRingSprite() {
    static const engine::Sprite sprite =
        Picture("focus ring", [](float d) { return std::min(0.5f - d, d + RingWidth + 0.5f); });
    return sprite;
}

engine::Image& AddFocusRing(engine::Scene& scene, engine::GameObject& object, float outset) {
    auto& ring = Panel(scene, object, "FocusRing", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {2 * outset, 2 * outset}}, FocusGold);
    auto& image = *ring.GetComponent<engine::Image>();
    image.sprite = FocusRingSprite();
    // The border, 24, must exceed the corner radius, 20, to keep the curves in the corners that
    // slicing does not stretch; 16 pixels of the 64 are left in the middle to stretch.
    image.sliceBorder = Radius + 4;
    image.raycastTarget = false;
    image.SetEnabled(false);
    return image;
}

void AddControlLooks(engine::Scene& scene, engine::GameObject& object, engine::Selectable& control, float inset,
                     float ringOutset) {
    // Starts enabled with alpha 0, unlike the ring, which starts disabled: the highlight is shown
    // by changing its colour.
    auto& light = Panel(scene, object, "Highlight", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}},
                        {1, 1, 1, 0});
    auto& image = *light.GetComponent<engine::Image>();
    image.sprite = HighlightSprite();
    image.sliceBorder = Radius + 4;
    image.raycastTarget = false;
    control.highlight = &image;
    control.focusRing = &AddFocusRing(scene, object, ringOutset);
}

}  // namespace klondike::canvas
