/*
 * Turns typed calls into named events with key-value parameters and hands them to the installed
 * service. Game events take a list the caller has prepared, normally with Parameters, while the
 * undo, hint, rating and advertising events build a short list from their arguments. All of them
 * end in Send, the one place that looks at the service pointer, so the callers need no check of
 * their own. Nothing is stored or queued here.
 */
#include "services/AnalyticsController.h"

namespace klondike {
namespace {
using engine::AnalyticsParameter;
using engine::AnalyticsParameters;

// Flags travel as text, so the service receives the capitalised words and not a boolean; reports
// that filter on a flag have to match that spelling.
std::string TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

// Without a service the event is dropped for good, not kept for a service installed later. The
// list is taken by value so that it can be moved on; an event method that holds a const reference
// therefore pays for one copy.
void AnalyticsController::Send(const char* name, AnalyticsParameters parameters) {
    if (_service) _service->LogEvent(name, std::move(parameters));
}

// Every field is sent, including those still at their defaults: an untouched GameParameters gives
// "False" for the flags and 0 for the numbers. A new field needs a key in the header and a line
// here, or it is silently left out of the game events.
AnalyticsParameters AnalyticsController::Parameters(const GameParameters& g) {
    return {
        {RULES_PARAMETER_NAME, g.rules},
        {DECK_TYPE_PARAMETER_NAME, g.deckType},
        {SCREEN_ROTATION_PARAMETER_NAME, TrueFalse(g.rotationEnabled)},
        {TIMER_PARAMETER_NAME, TrueFalse(g.timerEnabled)},
        {MOVE_BY_TAP_PARAMETER_NAME, TrueFalse(g.moveByTapEnabled)},
        {FINAL_ANIMATION_PARAMETER_NAME, TrueFalse(g.finalAnimationEnabled)},
        {HINTS_ENABLED_PARAMETER_NAME, TrueFalse(g.hintsEnabled)},
        {BACKGROUND_ANIMATION_PARAMETER_NAME, TrueFalse(g.bgAnimationEnabled)},
        {MAX_3_DECKS_PARAMETER_NAME, TrueFalse(g.maxThreeFlipsEnabled)},
        {SCORE_PARAMETER_NAME, g.score},
        {TIME_PARAMETER_NAME, g.time},
        {HINT_PARAMETER_NAME, g.hints},
        {UNDO_PARAMETER_NAME, g.undos},
        {SHUFFLE_ID_PARAMETER_NAME, g.shuffleId},
        {SHUFFLE_ENCODED_PARAMETER_NAME, g.shuffleEncoded},
        {SHUFFLE1_PARAMETER_NAME, g.shuffle1},
        {SHUFFLE2_PARAMETER_NAME, g.shuffle2},
        {PLAYER_RATING_PARAMETER_NAME, g.playerRating},
        {PLAYER_RATINGV2_PARAMETER_NAME, g.playerRatingV2},
        {PLAYER_STAGE_PARAMETER_NAME, g.playerStage},
        {PLAYER_INKWL_PARAMETER_NAME, g.playerInkwl},
        {PLAYER_DIFFUCULTY_PARAMETER_NAME, g.playerDifficulty},
    };
}

void AnalyticsController::NewGameEvent(const AnalyticsParameters& p) { Send(NEW_GAME_EVENT_NAME, p); }
void AnalyticsController::StartGameEvent(const AnalyticsParameters& p) { Send(START_GAME_EVENT_NAME, p); }
// This event and LevelEndEvent take their names from the service class and not from the constants
// of this one.
void AnalyticsController::LevelStartEvent(const AnalyticsParameters& p) {
    Send(engine::AnalyticsService::LevelStartEventName, p);
}
void AnalyticsController::ResetGameEvent(const AnalyticsParameters& p) { Send(RESET_GAME_EVENT_NAME, p); }
void AnalyticsController::ReplayGameEvent(const AnalyticsParameters& p) { Send(REPLAY_GAME_EVENT_NAME, p); }
void AnalyticsController::ContinueEvent(const AnalyticsParameters& p) { Send(CONTINUE_GAME_EVENT_NAME, p); }
void AnalyticsController::LoseGameEvent(const AnalyticsParameters& p) { Send(LOSE_GAME_EVENT_NAME, p); }
void AnalyticsController::LevelEndEvent(const AnalyticsParameters& p) {
    Send(engine::AnalyticsService::LevelEndEventName, p);
}
void AnalyticsController::WinGameEvent(const AnalyticsParameters& p) { Send(WIN_GAME_EVENT_NAME, p); }

// The first argument is sent under the rules key, the same key that Parameters uses, so these
// events can be grouped with the game events. The same holds for ShowHintEvent.
void AnalyticsController::UndoMoveEvent(const std::string& scoreType, const std::string& deckType,
                                        std::int64_t shuffleId) {
    Send(UNDO_MOVE_EVENT_NAME, {{RULES_PARAMETER_NAME, scoreType},
                                {DECK_TYPE_PARAMETER_NAME, deckType},
                                {SHUFFLE_ID_PARAMETER_NAME, shuffleId}});
}

void AnalyticsController::ShowHintEvent(const std::string& scoreType, const std::string& deckType,
                                        std::int64_t shuffleId) {
    Send(SHOW_HINT_EVENT_NAME, {{RULES_PARAMETER_NAME, scoreType},
                                {DECK_TYPE_PARAMETER_NAME, deckType},
                                {SHUFFLE_ID_PARAMETER_NAME, shuffleId}});
}

void AnalyticsController::GameTypeChangedEvent(const std::string& deckType) {
    Send(GAME_TYPE_CHANGED_EVENT_NAME, {{DECK_TYPE_PARAMETER_NAME, deckType}});
}

void AnalyticsController::RateGameDialogShownEvent(std::int64_t totalGamesPlayed) {
    Send(RATE_GAME_DIALOG_SHOWN_EVENT_NAME, {{TOTAL_GAMES_PLAYED_PARAMETER_NAME, totalGamesPlayed}});
}
void AnalyticsController::RateGameDialogYesPressedEvent(std::int64_t totalGamesPlayed) {
    Send(RATE_GAME_DIALOG_YES_PRESSED_EVENT_NAME, {{TOTAL_GAMES_PLAYED_PARAMETER_NAME, totalGamesPlayed}});
}
// RateGameDialog sends this for a No to the second dialog, the one that asks for the rating; a No
// to the first question sends no event.
void AnalyticsController::RateGameDialogNoPressedEvent(std::int64_t totalGamesPlayed) {
    Send(RATE_GAME_DIALOG_NO_PRESSED_EVENT_NAME, {{TOTAL_GAMES_PLAYED_PARAMETER_NAME, totalGamesPlayed}});
}

// Sent by the advertising manager before its first loaded test, so it counts requests, including
// those that then end in AdNotShownEvent. Requests refused while ads are switched off do not reach
// it.
void AnalyticsController::AdCallEvent(const std::string& placement) {
    Send(AD_CALL_EVENT_NAME, {{AD_PLACEMENT_PARAMETER_NAME, placement}});
}
// The manager uses this and AdClosedEvent for rewarded videos as well as interstitials, and the
// parameters do not carry the kind of ad.
void AnalyticsController::AdShownEvent(const std::string& placement, const std::string& networkName) {
    Send(AD_SHOWN_EVENT_NAME, {{AD_PLACEMENT_PARAMETER_NAME, placement}, {AD_NETWORK_PARAMETER_NAME, networkName}});
}
void AnalyticsController::AdClosedEvent(const std::string& placement, const std::string& networkName) {
    Send(AD_CLOSED_EVENT_NAME, {{AD_PLACEMENT_PARAMETER_NAME, placement}, {AD_NETWORK_PARAMETER_NAME, networkName}});
}
void AnalyticsController::AdNotShownEvent(const std::string& placement, const std::string& error,
                                          const std::string& networkName) {
    Send(AD_NOT_SHOWN_EVENT_NAME, {{AD_PLACEMENT_PARAMETER_NAME, placement},
                                   {AD_NOT_SHOWN_ERROR_PARAMETER, error},
                                   {AD_NETWORK_PARAMETER_NAME, networkName}});
}
// Sent for either answer when the consent form closes; the parameter, PERSONALIZED or
// NON_PERSONALIZED, tells which one was given.
void AnalyticsController::ConsentAccepted(const std::string& consent) {
    Send(AD_CONSENT_ACCEPTED, {{AD_CONSENT_PARAMETER_NAME, consent}});
}
void AnalyticsController::ShowAdFailedEvent() { Send(SHOW_AD_FAILED_EVENT_NAME, {}); }

}  // namespace klondike
