#include "ui/UI_UndoButton.h"

#include "platform/GameObject.h"
#include "play/KlondikeController.h"
#include "progress/PlayerController.h"
#include "ui/CounterDisplay.h"

namespace klondike {

bool UI_UndoButton::CountersEnabled() { return CountersOn(); }

void UI_UndoButton::Start() {
    const bool on = CountersEnabled();
    if (_undoCounterObject) _undoCounterObject->SetActive(on);
    if (!on) return;
    if (KlondikeController::HasInstance()) {
        _controller = &KlondikeController::Instance();
        _controller->OnNewGame.Subscribe([this] { UpdateUndoDisplay(); }, this);
    }
    PlayerController::OnUndosRemainingChange.Subscribe([this] { UpdateUndoDisplay(); }, this);
    UpdateUndoDisplay();
}

void UI_UndoButton::OnDestroy() {
    PlayerController::OnUndosRemainingChange.UnsubscribeOwner(this);
    // Only a controller that is still there: it may have gone first.
    if (_controller && KlondikeController::HasInstance() && &KlondikeController::Instance() == _controller)
        _controller->OnNewGame.UnsubscribeOwner(this);
    _controller = nullptr;
}

void UI_UndoButton::UpdateUndoDisplay() {
    ShowCount(_remainingUndosText, _undoImage, PlayerController::UndosRemaining, _undoNormal, _undoAd);
}

}  // namespace klondike
