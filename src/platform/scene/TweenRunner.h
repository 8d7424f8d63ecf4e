#pragma once
// The runner owns every live tween and sequence of one scene and advances them once a frame.
// Everything stays on the main thread.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/Sequence.h"
#include "platform/scene/Tween.h"
#include "platform/scene/TweenBase.h"

namespace engine {

class TweenRunner {
public:
    TweenRunner() = default;
    // Kills whatever is still alive, so that handles kept elsewhere go quiet.
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // A tween from the getter's value (read when the run starts, after any delay) to endValue.
    // It plays by itself from the next Update unless it is paused first.
    template <TweenValue T>
    TweenPtr To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T endValue, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
        Adopt(tween);
        return tween;
    }

    // An empty sequence, playing by itself once it has something in it.
    SequencePtr CreateSequence();

    // Advances every playing tween and sequence by scaledDt, or by unscaledDt for those marked
    // unscaled. Anything created during the update (by an action) first moves in the next one;
    // actions may kill or complete any tween, their own included.
    void Update(float scaledDt, float unscaledDt);

    // Kills everything without running any action.
    void KillAll();
    // Kills, without actions, every tween and sequence whose target is target, and every sequence
    // holding such a tween, so a component can stop its animations when it goes away. Returns how
    // many were killed.
    std::size_t KillTweensOf(const void* target);
    // Live tweens and sequences driven by the runner itself (tweens inside a sequence count as
    // part of it).
    std::size_t ActiveCount() const;
    // When the next tween or sequence moves, in seconds of real time from now (StepDue.h): one
    // that plays needs the next frame, one waiting for its delay moves when the delay ends (game
    // seconds go by at timeScale), a paused one waits for whoever plays it.
    double NextTickIn(float timeScale) const;

private:
    void Adopt(std::shared_ptr<TweenBase> animation);
    void Sweep();

    std::vector<std::shared_ptr<TweenBase>> _live;
    std::vector<std::shared_ptr<TweenBase>> _born;  // made during Update, joining after it
    bool _updating = false;
};

}  // namespace engine
