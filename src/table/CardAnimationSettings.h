/*
 * Lets animation code read its timings through static calls without holding a reference to the
 * scene. Each scalar accessor takes the registered component's value, or a literal when none is
 * registered. The component registers itself in Awake and withdraws in OnDestroy, so values can
 * change between calls as scenes come and go.
 */
#pragma once
// Durations and curves of every card, slot, stock and window animation. Values come from the
// one instance in the scene; without one, the built-in fallbacks apply.
#include "platform/scene/AnimationCurve.h"
#include "platform/scene/Component.h"

namespace klondike {

class CardAnimationSettings : public engine::Component {
public:
    // Set in the scene (SceneConfig); the defaults are the fallbacks.
    float _SelectedScale = 1.1f;
    float _SelectDuration = 0.3f;
    float _CardMoveDuration = 0.15f;
    // Half of a flip: the card narrows for this long and widens for as long again.
    float _CardRotateDuration = 0.05f;
    float _CardGroupDelay = 0.1f;
    float _FailShakeDuration = 0.5f;
    float _ShakeDistanceThres = 0.1f;
    float _ShakeStrength = 0.2f;
    float _SuccessDuration = 0.7f;
    float _GlowDuration = 0.1f;
    engine::AnimationCurve _ShakeCurve = FallbackShakeCurve();
    engine::AnimationCurve _WindowCurve = FallbackWindowCurve();

    // The last component to wake wins.
    void Awake() override { instance = this; }
    void OnDestroy() override {
        // An older component must not unregister a newer one: if A wakes, then B, and A is
        // destroyed, B stays in use.
        if (instance == this) instance = nullptr;
    }

    static float SelectedScaleRate() { return instance ? instance->_SelectedScale : 1.1f; }
    static float SelectDuration() { return instance ? instance->_SelectDuration : 0.3f; }
    static float CardMoveDuration() { return instance ? instance->_CardMoveDuration : 0.15f; }
    static float CardRotateDuration() { return instance ? instance->_CardRotateDuration : 0.05f; }
    static float CardGroupDelay() { return instance ? instance->_CardGroupDelay : 0.1f; }
    static float FailShakeDuration() { return instance ? instance->_FailShakeDuration : 0.5f; }
    static float ShakeDistanceThres() { return instance ? instance->_ShakeDistanceThres : 0.1f; }
    static float ShakeStrength() { return instance ? instance->_ShakeStrength : 0.2f; }
    static float SuccessDuration() { return instance ? instance->_SuccessDuration : 0.7f; }
    static float GlowDuration() { return instance ? instance->_GlowDuration : 0.1f; }
    // Returns a reference, so the curve behind it must outlive the call.
    static const engine::AnimationCurve& ShakeCurve();
    static const engine::AnimationCurve& WindowCurve();

    static engine::AnimationCurve FallbackShakeCurve();
    static engine::AnimationCurve FallbackWindowCurve();

    static inline CardAnimationSettings* instance = nullptr;
};

}  // namespace klondike
