// The game clock, the score, pausing, the table's visibility and saving.
#include <cstdio>

#include "effects/EffectsManager.h"
#include "platform/scene/SaturatingInt.h"
#include "platform/system/WallClock.h"
#include "play/Constants.h"
#include "play/KlondikeController.h"
#include "progress/PlayerController.h"
#include "table/CardManager.h"
#include "settings/GameSettings.h"
#include "ui/TableLayout.h"
#include "ui/UILayout.h"

namespace klondike {

// Holds the score and the game clock, showing each change on screen at once. Update hands over to
// UpdateTimers, which acts once when the wall-clock second turns, and that one tick drives the
// idle hint, the game time and the time penalty. Nothing ticks before OnAnyUserAction has set its
// flag or while IsGamePaused is set, and NextStepIn tells the engine when the next tick is due
// under the same two conditions.
int KlondikeController::Score() const { return PlayerController::UserScore; }

void KlondikeController::SetScore(int value) {
    PlayerController::UserScore = value;
    UILayout::Instance().SetScoreText(std::to_string(value));
}

void KlondikeController::AddScore(int points) { SetScore(engine::SaturatingAdd(Score(), points)); }

void KlondikeController::SetGameTime(TimeSpan t) {
    _gameTime = t;
    UILayout::Instance().SetTimeText(ElapsedTimeString());
}

std::string KlondikeController::ElapsedTimeString() const {
    char text[16];
    // Both parts are padded to two digits, so 5 minutes 7 seconds reads 05:07; snprintf cuts
    // longer text to fit the buffer.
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
    return !EffectsManager::Instance().IsFinalPlaying() && !IsDealingInProgress && !_isInitInProgress && IsGamePlayable;
}

void KlondikeController::Update() {
    if (IsGamePaused) return;
    UpdateTimers();
    // Cards held from the keyboard stay where they were picked up; only the pointer drags.
    if (IsCardsPressed() && !_heldByKeys) UpdatePositions();
}

double KlondikeController::NextStepIn() const {
    // Must match the early return in UpdateTimers, or the clock would miss ticks or ask for steps
    // that do nothing.
    if (IsGamePaused || !_isAnyActionPerformed) return engine::NothingDue;
    // A second that has turned already is counted in the next step. The idle hint counts these
    // seconds too.
    if (engine::WallClock::Second() != _totalTime) return engine::StepNow;
    return engine::WallClock::UntilNextSecond();
}

void KlondikeController::UpdateTimers() {
    if (!_isAnyActionPerformed || IsGamePaused) return;
    // The timers tick once per change of the wall-clock second.
    if (engine::WallClock::Second() == _totalTime) return;
    // The idle count stands still while cards are in hand, so no hint comes up in the middle of a
    // drag.
    if (!IsCardsPressed()) _timeWithoutUserAction += 1;
    if (_timeWithoutUserAction > Constants::Klondike::AutoHintInterval) {
        if (_hintManager->HasHint()) _hintManager->ShowHint(false);
        // Reset even when there was no hint to show, so the next try waits a full interval again.
        _timeWithoutUserAction = 0;
    }
    const auto& data = GameSettings::Instance().Data;
    if (data.TimerEnabled) {
        SetGameTime(TimeSpan::FromSeconds(_gameTime.totalSeconds + 1));
        const int seconds = _gameTime.Seconds();
        // The remembered second keeps one value of the seconds from being charged twice running;
        // the initial -1 matches no second.
        if (data.ScoreType == ScoreType::Windows && seconds % Constants::Klondike::PenaltySeconds == 0 &&
            seconds != _penaltyTime) {
            _penaltyTime = seconds;
            AddScore(-Constants::Klondike::PenaltyScore);
        }
    }
    // Stored last, so later calls within this second return early. A gap of several seconds still
    // counts as one tick.
    _totalTime = engine::WallClock::Second();
}

void KlondikeController::PauseGame() {
    // Settled before the pause, because a paused game neither drags cards nor accepts their
    // release.
    if (IsCardsPressed()) OnInvalidMove();
    IsGamePaused = true;
}

void KlondikeController::ResumeGame() {
    // The win sequence pauses the game itself, and that pause must hold while the final animation
    // plays.
    if (!EffectsManager::Instance().IsFinalPlaying()) IsGamePaused = false;
}

void KlondikeController::SetObjectsVisibility(bool value) {
    using Layers = TableLayoutConstants;
    isObjectsVisible = value;
    shuffleManager->SetCardsVisibility(value);
    UILayout::Instance().AutoPlayVisible(value);
    if (_rootObject) _rootObject->SetLayer(value ? Layers::DefaultLayerId : Layers::IgnoreLayerId);
    const int slotLayer = value ? Layers::BackgroundLayerId : Layers::IgnoreLayerId;
    for (auto* f : _foundationRefs) f->SetLayer(slotLayer);
    _deck->SetLayer(slotLayer);
}

void KlondikeController::OnApplicationPause(bool paused) {
    if (paused && IsStateCanBeSaved()) SaveGameState();
}

void KlondikeController::SaveGameState() {
    if (IsDealingInProgress || testState) return;
    _stateManager->SaveGameState(true);
}

}  // namespace klondike
