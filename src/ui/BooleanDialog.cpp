#include "ui/BooleanDialog.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "ui/WindowAnimation.h"

namespace klondike {

void BooleanDialog::Show(Callback callback) {
    _callback = std::move(callback);
    _open = true;
    Object().SetActive(true);
    if (_animation) _animation->Show();
}

void BooleanDialog::OnAccept() { Answer(true); }

void BooleanDialog::OnDecline() { Answer(false); }

void BooleanDialog::Answer(bool response) {
    // One answer per question: a second tap while the window shrinks must not answer again.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    _open = false;
    if (callback) callback(response);
    // The answer asked again through this very window: that question stays.
    if (_open) return;
    Hide();
}

void BooleanDialog::Hide() {
    _open = false;
    WindowAnimation::HideThenDeactivate(_animation, Object(), [this] { return !_open; });
}

}  // namespace klondike
