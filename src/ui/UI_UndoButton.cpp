#include "ui/UI_UndoButton.h"

#include "platform/scene/GameObject.h"
#include "progress/PlayerController.h"
#include "ui/CounterDisplay.h"

namespace klondike {

bool UI_UndoButton::CountersEnabled() { return CountersOn(); }

void UI_UndoButton::Start() {
    // Counters come and go with the player's advertisements, so the control follows the
    // configuration as it changes.
    _configChanged = &GameSettings::Instance().ConfigChanged;
    _configChanged->Subscribe([this] { Refresh(); }, this);
    Refresh();
}

void UI_UndoButton::Refresh() {
    const bool on = CountersEnabled();
    if (_undoCounterObject) _undoCounterObject->SetActive(on);
    StopListening();
    if (!on) return;
    if (onNewGame) onNewGame->Subscribe([this] { UpdateUndoDisplay(); }, this);
    PlayerController::OnUndosRemainingChange.Subscribe([this] { UpdateUndoDisplay(); }, this);
    UpdateUndoDisplay();
}

void UI_UndoButton::StopListening() {
    PlayerController::OnUndosRemainingChange.UnsubscribeOwner(this);
    if (onNewGame) onNewGame->UnsubscribeOwner(this);
}

void UI_UndoButton::OnDestroy() {
    // A scene that goes calls every OnDestroy before it frees any component, so the
    // controller's and the settings' events are still there even when their owners went first.
    StopListening();
    if (_configChanged) _configChanged->UnsubscribeOwner(this);
}

void UI_UndoButton::UpdateUndoDisplay() {
    ShowCount(_remainingUndosText, _undoImage, PlayerController::UndosRemaining(), _undoNormal, _undoAd);
}

}  // namespace klondike
