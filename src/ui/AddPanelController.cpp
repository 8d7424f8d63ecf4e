#include "ui/AddPanelController.h"

#include "platform/GameObject.h"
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
    if (window)
        window->Hide([this] { DisableWhenHidden(); });
    else
        DisableWhenHidden();
}

void AddPanelController::ChangeState() {
    if (shown)
        Hide();
    else
        Show();
}

void AddPanelController::DisableWhenHidden() {
    // Opened again while it was shrinking: it stays.
    if (!shown) Object().SetActive(false);
}

}  // namespace klondike
