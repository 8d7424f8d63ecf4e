/*
 * Gathers the event names and parameter keys of the game's analytics in one place and declares the
 * static calls that report them. For the game events the values travel in two steps: a
 * GameParameters record is filled, Parameters turns it into a parameter list, and that list is
 * handed to the call for the event. The undo, hint, prompt and advertisement events take their few
 * values directly. The one piece of shared state is the service pointer, so SetService has to come
 * before the first event that should arrive anywhere.
 */
#pragma once
// Every analytics event of the game with its name and parameter keys. Static: an event is sent
// at once to the service the scene installed, or nowhere when none is (tests that do not look).
#include <cstdint>
#include <string>

#include "platform/analytics/AnalyticsService.h"

namespace klondike {

// The common parameters of the game events, as the controller fills them (BuildParameters).
struct GameParameters {
    // An untouched record holds empty texts, false flags and zeros, and nothing marks a value as
    // not filled in. Whoever builds one has to set each field that matters.
    std::string rules;     // "Standard" or "Windows"
    std::string deckType;  // "OneOnOne", "OneOnThree" or "ThreeOnThree"
    // These seven become the keys that start with "settings_". A flag left alone is reported as
    // "False", the same as a setting the player switched off.
    bool rotationEnabled = false, timerEnabled = false, moveByTapEnabled = false, finalAnimationEnabled = false,
         hintsEnabled = false, bgAnimationEnabled = false, maxThreeFlipsEnabled = false;
    std::int64_t score = 0;
    double time = 0;
    // The number of hints, reported as "hints"; whether hints are switched on is hintsEnabled
    // above, reported as "settings_hints_enabled".
    std::int64_t hints = 0, undos = 0, shuffleId = 0;
    std::string shuffleEncoded, shuffle1, shuffle2;
    std::int64_t playerRating = 0, playerRatingV2 = 0, playerStage = 0;
    double playerInkwl = 0;
    std::int64_t playerDifficulty = 0;
};

// Has static members only, so callers need no object and no pointer to one. The price is that the
// installed service is common to the whole program, and a test that installs its own should put
// null back afterwards.
class AnalyticsController {
public:
    // The text is what identifies an event to whoever reads the data, so changing it splits that
    // event's history in two. The constant itself can be renamed freely.
    static constexpr const char* NEW_GAME_EVENT_NAME = "NewGame";
    static constexpr const char* START_GAME_EVENT_NAME = "StartGame";
    static constexpr const char* RESET_GAME_EVENT_NAME = "ResetGame";
    static constexpr const char* REPLAY_GAME_EVENT_NAME = "ReplayGame";
    static constexpr const char* LOSE_GAME_EVENT_NAME = "LoseGame";
    static constexpr const char* WIN_GAME_EVENT_NAME = "WinGame";
    static constexpr const char* CONTINUE_GAME_EVENT_NAME = "ContinueGame";
    static constexpr const char* UNDO_MOVE_EVENT_NAME = "UndoMove";
    static constexpr const char* GAME_TYPE_CHANGED_EVENT_NAME = "GameTypeChanged";
    static constexpr const char* SHOW_HINT_EVENT_NAME = "ShowHint";
    static constexpr const char* RATE_GAME_DIALOG_SHOWN_EVENT_NAME = "RateGameDialogShown";
    static constexpr const char* RATE_GAME_DIALOG_YES_PRESSED_EVENT_NAME = "RateGameDialogYesPressed";
    static constexpr const char* RATE_GAME_DIALOG_NO_PRESSED_EVENT_NAME = "RateGameDialogNoPressed";
    static constexpr const char* AD_SHOWN_EVENT_NAME = "InterstitialAdShown";
    static constexpr const char* AD_NOT_SHOWN_EVENT_NAME = "InterstitialAdNotShown";
    static constexpr const char* AD_CALL_EVENT_NAME = "InterstitialAdCall";
    static constexpr const char* AD_CLOSED_EVENT_NAME = "InterstitialAdClosed";
    // Named without the _EVENT_NAME ending of its neighbours, but it is an event name like them,
    // not a parameter key.
    static constexpr const char* AD_CONSENT_ACCEPTED = "AdConsentAccepted";
    // Sent by the advertising manager itself, without parameters.
    static constexpr const char* SHOW_AD_FAILED_EVENT_NAME = "ShowAdFailed";

