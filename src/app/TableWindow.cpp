/*
 * Shows and hides the window, changing _open before either animation starts so that the condition
 * handed to the hide sees a window reopened meanwhile as open.
 */
#include "app/TableWindow.h"

#include "platform/scene/GameObject.h"
#include "play/KlondikeController.h"
#include "ui/DialogController.h"
#include "ui/WindowAnimation.h"

namespace klondike {

void TableWindow::Open() {
    _controller.PauseGame();
    _controller.SetObjectsVisibility(false);
    _open = true;
    Object().SetActive(true);
    _animation.Show();
}

void TableWindow::Close() {
    _open = false;
    _controller.ResumeGame();
    _controller.SetObjectsVisibility(true);
    WindowAnimation::HideThenDeactivate(&_animation, Object(), [this] { return !_open; });
}

void TableWindow::Ask(const std::string& text, std::function<void(bool)> answer) {
    // With no dialog built yet, nothing is asked and answer is not called.
    if (_dialog) _dialog->Show(text, DialogType::YesNo, std::move(answer));
}

}  // namespace klondike
