#pragma once
// Easing functions: how a tween's normalised time turns into the fraction of the way travelled.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// The ease of every tween that is given none. Card moves and scales rely on it, so changing it
// changes the feel of the whole table.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Fraction travelled at normalised time t (0..1). Every ease maps 0 to 0 and 1 to 1; the Back
// eases leave 0..1 in between on purpose (they overshoot).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
