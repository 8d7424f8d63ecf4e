#pragma once
// A full-screen window over the table: a shade that takes every press with a box in it that grows
// in and shrinks out. Opening pauses the game and hides the table; closing resumes and shows it.
// Questions go to the table's yes/no dialog, which draws over every window.
#include "platform/scene/Component.h"
#include "screens/GameWindow.h"

namespace klondike {

class DialogController;
class KlondikeController;
class WindowAnimation;

// On the shade object.
class TableWindow : public engine::Component, public GameWindow {
public:
    TableWindow(WindowAnimation& animation, KlondikeController& controller, DialogController*& dialog)
        : _animation(animation), _controller(controller), _dialog(dialog) {}

    void Open() override;
    void Close() override;
    void Ask(const std::string& text, std::function<void(bool)> answer) override;
    bool IsOpen() const { return _open; }

private:
    WindowAnimation& _animation;
    KlondikeController& _controller;
    DialogController*& _dialog;  // the layout's, built after some windows
    bool _open = false;
};

}  // namespace klondike
