#pragma once
// The timeline every animation of the engine shares, single tweens and sequences alike: an
// optional delay, a number of loop cycles (restarting or going back and forth), a direction,
// play/pause, completion and step-completion actions, and the controls the game uses on them
// (complete, rewind, restart, play backwards, kill).
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class LoopType {
    Restart,  // every cycle runs from the start value to the end value
    Yoyo,     // cycles alternate: start to end, then end back to start
};

class Sequence;
class TweenRunner;

class TweenBase {
public:
    virtual ~TweenBase();
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // Controls. Each one does nothing once the animation is killed, and nothing on a tween that
    // has been put in a sequence (the sequence drives it).

    // Resumes in the current direction. Nothing to resume at the end (forwards) or at the start
    // (backwards).
    void Play();
    void Pause();
    // Runs towards the end from where it stands.
    void PlayForward();
    // Runs towards the start from where it stands; on reaching it, it stops and runs the
    // step-completion action (never the completion action). Already at the start: it just stops.
    void PlayBackwards();
    // From the start value, playing forwards, waiting for the delay again. No actions run.
    void Restart();
    // Back to the start value, paused, delay to wait again. No actions run.
    void Rewind();
    // Jumps to the value the whole run ends on (loops included: a yoyo with an even count ends
    // where it started) and runs the completion action once. Already complete: nothing. An
    // infinitely looping animation completes at the end of its current cycle. Killed afterwards
    // when auto-kill is on.
    void Complete();
    // Removed from the runner at once; its actions never run again. With complete set it first
    // completes, so its completion action runs.
    void Kill(bool complete = false);

    bool IsActive() const { return _active; }
    // True while running, including while waiting for its delay.
    bool IsPlaying() const;
    bool IsComplete() const { return _complete; }
    bool IsBackwards() const { return _backwards; }
    // Time played since the start, completed loops included, the delay not.
    float Elapsed() const { return static_cast<float>(_loop) * _duration + _time; }
    // Length of one cycle.
    float Duration() const { return _duration; }
    // Length of all cycles; infinite for endless loops.
    float TotalDuration() const;
    int Loops() const { return _loops; }
    int CompletedLoops() const { return _loop; }
    float Delay() const { return _delay; }
    bool IsAutoKill() const { return _autoKill; }
    bool IsUnscaled() const { return _unscaled; }
    const void* Target() const { return _target; }

protected:
    explicit TweenBase(float duration);

    // An action slot that may be replaced or cleared by the very action it holds while it runs.
    struct Action {
        std::function<void()> fn;
        unsigned version = 0;
        void Set(std::function<void()> f) {
            fn = std::move(f);
            ++version;
        }
        void Run();
    };

    void SetLoopsValue(int count, LoopType type);
    void SetDelayValue(float seconds) { _delay = seconds > 0 ? seconds : 0; }
    void SetAutoKillValue(bool on) { _autoKill = on; }
    void SetUnscaledValue(bool on) { _unscaled = on; }
    void SetTargetValue(const void* target) { _target = target; }
    void SetOnComplete(std::function<void()> fn) { _onComplete.Set(std::move(fn)); }
    void SetOnStepComplete(std::function<void()> fn) { _onStepComplete.Set(std::move(fn)); }
    void SetOnUpdate(std::function<void()> fn) { _onUpdate.Set(std::move(fn)); }

    // Called once, when the animation first starts running (after its delay), or when it is
    // completed before that. Tweens read their start value here.
    virtual void Startup() {}
    // Shows the current state (_loop, _time). jump is set when the state was set directly rather
    // than played through (rewind, a restarting loop wrapping round, a completion's final jump).
    virtual void Render(bool jump) = 0;
    // Brings the timeline to its final state for Complete(); the base sets it and renders.
    virtual void CompleteTimeline(int lastLoop);
    virtual bool HasTarget(const void* target) const { return _target == target; }
    virtual void OnKilled() {}

    // A stamp that changes whenever a control call changes this animation or its sequence; an
    // update that runs actions compares it to learn whether an action took over.
    std::uint64_t Token() const;
    bool Still(std::uint64_t token) const;

    bool IsMirrored() const { return _loopType == LoopType::Yoyo && (_loop & 1) != 0; }
    float CycleTime() const { return _time; }
    bool IsStarted() const { return _started; }
    bool IsNested() const { return _nested; }

private:
    friend class Sequence;
    friend class TweenRunner;

    bool Controllable() const { return _active && !_nested; }
    bool AtStart() const { return _loop == 0 && _time <= 0; }
    bool AtEnd() const { return _loops >= 0 && _loop >= _loops - 1 && _time >= _duration; }
    int LastLoop() const { return _loops < 0 ? _loop : _loops - 1; }
    void EnsureStarted();
    void ResetToStart();
    void KillNow();

    // Driven by the runner with the frame's delta (scaled or not).
    void Tick(float dt);
    void Advance(float dt, std::uint64_t token);
    // Moves to (loop, time) through every cycle boundary in between, rendering and, when
    // runActions is set, running the actions met on the way.
    void MoveTo(int loop, float time, std::uint64_t token, bool runActions);
    void Finish(std::uint64_t token, bool runActions);

    // Driven by the sequence that holds it: local is the sequence's time minus this tween's
    // place in it.
    void SeekInSequence(float local, bool runActions);
    void JumpInSequence(float local);
    bool PositionInSequence(float local, int& loop, float& time);

    float _duration = 0;
    float _delay = 0;
    float _delayElapsed = 0;
    int _loops = 1;  // -1: endless
    LoopType _loopType = LoopType::Restart;
    int _loop = 0;    // index of the current cycle
    float _time = 0;  // time inside the current cycle, 0.._duration
    bool _playing = true;
    bool _backwards = false;
    bool _complete = false;
    bool _active = true;
    bool _started = false;
    bool _autoKill = true;
    bool _unscaled = false;
    bool _nested = false;
    Sequence* _parent = nullptr;
    const void* _target = nullptr;
    std::uint32_t _generation = 0;
    Action _onComplete;
    Action _onStepComplete;
    Action _onUpdate;
};

// The chainable settings, returning the concrete type so that calls can follow one another.
template <class Self>
class TweenSettings : public TweenBase {
public:
    // count is the total number of cycles; -1 loops for ever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        SetLoopsValue(count, type);
        return self();
    }
    // Waited once before the first cycle (and again after Restart or Rewind).
    Self& SetDelay(float seconds) {
        SetDelayValue(seconds);
        return self();
    }
    // On by default: killed when it completes. Off: kept, paused at its end, for replaying.
    Self& SetAutoKill(bool on) {
        SetAutoKillValue(on);
        return self();
    }
    // Advanced by real time, unaffected by the game's time scale.
    Self& SetUnscaled(bool on) {
        SetUnscaledValue(on);
        return self();
    }
    // The object this animates, so that TweenRunner::KillTweensOf can find it.
    Self& SetTarget(const void* target) {
        SetTargetValue(target);
        return self();
    }
    // Runs once when the whole run ends (by playing through or by Complete).
    Self& OnComplete(std::function<void()> fn) {
        SetOnComplete(std::move(fn));
        return self();
    }
    // Runs at the end of every cycle, and when a backwards run reaches the start.
    Self& OnStepComplete(std::function<void()> fn) {
        SetOnStepComplete(std::move(fn));
        return self();
    }
    // Runs after every update that moved it.
    Self& OnUpdate(std::function<void()> fn) {
        SetOnUpdate(std::move(fn));
        return self();
    }

protected:
    using TweenBase::TweenBase;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
