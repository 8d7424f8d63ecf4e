#pragma once
// A tween: one value carried from where it stands to an end value over a duration, through a
// getter and a setter, so that it can drive any property (a position, a scale, a colour's alpha).
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/AnimationCurve.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Math.h"
#include "platform/scene/TweenBase.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

class Tween : public TweenSettings<Tween> {
public:
    // Without a call, the tween eases by DefaultEase.
    Tween& SetEase(Ease ease);
    // The curve, evaluated at the normalised time 0..1, gives the fraction of the way travelled;
    // values outside 0..1 overshoot (the shake curve swings to -1).
    Tween& SetEase(const AnimationCurve& curve);
    // The end value counts as an offset from the start value, taken when the run starts.
    Tween& SetRelative(bool on = true);

    Ease GetEase() const { return _ease; }
    bool HasCurve() const { return _useCurve; }

protected:
    explicit Tween(float duration) : TweenSettings<Tween>(duration) {}

    // eased is exactly 0 at the start value and exactly 1 at the end value.
    virtual void ApplyFraction(float eased) = 0;
    bool IsRelative() const { return _relative; }

private:
    void Render(bool jump) final;

    Ease _ease = DefaultEase;
    AnimationCurve _curve;
    bool _useCurve = false;
    bool _relative = false;
};

using TweenPtr = std::shared_ptr<Tween>;

namespace detail {
inline float Offset(float a, float b) { return a + b; }
inline Vec2 Offset(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
inline Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace detail

// Made by TweenRunner::To; the concrete tween of one value type.
template <TweenValue T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(endValue),
          _start(endValue), _end(endValue) {}

    // The value the run starts from, known once it has started.
    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

private:
    void Startup() override {
        if (_getter) _start = _getter();
        _end = IsRelative() ? detail::Offset(_start, _endSetting) : _endSetting;
    }

    void ApplyFraction(float eased) override {
        if (!_setter) return;
        if (eased == 0) {
            _setter(_start);
        } else if (eased == 1) {
            _setter(_end);
        } else {
            _setter(Lerp(_start, _end, eased));
        }
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _endSetting;
    T _start;
    T _end;
};

}  // namespace engine
