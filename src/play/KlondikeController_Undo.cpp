// Undo of the last move. An advertisement may come first; until advertisements are built the
// undo step runs at once, as after no advert.
#include "effects/EffectsManager.h"
#include "play/KlondikeController.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "services/AnalyticsController.h"
#include "settings/GameSettings.h"
#include "ui/OrientationHandler.h"

namespace klondike {
namespace {
// The allowance and advertisement that may come before an undo; it runs the step at once.
void RunUndoAfterAllowance(const std::function<void(bool)>& undoStep) { undoStep(false); }
}  // namespace

void KlondikeController::UndoLastMove() {
    if (_moveHistory.empty() || EffectsManager::Instance().IsFinalPlaying()) return;
    // Auto-play and a won game hold the table paused: auto-play moves cards without recording
    // them, and an undo then would take back a move under cards that have since gone home.
    if (IsGamePaused) return;
    if (IsCardsPressed()) return;
    OnAnyUserAction();
    RunUndoAfterAllowance([this](bool success) { UndoStep(success); });
    const auto& data = GameSettings::Instance().Data;
    AnalyticsController::UndoMoveEvent(data.ScoreType == ScoreType::Windows ? "Windows" : "Standard", GameTypeName(_deck->DeckType()),
                                       PlayerController::DatabaseId());
}

void KlondikeController::UndoStep(bool) {
    OrientationHandler::SetRotationEnabled(GameSettings::Instance().Data.ChangeOrient);
    auto move = std::move(_moveHistory.back());
    SetScore(Score() + move->Price());
    move->Undo();
    _moveHistory.pop_back();
    CheckGame();
    PlayerRating::SetPlayerPoints(GamePointsCase::UndoMove);
}

}  // namespace klondike
