#pragma once
// A screen-space canvas on a root object: its elements are drawn over every camera, canvases in
// increasing sort order. With a CanvasScaler on the same object the canvas units follow the
// reference resolution; without, a canvas unit is a pixel.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Shown.h"

namespace engine {

class Canvas : public Component {
public:
    Shown<int> sortingOrder = 0;

    // Pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The canvas in canvas units (origin bottom left).
    Vec2 Size() const;
};

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    Shown<ScaleMode> uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Shown<Vec2> referenceResolution{Vec2{1080, 1920}};
    Shown<float> matchWidthOrHeight = 0.0f;  // 0 follows the width, 1 the height
    Shown<float> scaleFactor = 1.0f;         // used by ConstantPixelSize

    float ScaleFactorFor(Vec2 screenSize) const;
    // The scale-with-screen-size rule: 2 ^ lerp(log2(w / refW), log2(h / refH), match).
    static float MatchScale(Vec2 screenSize, Vec2 reference, float match);
};

}  // namespace engine
