/*
 * Works out how many pixels one canvas unit covers, and from that the canvas size in its own
 * units.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/system/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    if (const auto* scaler = Object().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->ScaleFactorFor(Screen::Size());
    return 1.0f;
}

Vec2 Canvas::Size() const {
    const float factor = ScaleFactor();
    // A constant scale factor is returned as set, so zero or less is replaced by 1 before
    // dividing.
    return Screen::Size() / (factor > 0 ? factor : 1.0f);
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    return MatchScale(screenSize, referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::MatchScale(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    // With 540x1920 against 1080x1920 the logs are -1 and 0; a match of 0.5 gives 2^-0.5, about
    // 0.71.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Lerp(logWidth, logHeight, match));
}

}  // namespace engine
