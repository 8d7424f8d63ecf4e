/*
 * Drains queued pointer happenings into one frame's InputState, leaving a second press or release
 * in the queue for the next call.
 */
#include "platform/input/TouchTracker.h"

namespace engine {

void TouchTracker::BuildFrame(InputState& state) {
    // Taken before the queue is read: a release clears _held, yet its frame must still carry a
    // touch to report as Ended.
    const bool wasHeld = _held;
    bool began = false, ended = false;
    // With Down, Move, Up queued, this frame takes Down and Move and reports Began at the moved
    // place; Up waits and gives Ended next frame.
    while (!_pending.empty()) {
        const Happening h = _pending.front();
        const bool changesPhase = h.kind == Kind::Down || h.kind == Kind::Up;
        // One phase change a frame: the next one waits for the next frame.
        if (changesPhase && (began || ended)) break;
        _pending.pop_front();
        _position = h.position;
        _over = h.kind != Kind::Leave;
        if (h.kind == Kind::Down && !_held) {
            _held = true;
            began = true;
        } else if (h.kind == Kind::Up && _held) {
            _held = false;
            ended = true;
        }
    }

    state.touches.clear();
    state.pointerPosition = _position;
    state.pointerHeld = _held;
    state.pointerOver = _over;
    state.pinchDelta = _wheel;
    _wheel = 0;
    if (began || wasHeld) {
        Touch t;
        t.fingerId = 0;
        t.position = _position;
        // A new touch has no earlier place; the last frame's position was only hovering.
        t.deltaPosition = began ? Vec2{} : _position - _lastFramePosition;
        if (began)
            t.phase = TouchPhase::Began;
        else if (ended)
            t.phase = TouchPhase::Ended;
        else
            t.phase = (t.deltaPosition == Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
        state.touches.push_back(t);
    }
    _lastFramePosition = _position;
}

}  // namespace engine
