/*
 * Maps progress t from 0 to 1 onto an eased value that also starts at 0 and ends at 1, though the
 * Back eases leave that range on the way. Nothing clamps t, so callers must keep it in range; an
 * ease the switch does not list acts as linear.
 */
#include "platform/scene/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2;
constexpr float Pi = std::numbers::pi_v<float>;

// Overshoot of the Back eases: about a tenth past the target, which reads as a soft bump.
constexpr float BackOvershoot = 1.70158f;
// InOutBack halves each of its two pieces, so it needs a larger constant: about 2.59 overshoots by
// 0.2, which halves to the same tenth.
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;

float Bounce(float t) {
    // Four parabolic arcs of falling height; the constants make the arcs meet at 1.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    // Each shift puts the arc's lowest point in the middle of its piece. For t = 0.5, t becomes
    // about -0.045 and the result is 0.0156 + 0.75 = 0.7656.
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InBack:
            // Negative until t passes about 0.63, that is 1.70158 / 2.70158.
            return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            // InBack turned around: 1 - InBack(1 - t).
            return 1 + u * u * ((BackOvershoot + 1) * u + BackOvershoot);
        }
        case Ease::InOutBack: {
            const float s = BackOvershootInOut;
            if (t < 0.5f) {
                const float u = 2 * t;
                return u * u * ((s + 1) * u - s) / 2;
            }
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::OutBounce:
            return Bounce(t);
    }
    return t;
}

}  // namespace engine
