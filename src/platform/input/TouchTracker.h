#pragma once
// Turns pointer happenings (button down, motion, button up) into the touch of each frame.
// A press and a release that arrive within one frame are spread over two frames, so the game
// always sees Began and Ended in different frames, as on a phone.
#include <deque>

#include "platform/input/Input.h"

namespace engine {

class TouchTracker {
public:
    void PointerDown(Vec2 position) { _pending.push_back({Kind::Down, position}); }
    void PointerMove(Vec2 position) { _pending.push_back({Kind::Move, position}); }
    void PointerUp(Vec2 position) { _pending.push_back({Kind::Up, position}); }
    void Wheel(float steps) { _wheel += steps; }
    // The mouse left the window: nothing is under it until it comes back.
    void PointerLeft() { _pending.push_back({Kind::Leave, _position}); }

    // Consumes what happened since the last frame and writes this frame's state.
    void BuildFrame(InputState& state);
    bool Held() const { return _held; }

private:
    enum class Kind { Down, Move, Up, Leave };
    struct Happening {
        Kind kind;
        Vec2 position;
    };

    std::deque<Happening> _pending;
    Vec2 _position;
    Vec2 _lastFramePosition;
    bool _held = false;
    bool _over = false;
    float _wheel = 0;
};

}  // namespace engine
