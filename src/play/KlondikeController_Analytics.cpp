// The controller's analytics: the common game parameters, taken from the table, the settings,
// the player record and the rating at the moment of the call.
#include "play/KlondikeController.h"
#include "play/KlondikeDeck.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "services/AnalyticsController.h"
#include "settings/GameSettings.h"
#include "table/Card.h"
#include "table/CardManager.h"

namespace klondike {

// Takes a snapshot of the current game for analytics and hands it to the event senders. The
// settings give the rules and switches, the deck its type, and the player record and rating the
// rest; nothing is cached, so the values are those of the moment of the call. A caller that wants
// to report the game being left must therefore log before the table is rebuilt. The deck and the
// card set have to exist already.
engine::AnalyticsParameters KlondikeController::BuildParameters() const {
    const SettingsData& settings = GameSettings::Instance().Data;
    GameParameters g;
    g.rules = ScoreTypeName(settings.ScoreType);
    // Read from the deck, not the settings: after a change of type the settings already hold the
    // new one, while the deck keeps the old until InitDeck.
    g.deckType = GameTypeName(_deck->DeckType());
    g.rotationEnabled = settings.ChangeOrient;
    g.timerEnabled = settings.TimerEnabled;
    g.moveByTapEnabled = settings.TapMoveEnabled;
    g.finalAnimationEnabled = settings.FinalAnimEnabled;
    g.hintsEnabled = settings.HintsEnabled;
    g.bgAnimationEnabled = settings.BgAnimEnabled;
    g.maxThreeFlipsEnabled = settings.ThreeFlips;
    g.score = PlayerController::UserScore;
    g.time = GameTime().TotalSeconds();
    g.hints = PlayerController::HintCountPerGame;
    g.undos = PlayerController::UndosRemaining();
    g.shuffleId = PlayerController::DatabaseId();
    std::vector<int> deal;
    for (const Card* card : shuffleManager->ShuffledCards) deal.push_back(card->Index);
    g.shuffleEncoded = CardManager::ShuffleToEncodedString(deal);
    const auto halves = CardManager::ShuffleToHalves(deal);
    // First and last entries are taken, so the result must not be empty; a single entry would fill
    // both fields.
    g.shuffle1 = halves.begin()->second;
    g.shuffle2 = halves.rbegin()->second;
    g.playerRating = PlayerRating::RatingPoints();
    g.playerRatingV2 = PlayerRating::RatingPointsV2();
    g.playerStage = PlayerRating::PlayerStage();
    g.playerInkwl = PlayerRating::PlayerRandomInInkWl();
    g.playerDifficulty = PlayerController::ShuffleDifficulty();
    return AnalyticsController::Parameters(g);
}

void KlondikeController::LogNewGameEvent() const { AnalyticsController::NewGameEvent(BuildParameters()); }

void KlondikeController::LogResetGameEvent() const { AnalyticsController::ResetGameEvent(BuildParameters()); }

void KlondikeController::LogReplayEvent() const {
    // Raised before the event goes out, so the count already includes this replay.
    PlayerController::ReplayCountPerSession += 1;
    AnalyticsController::ReplayGameEvent(BuildParameters());
}

}  // namespace klondike
