#pragma once
// A picture, or a plain colour when it has no sprite, filling its rectangle.
#include "platform/scene/Shown.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Shown<Sprite> sprite;
    // Keep the sprite's proportions: the picture fits inside the rectangle, centred.
    Shown<bool> preserveAspect = false;
    // Sliced in nine: this many of the sprite's pixels along each edge (its rounded corners and
    // rim) are drawn at their own size, one canvas unit a pixel at 100 pixels a unit; only the
    // middle stretches. 0 stretches the whole picture.
    Shown<float> sliceBorder = 0.0f;

    void Draw(CanvasPainter& painter, float groupAlpha) override;

private:
    void DrawSliced(CanvasPainter& painter, const RectTransform& rt, const engine::Rect& r, Color color) const;
};

}  // namespace engine
