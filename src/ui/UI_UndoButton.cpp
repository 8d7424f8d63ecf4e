#include "ui/UI_UndoButton.h"

#include "platform/scene/GameObject.h"
#include "progress/PlayerController.h"
#include "ui/CounterDisplay.h"

namespace klondike {

bool UI_UndoButton::CountersEnabled() { return CountersOn(); }

void UI_UndoButton::Start() {
    const bool on = CountersEnabled();
    if (_undoCounterObject) _undoCounterObject->SetActive(on);
    if (!on) return;
    if (onNewGame) onNewGame->Subscribe([this] { UpdateUndoDisplay(); }, this);
    PlayerController::OnUndosRemainingChange.Subscribe([this] { UpdateUndoDisplay(); }, this);
    UpdateUndoDisplay();
}

void UI_UndoButton::OnDestroy() {
    PlayerController::OnUndosRemainingChange.UnsubscribeOwner(this);
    // A scene that goes calls every OnDestroy before it frees any component, so the
    // controller's event is still there even when the controller went first.
    if (onNewGame) onNewGame->UnsubscribeOwner(this);
}

void UI_UndoButton::UpdateUndoDisplay() {
    ShowCount(_remainingUndosText, _undoImage, PlayerController::UndosRemaining(), _undoNormal, _undoAd);
}

}  // namespace klondike