    // From here to "player_difficulty" there are 22 keys, in the same order as the fields of
    // GameParameters. A new field needs a key here and an entry in Parameters, and the count given
    // there changes with it.
    static constexpr const char* RULES_PARAMETER_NAME = "rules";
    static constexpr const char* DECK_TYPE_PARAMETER_NAME = "deck_type";
    static constexpr const char* SCREEN_ROTATION_PARAMETER_NAME = "settings_rotation_enabled";
    static constexpr const char* TIMER_PARAMETER_NAME = "settings_timer_enabled";
    static constexpr const char* MOVE_BY_TAP_PARAMETER_NAME = "settings_move_by_tap_enabled";
    static constexpr const char* FINAL_ANIMATION_PARAMETER_NAME = "settings_final_animation_enabled";
    static constexpr const char* HINTS_ENABLED_PARAMETER_NAME = "settings_hints_enabled";
    static constexpr const char* BACKGROUND_ANIMATION_PARAMETER_NAME = "settings_bg_animation_enabled";
    static constexpr const char* MAX_3_DECKS_PARAMETER_NAME = "settings_max_three_flips_enabled";
    static constexpr const char* SCORE_PARAMETER_NAME = "score";
    static constexpr const char* TIME_PARAMETER_NAME = "time";
    static constexpr const char* HINT_PARAMETER_NAME = "hints";
    static constexpr const char* UNDO_PARAMETER_NAME = "undos";
    // Written in camel case, unlike the "shuffle_encoded" key next to it; the exact spelling
    // matters to whoever looks the value up.
    static constexpr const char* SHUFFLE_ID_PARAMETER_NAME = "shuffleId";
    static constexpr const char* SHUFFLE_ENCODED_PARAMETER_NAME = "shuffle_encoded";
    static constexpr const char* SHUFFLE1_PARAMETER_NAME = "shuffle1";
    static constexpr const char* SHUFFLE2_PARAMETER_NAME = "shuffle2";
    static constexpr const char* PLAYER_RATING_PARAMETER_NAME = "player_rating";
    static constexpr const char* PLAYER_RATINGV2_PARAMETER_NAME = "player_rating_v2";
    static constexpr const char* PLAYER_STAGE_PARAMETER_NAME = "player_stage";
    static constexpr const char* PLAYER_INKWL_PARAMETER_NAME = "player_inkwl";
    static constexpr const char* PLAYER_DIFFUCULTY_PARAMETER_NAME = "player_difficulty";
    // The keys from here on are not part of the 22 game parameters; they belong to the
    // advertisement, consent and rating events.
    static constexpr const char* AD_PLACEMENT_PARAMETER_NAME = "placement";
    static constexpr const char* AD_NETWORK_PARAMETER_NAME = "network";
    static constexpr const char* AD_NOT_SHOWN_ERROR_PARAMETER = "error";
    static constexpr const char* AD_CONSENT_PARAMETER_NAME = "consent";
    static constexpr const char* TOTAL_GAMES_PLAYED_PARAMETER_NAME = "total_games_played";

    // Where events go; null drops them. Set by the scene, which owns the service.
    static void SetService(engine::AnalyticsService* service) { _service = service; }
    // Null until a service is installed and again after SetService(nullptr), so test the result
    // before using it.
    static engine::AnalyticsService* Service() { return _service; }

    // The 22 game parameters in their fixed order; flags as "True" or "False".
    static engine::AnalyticsParameters Parameters(const GameParameters& game);

    // The events that take a parameter list expect it ready made, normally from Parameters. It
    // comes by const reference, so one list can serve several events in a row.
    static void NewGameEvent(const engine::AnalyticsParameters& parameters);
    static void StartGameEvent(const engine::AnalyticsParameters& parameters);
    // The names above hold no constant for this event, nor for LevelEndEvent.
    static void LevelStartEvent(const engine::AnalyticsParameters& parameters);
    static void ResetGameEvent(const engine::AnalyticsParameters& parameters);
    static void ReplayGameEvent(const engine::AnalyticsParameters& parameters);
    static void ContinueEvent(const engine::AnalyticsParameters& parameters);
    static void LoseGameEvent(const engine::AnalyticsParameters& parameters);
    static void LevelEndEvent(const engine::AnalyticsParameters& parameters);
    static void WinGameEvent(const engine::AnalyticsParameters& parameters);
    // Takes three loose values instead of the full set. The two texts have the same type, so
    // swapping them still compiles: score type first, deck type second.
    static void UndoMoveEvent(const std::string& scoreType, const std::string& deckType, std::int64_t shuffleId);
    static void ShowHintEvent(const std::string& scoreType, const std::string& deckType, std::int64_t shuffleId);
    static void GameTypeChangedEvent(const std::string& deckType);
    // The total is the caller's to supply: RateGameDialog passes PlayerController::TotalGames() as
    // it stands when the window is shown.
    static void RateGameDialogShownEvent(std::int64_t totalGamesPlayed);
    // This and the No event report the answer to the second window, the one asking for a rating. A
    // no to the first question sends neither.
    static void RateGameDialogYesPressedEvent(std::int64_t totalGamesPlayed);
    static void RateGameDialogNoPressedEvent(std::int64_t totalGamesPlayed);
    static void AdCallEvent(const std::string& placement);
    static void AdShownEvent(const std::string& placement, const std::string& networkName);
    static void AdClosedEvent(const std::string& placement, const std::string& networkName);
    // The error stands between placement and network here, while the shown and closed events have
    // the network second. All three are strings, so a wrong order goes unnoticed by the compiler.
    static void AdNotShownEvent(const std::string& placement, const std::string& error, const std::string& networkName);
    static void ConsentAccepted(const std::string& consent);
    static void ShowAdFailedEvent();

private:
    // Takes the list by value, so a caller can move a temporary in or pass a copy and keep its own
    // list unchanged.
    static void Send(const char* name, engine::AnalyticsParameters parameters);

    // Being inline, this is one pointer for the whole program though it is defined in a header. It
    // does not own the service: the owner has to set null before the service is destroyed, or the
    // next event would use a dead object.
    static inline engine::AnalyticsService* _service = nullptr;
};

}  // namespace klondike
