/*
 * Hands out the shake and window curves by reference, from the scene's instance or else from a
 * static copy that is built on first use and outlives the call.
 */
#include "table/CardAnimationSettings.h"

namespace klondike {

// Swings fully one way, then the other, and returns to 0 so that a shaken card ends where it
// began.
engine::AnimationCurve CardAnimationSettings::FallbackShakeCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.0f}, {0.66f, -1.0f}, {1.0f, 0.0f}});
}

engine::AnimationCurve CardAnimationSettings::FallbackWindowCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
}

const engine::AnimationCurve& CardAnimationSettings::ShakeCurve() {
    static const engine::AnimationCurve fallback = FallbackShakeCurve();
    return instance ? instance->_ShakeCurve : fallback;
}

const engine::AnimationCurve& CardAnimationSettings::WindowCurve() {
    static const engine::AnimationCurve fallback = FallbackWindowCurve();
    return instance ? instance->_WindowCurve : fallback;
}

}  // namespace klondike
