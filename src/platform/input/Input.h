#pragma once
// Touches as the game reads them each frame. On the desktop the mouse is touch 0 while a button
// is held, and the wheel stands in for a pinch.
#include <vector>

#include "platform/scene/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // pixels from the top left
    Vec2 deltaPosition;  // since the last frame
};

struct InputState {
    std::vector<Touch> touches;
    Vec2 pointerPosition;  // last known pointer place, pressed or not
    bool pointerHeld = false;
    bool pointerOver = false;   // a mouse is over the window (it has moved there and not left)
    float pinchDelta = 0;       // wheel steps this frame
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int i) const { return touches.at(static_cast<std::size_t>(i)); }
};

}  // namespace engine
