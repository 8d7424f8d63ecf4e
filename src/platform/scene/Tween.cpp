#include "platform/scene/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    _useCurve = false;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    _curve = curve;
    _useCurve = true;
    return *this;
}

Tween& Tween::SetRelative(bool on) {
    _relative = on;
    return *this;
}

void Tween::Render(bool) {
    const float duration = Duration();
    float t = duration > 0 ? CycleTime() / duration : 1.0f;
    if (t > 1) t = 1;
    // A yoyo's way back retraces the way out, so the ease is mirrored in time, not in value.
    if (IsMirrored()) t = 1 - t;
    float eased = 0;
    if (_useCurve) {
        eased = _curve.Evaluate(t);
    } else if (t >= 1) {
        eased = 1;
    } else if (t > 0) {
        eased = EvaluateEase(_ease, t);
    }
    ApplyFraction(eased);
}

}  // namespace engine
