#include "ui/FinishWindowController.h"

#include "platform/scene/GameObject.h"
#include "types/GameTypes.h"
#include "play/KlondikeController.h"
#include "ui/WindowAnimation.h"

namespace klondike {

void FinishWindowController::Show(bool /*isSuccess*/) {
    auto& controller = KlondikeController::Instance();
    controller.PauseGame();
    controller.SetObjectsVisibility(false);
    _open = true;
    Object().SetActive(true);
    if (window) window->Show();
}

void FinishWindowController::NewGame(bool newShuffle) {
    // The window is still on screen while it shrinks; a second tap must not deal twice.
    if (!_open) return;
    Close();
    KlondikeController::Instance().NewGame(newShuffle, AdsCase::EndGame);
}

void FinishWindowController::Close() {
    _open = false;
    auto& controller = KlondikeController::Instance();
    controller.ResumeGame();
    controller.SetObjectsVisibility(true);
    WindowAnimation::HideThenDeactivate(window, Object(), [this] { return !_open; });
}

}  // namespace klondike
