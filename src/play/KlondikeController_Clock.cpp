// The game clock, the score and what may be saved.
#include <cstdio>

#include "effects/EffectsManager.h"
#include "play/KlondikeController.h"
#include "progress/PlayerController.h"
#include "ui/UILayout.h"

namespace klondike {

int KlondikeController::Score() const { return PlayerController::UserScore; }

void KlondikeController::SetScore(int value) {
    PlayerController::UserScore = value;
    UILayout::Instance().SetScoreText(std::to_string(value));
}

void KlondikeController::SetGameTime(TimeSpan t) {
    _gameTime = t;
    UILayout::Instance().SetTimeText(ElapsedTimeString());
}

std::string KlondikeController::ElapsedTimeString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", _gameTime.Minutes(), _gameTime.Seconds());
    return text;
}

bool KlondikeController::EventsSystemEnabled() const { return eventSystem && eventSystem->Enabled(); }

void KlondikeController::SetEventsSystemEnabled(bool enabled) {
    if (eventSystem) eventSystem->SetEnabled(enabled);
}

void KlondikeController::OnAnyUserAction() {
    _timeWithoutUserAction = 0;
    _isAnyActionPerformed = true;
    _hintManager->HideHint();
}

bool KlondikeController::IsStateCanBeSaved() const {
    return !EffectsManager::IsFinalPlaying() && !IsDealingInProgress && !_isInitInProgress && IsGamePlayable;
}

}  // namespace klondike
