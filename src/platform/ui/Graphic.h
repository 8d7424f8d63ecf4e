#pragma once
// The base of everything a canvas draws. A graphic needs a RectTransform on its object. New
// controls draw through the painter and are hit through their rectangle; a control that reacts
// to the pointer implements the pointer handlers (see Selectable).
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Shown.h"

namespace engine {

class CanvasPainter;
class RectTransform;

class Graphic : public Component {
public:
    Shown<Color> color{Color{1, 1, 1, 1}};
    bool raycastTarget = true;
    // Set by the control that owns this graphic (a button's pressed look); multiplies `color`.
    Shown<Color> stateTint{Color{1, 1, 1, 1}};

    // Called in drawing order with the alpha of the canvas groups above.
    virtual void Draw(CanvasPainter& painter, float groupAlpha) = 0;

    RectTransform* Rect() const;
    Color DrawnColor(float groupAlpha) const {
        const Color& c = color;
        const Color& t = stateTint;
        return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * groupAlpha};
    }
};

}  // namespace engine
