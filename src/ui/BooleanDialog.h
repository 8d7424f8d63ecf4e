#pragma once
// A window with a question written in the scene and two answers; the rate prompt asks through it.
#include <functional>

#include "platform/scene/Component.h"

namespace klondike {

class WindowAnimation;

class BooleanDialog : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    // Set by the scene.
    WindowAnimation* _animation = nullptr;

    void Show(Callback callback);
    // The scene binds these to the window's two buttons.
    void OnAccept();
    void OnDecline();
    void Hide();

    bool IsOpen() const { return _open; }

private:
    void Answer(bool response);

    Callback _callback;
    bool _open = false;
};

}  // namespace klondike
