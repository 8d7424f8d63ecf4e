/*
 * Opens and closes the panel, with shown as the guard that makes a repeated request do nothing.
 */
#include "ui/AddPanelController.h"

#include "platform/scene/GameObject.h"
#include "ui/WindowAnimation.h"

namespace klondike {

void AddPanelController::Show() {
    if (shown) return;
    shown = true;
    Object().SetActive(true);
    if (window) window->Show();
}

void AddPanelController::Hide() {
    if (!shown) return;
    shown = false;
    // The condition turns false if Show runs meanwhile.
    WindowAnimation::HideThenDeactivate(window, Object(), [this] { return !shown; });
}

void AddPanelController::ChangeState() {
    if (shown)
        Hide();
    else
        Show();
}

}  // namespace klondike
