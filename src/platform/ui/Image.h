#pragma once
// A picture, or a plain colour when it has no sprite, filling its rectangle.
#include "platform/scene/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Sprite sprite;
    // Keep the sprite's proportions: the picture fits inside the rectangle, centred.
    bool preserveAspect = false;

    void Draw(CanvasPainter& painter, float groupAlpha) override;
};

}  // namespace engine
