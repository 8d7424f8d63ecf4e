/*
 * Lays child tweens and actions on one timeline and drives them all from a single local time.
 * Adding an item stretches _duration where needed and marks _events stale. Render turns the cycle
 * time into a local time, then either moves there through SetLocal, which runs the actions passed
 * on the way forwards, or jumps there through JumpLocal, which runs none. _local and the items'
 * passed flags carry the position from one call to the next. An action may kill the sequence, so a
 * move takes a token first and checks it after each item.
 */
#include "platform/scene/Sequence.h"

#include <algorithm>
#include <cassert>

namespace engine {

Sequence::~Sequence() {
    // Tweens are shared and may outlive the sequence in someone else's pointer, so their way back
    // to it is cut here.
    for (Item& item : _items) {
        if (item.tween) item.tween->_parent = nullptr;
    }
}

bool Sequence::CanBuild(const TweenPtr& tween) const {
    assert(!_driving && "a sequence cannot be extended by its own actions while it plays");
    if (_driving || !IsActive()) return false;
    return tween && tween->IsActive() && !tween->_nested;
}

Sequence& Sequence::Append(TweenPtr tween) {
    if (CanBuild(tween)) Add(Duration(), std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    if (CanBuild(tween)) Add(_lastTweenAt, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atTime, TweenPtr tween) {
    if (CanBuild(tween)) Add(atTime > 0 ? atTime : 0, std::move(tween));
    return *this;
}

void Sequence::Add(float at, TweenPtr tween) {
    tween->_nested = true;
    tween->_parent = this;
    tween->_playing = false;
    // The endless count must go before TotalDuration is read, because the end has to be a finite
    // time. A tween added at 1 with a delay of 0.5 and a total of 2 ends at 3.5.
    if (tween->_loops < 0) tween->_loops = 1;
    const float end = at + tween->Delay() + tween->TotalDuration();
    if (end > _duration) _duration = end;
    // Insert comes through here too, so a Join after it starts at the inserted time. Actions and
    // intervals leave this value alone.
    _lastTweenAt = at;
    Item item;
    item.at = at;
    item.tween = std::move(tween);
    _items.push_back(std::move(item));
    _eventsDirty = true;
}

Sequence& Sequence::AppendInterval(float seconds) {
    assert(!_driving && "a sequence cannot be extended by its own actions while it plays");
    if (!_driving && seconds > 0) _duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(Duration(), std::move(fn)); }

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    assert(!_driving && "a sequence cannot be extended by its own actions while it plays");
    if (_driving || !IsActive()) return *this;
    Item item;
    item.at = atTime > 0 ? atTime : 0;
    item.callback.Set(std::move(fn));
    if (item.at > _duration) _duration = item.at;
    _items.push_back(std::move(item));
    _eventsDirty = true;
    return *this;
}

bool Sequence::HasTarget(const void* target) const {
    if (TweenBase::HasTarget(target)) return true;
    // A child animating the target would otherwise outlive it inside the sequence.
    return std::any_of(_items.begin(), _items.end(),
                       [target](const Item& item) { return item.tween && item.tween->HasTarget(target); });
}

void Sequence::OnKilled() {
    for (Item& item : _items) {
        if (item.tween) item.tween->KillNow();
    }
}

void Sequence::RebuildEvents() {
    _events.clear();
    for (const Item& item : _items) {
        if (item.tween) {
            _events.push_back(item.at + item.tween->Delay() + item.tween->TotalDuration());
        } else {
            _events.push_back(item.at);
        }
    }
    std::sort(_events.begin(), _events.end());
    _events.erase(std::unique(_events.begin(), _events.end()), _events.end());
    _eventsDirty = false;
}

float Sequence::LocalTime() const {
    const float t = CycleTime();
    // On a mirrored cycle of a 2 s sequence, a cycle time of 0.5 shows local time 1.5.
    return IsMirrored() ? Duration() - t : t;
}

void Sequence::Render(bool jump) {
    if (jump) {
        JumpLocal(LocalTime());
    } else {
        MoveLocal(LocalTime());
    }
}

void Sequence::MoveLocal(float local) {
    if (_eventsDirty) RebuildEvents();
    const std::uint64_t token = Token();
    // The earlier value is put back on every way out, not plain false, so that a nested move does
    // not reopen building while the outer one still loops.
    const bool outerDriving = _driving;
    _driving = true;
    if (local >= _local) {
        // Stop at every end and action on the way so that a long frame keeps their order.
        for (std::size_t i = 0; i < _events.size(); ++i) {
            const float at = _events[i];
            // An event exactly at _local is visited again, which lets an action at 0 run on the
            // first move from 0; the passed flag prevents a second run. Going from 0.2 to 1 with
            // events at 0, 0.5 and 1 stops at 0.5, and the call after the loop handles 1.
            if (at < _local) continue;
            if (at >= local) break;
            if (!SetLocal(at, true, token)) {
                _driving = outerDriving;
                return;
            }
        }
        SetLocal(local, true, token);
    } else {
        SetLocal(local, false, token);
    }
    _driving = outerDriving;
}

bool Sequence::SetLocal(float local, bool forward, std::uint64_t token) {
    _local = local;
    // By index: an action may kill the sequence, but nothing is added while it is driven.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = _items[i];
        if (item.tween) {
            item.tween->SeekInSequence(local - item.at, forward);
        } else if (forward) {
            if (!item.passed && local >= item.at) {
                // Set before the call, so that a move started from inside the action does not run
                // it again.
                item.passed = true;
                item.callback.Run();
            }
        } else if (item.passed && local <= item.at) {
            // Going back over an action re-arms it for the next pass forwards, silently.
            item.passed = false;
        }
        if (!Still(token)) return false;
    }
    return true;
}

void Sequence::JumpLocal(float local) {
    _local = local;
    for (Item& item : _items) {
        if (item.tween) {
            item.tween->JumpInSequence(local - item.at);
        } else {
            // Actions behind the new position count as done without running. A jump to 0 leaves
            // even an action at 0 armed, so it runs when play starts again.
            item.passed = local > 0 && item.at <= local;
        }
    }
}

void Sequence::CompleteTimeline(int lastLoop) {
    const std::uint64_t token = Token();
    // Everything still ahead on this pass runs, in order, before the sequence counts as complete.
    MoveLocal(Duration());
    if (!Still(token)) return;
    _loop = lastLoop;
    _time = _duration;
    const float endLocal = LocalTime();
    // If the last cycle is mirrored, the resting place is not the end just reached; the jump shows
    // it without running actions.
    if (endLocal != _local) JumpLocal(endLocal);
}

}  // namespace engine
