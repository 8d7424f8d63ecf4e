/*
 * Keeps an animation's place as a cycle index plus a time inside that cycle. On its own, an
 * animation goes from Tick to Advance, which works out the target place, and on to MoveTo, which
 * walks there, rendering and running actions; inside a sequence, SeekInSequence calls MoveTo
 * instead. Renders and actions can call back into the controls, so a step takes a Token beforehand
 * and gives up once Still fails. Killing marks the animation inactive and leaves its removal from
 * the list to the runner.
 */
#include "platform/scene/TweenBase.h"

#include <cmath>
#include <limits>

#include "platform/scene/Sequence.h"

namespace engine {

namespace {

// A tween inside a sequence counts as finished this close to its end, so that rounding in the
// sequence's clock never leaves it a hair short of its end value.
constexpr float EndTolerance = 1e-5f;

}  // namespace

TweenBase::TweenBase(float duration) : _duration(duration > 0 ? duration : 0) {}

TweenBase::~TweenBase() = default;

void TweenBase::Action::Run() {
    if (!fn) return;
    // Run a moved-out copy: the action may replace or clear its own slot while it runs.
    const unsigned before = version;
    std::function<void()> running = std::move(fn);
    fn = nullptr;
    running();
    // An unchanged version means the action left its slot alone, so it goes back for the next run.
    // After a Set, even to an empty function, the new content stays.
    if (version == before) fn = std::move(running);
}

void TweenBase::SetLoopsValue(int count, LoopType type) {
    _loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    _loopType = type;
}

float TweenBase::TotalDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

bool TweenBase::IsPlaying() const {
    if (!_active) return false;
    if (_nested) return _parent != nullptr && _parent->IsPlaying() && !_complete;
    return _playing;
}

std::uint64_t TweenBase::Token() const {
    // With the sequence's stamp in the upper half, a control call on the sequence also interrupts
    // a step of the tween inside it.
    const std::uint64_t outer = _parent != nullptr ? _parent->_generation : 0u;
    return (outer << 32) | _generation;
}

bool TweenBase::Still(std::uint64_t token) const { return _active && Token() == token; }

// ---- controls -------------------------------------------------------------------------------

void TweenBase::Play() {
    if (!Controllable() || _playing) return;
    if (_backwards ? AtStart() : _complete) return;
    _playing = true;
}

void TweenBase::Pause() {
    if (!Controllable() || !_playing) return;
    _playing = false;
    ++_generation;
}

void TweenBase::PlayForward() {
    if (!Controllable() || _complete) return;
    if (_playing && !_backwards) return;
    ++_generation;
    _backwards = false;
    _playing = true;
}

void TweenBase::PlayBackwards() {
    if (!Controllable()) return;
    if (_playing && _backwards) return;
    ++_generation;
    _backwards = true;
    _complete = false;
    _playing = !AtStart();
}

void TweenBase::Restart() {
    if (!Controllable()) return;
    ++_generation;
    ResetToStart();
    _playing = true;
}

void TweenBase::Rewind() {
    if (!Controllable()) return;
    ++_generation;
    ResetToStart();
    _playing = false;
}

void TweenBase::Complete() {
    if (!Controllable() || _complete) return;
    ++_generation;
    const std::uint64_t token = Token();
    EnsureStarted();
    if (!Still(token)) return;
    _delayElapsed = _delay;
    _backwards = false;
    CompleteTimeline(LastLoop());
    if (!Still(token)) return;
    Finish(token, true);
}

void TweenBase::Kill(bool complete) {
    if (!Controllable()) return;
    if (complete) {
        Complete();
        // With auto-kill on, Complete has already killed it, and going on would call OnKilled
        // twice.
        if (!_active) return;
    }
    KillNow();
}

// ---- internals ------------------------------------------------------------------------------

void TweenBase::EnsureStarted() {
    if (_started) return;
    // Set before Startup, so that a getter calling back into the controls cannot start it a second
    // time.
    _started = true;
    Startup();
}

void TweenBase::ResetToStart() {
    _complete = false;
    _backwards = false;
    _delayElapsed = 0;
    _loop = 0;
    _time = 0;
    // Before Startup a ValueTween's start field still holds the end value, and rendering would
    // write that to the property. Later runs reuse the start value read the first time.
    if (_started) Render(true);
}

void TweenBase::KillNow() {
    _active = false;
    _playing = false;
    ++_generation;
    OnKilled();
}

void TweenBase::CompleteTimeline(int lastLoop) {
    _loop = lastLoop;
    _time = _duration;
    Render(true);
}

void TweenBase::Finish(std::uint64_t token, bool runActions) {
    // Set before the action, so that a Complete call inside it does nothing. If the action calls
    // Restart, the token changes and the auto-kill below is skipped.
    _complete = true;
    if (!_nested) _playing = false;
    if (runActions) {
        _onComplete.Run();
        if (!Still(token)) return;
    }
    if (!_nested && _autoKill) KillNow();
}

void TweenBase::Tick(float dt) {
    if (!_playing) return;
    const std::uint64_t token = Token();
    if (!_backwards && _delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay) return;
        // Whatever the frame had left after the delay goes into the run itself.
        dt = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    EnsureStarted();
    if (!Still(token)) return;
    Advance(dt, token);
}

void TweenBase::Advance(float dt, std::uint64_t token) {
    int loop = _loop;
    float time = _time;
    const bool endless = _loops < 0;
    if (_backwards) {
        time -= dt;
        if (time < 0 && loop > 0) {
            if (_duration > 0) {
                // With cycles of 2 s, going back 3 s from cycle 2 at 0.5 gives -2.5: two cycles
                // are borrowed, which lands in cycle 0 at 1.5.
                const float back = std::ceil(-time / _duration);
                const int cycles = back >= static_cast<float>(loop) ? loop : static_cast<int>(back);
                loop -= cycles;
                time += static_cast<float>(cycles) * _duration;
            } else {
                loop = 0;
            }
        }
        if (time < 0) time = 0;
    } else if (_duration <= 0) {
        // Nothing to spread over time: one cycle per update when endless, else straight to the end.
        loop = endless ? loop + 1 : _loops - 1;
        time = endless ? 0 : _duration;
    } else {
        time += dt;
        if (time >= _duration) {
            float cycles = std::floor(time / _duration);
            if (!endless) {
                // The end is the last cycle at full time, not one cycle further at 0, because
                // AtEnd tests for that. With three cycles of 2 s, cycle 2 reaching 2.5 has none
                // left to cross, so it stays in cycle 2 and the time is cut to 2.
                const float left = static_cast<float>(_loops - 1 - loop);
                if (cycles > left) cycles = left;
            }
            loop += static_cast<int>(cycles);
            time -= cycles * _duration;
            if (time < 0) time = 0;
            if (!endless && loop == _loops - 1 && time > _duration) time = _duration;
        }
    }
    MoveTo(loop, time, token, true);
    if (endless && _active && _loop > (1 << 30)) _loop -= 1 << 29;  // keeps the parity, never overflows
}

void TweenBase::MoveTo(int loop, float time, std::uint64_t token, bool runActions) {
    const bool forward = loop > _loop || (loop == _loop && time >= _time);
    if (forward) {
        while (_loop < loop) {
            _time = _duration;
            Render(false);
            if (!Still(token)) return;
            if (runActions) {
                _onStepComplete.Run();
                if (!Still(token)) return;
            }
            ++_loop;
            _time = 0;
            Render(_loopType == LoopType::Restart);
            if (!Still(token)) return;
        }
        _time = time;
        Render(false);
        if (!Still(token)) return;
        if (runActions) {
            _onUpdate.Run();
            if (!Still(token)) return;
        }
        // The last cycle crosses no boundary in the loop above, so its step action runs here:
        // three cycles give two there and one here.
        if (AtEnd() && !_complete) {
            if (runActions) {
                _onStepComplete.Run();
                if (!Still(token)) return;
            }
            Finish(token, runActions);
        }
        return;
    }

    // Read before the position changes, so that the step action below runs on arriving at the
    // start, not while resting there.
    const bool wasAtStart = AtStart();
    _complete = false;
    while (_loop > loop) {
        _time = 0;
        Render(false);
        if (!Still(token)) return;
        if (runActions) {
            _onStepComplete.Run();
            if (!Still(token)) return;
        }
        --_loop;
        _time = _duration;
        Render(_loopType == LoopType::Restart);
        if (!Still(token)) return;
    }
    _time = time;
    Render(false);
    if (!Still(token)) return;
    if (runActions) {
        _onUpdate.Run();
        if (!Still(token)) return;
    }
    if (!wasAtStart && AtStart()) {
        // Cleared before the action, so that a PlayForward inside it stays in force.
        if (!_nested) _playing = false;
        if (runActions) _onStepComplete.Run();
    }
}

bool TweenBase::PositionInSequence(float local, int& loop, float& time) {
    const float pos = local - _delay;
    const float total = TotalDuration();
    // At exactly 0 only a tween of no length counts as reached; it has no later moment to run in.
    if (pos < 0 || (pos == 0 && total > 0)) {
        // Not reached yet: a tween that never ran keeps its hands off the value.
        loop = 0;
        time = 0;
        return _started;
    }
    EnsureStarted();
    if (pos >= total - EndTolerance || _duration <= 0) {
        loop = _loops - 1;
        time = _duration;
        return true;
    }
    // With a delay of 0.5 and three cycles of 2 s, local 3 gives pos 2.5, so cycle 1 at 0.5.
    loop = static_cast<int>(pos / _duration);
    if (loop > _loops - 1) loop = _loops - 1;
    time = pos - static_cast<float>(loop) * _duration;
    if (time < 0) time = 0;
    if (time > _duration) time = _duration;
    return true;
}

void TweenBase::SeekInSequence(float local, bool runActions) {
    int loop = 0;
    float time = 0;
    if (!PositionInSequence(local, loop, time)) return;
    // An unmoved tween at its end but not yet complete must still go on: one cycle of no length
    // begins at its end place and would otherwise never run its completion action.
    if (loop == _loop && time == _time && (_complete || !AtEnd())) return;
    MoveTo(loop, time, Token(), runActions);
}

void TweenBase::JumpInSequence(float local) {
    int loop = 0;
    float time = 0;
    if (!PositionInSequence(local, loop, time)) return;
    _loop = loop;
    _time = time;
    // Derived here because no Finish runs on a jump; a later seek to the same end then does not
    // run the completion action.
    _complete = AtEnd();
    Render(true);
}

}  // namespace engine
