// Undo of the last move, and the undo allowance: once the allowance is used up an undo comes
// with a rewarded video that fills it again (an interstitial with the counters off), and with
// the counters on the undo made at the configured count comes with an interstitial.
#include "effects/EffectsManager.h"
#include "platform/system/Log.h"
#include "play/KlondikeController.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "settings/GameSettings.h"
#include "ui/OrientationHandler.h"

namespace klondike {

void KlondikeController::UndoLastMove() {
    if (_moveHistory.empty() || EffectsManager::Instance().IsFinalPlaying()) return;
    // Auto-play and a won game hold the table paused: auto-play moves cards without recording
    // them, and an undo then would take back a move under cards that have since gone home.
    if (IsGamePaused) return;
    if (IsCardsPressed()) return;
    const int remaining = PlayerController::UndosRemaining();
    OnAnyUserAction();
    const GameConfig& config = GameSettings::Instance().Config();
    const bool counters = config.CountersEnabled;
    using AdType = AdsManager::AdType;
    if (remaining <= 0 && AdsManager::HasInstance()) {
        engine::Log::Info("Showing Rewarded Ad");
        OrientationHandler::SetRotationEnabled(false);
        AdsManager::Instance().ShowAd(counters ? AdType::Rewarded : AdType::Interstitial, "undoMoveAds",
                                      [this](bool success) { UndoStep(success, true); }, 0);
    } else if (counters && remaining == config.UndoModForInterstitial && AdsManager::HasInstance()) {
        engine::Log::Info("Showing Interstitial Ad");
        OrientationHandler::SetRotationEnabled(false);
        AdsManager::Instance().ShowAd(AdType::Interstitial, "undoMoveAds",
                                      [this](bool success) { UndoStep(success, false); }, 0);
    } else {
        UndoStep(false, remaining <= 0);
    }
    const auto& data = GameSettings::Instance().Data;
    AnalyticsController::UndoMoveEvent(ScoreTypeName(data.ScoreType),
                                       GameTypeName(_deck->DeckType()), PlayerController::DatabaseId());
}

void KlondikeController::UndoStep(bool success, bool rewardedCase) {
    OrientationHandler::SetRotationEnabled(GameSettings::Instance().Data.ChangeOrient);
    // The advertisement may end after the table changed under it (a new game dealt meanwhile):
    // then there is nothing left to undo, but the allowance still counts the request.
    if (!_moveHistory.empty()) {
        auto move = std::move(_moveHistory.back());
        AddScore(move->Price());
        move->Undo();
        _moveHistory.pop_back();
        CheckGame();
        PlayerRating::SetPlayerPoints(GamePointsCase::UndoMove);
    }
    if (!rewardedCase)
        PlayerController::SetUndosRemaining(PlayerController::UndosRemaining() - 1);
    else if (success)
        PlayerController::SetUndosRemaining(GameSettings::Instance().Config().UndosForRewardedAd);
}

}  // namespace klondike
