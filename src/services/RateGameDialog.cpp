/*
 * Decides when to ask the player for a rating and keeps the answers. A won game sets a flag, the
 * next deal uses it up and may open the first window, a yes there opens the second, and the
 * answers are saved to the key-value store. Once the player has rated, each new game is counted,
 * and that count against the remote tuning decides whether advertisements are on. The stored
 * record has to be loaded before any of the events arrive, which Awake sees to.
 */
#include "services/RateGameDialog.h"

#include <nlohmann/json.hpp>

#include "platform/files/JsonText.h"
#include "platform/scene/Task.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Log.h"
#include "platform/system/Platform.h"
#include "platform/system/Random.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"

namespace klondike {

std::string RateGameData::ToJson() const {
    // The ordered kind keeps members in the order they are set; the plain one would sort them by
    // name. With two rejections and no rating the text is
    // {"isRated":false,"rejectedAmount":2,"gamesPlayedAfterRated":0}.
    nlohmann::ordered_json j;
    j["isRated"] = isRated;
    j["rejectedAmount"] = rejectedAmount;
    j["gamesPlayedAfterRated"] = gamesPlayedAfterRated;
    return j.dump();
}

// Accepts the whole record or nothing, and writes `why` only on refusal. Members it does not know
// are ignored.
std::optional<RateGameData> RateGameData::FromJson(const std::string& text, std::string& why) {
    const nlohmann::json j = engine::ParseJson(text);
    if (j.is_discarded() || !j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    const auto rated = j.find("isRated"), rejected = j.find("rejectedAmount"), games = j.find("gamesPlayedAfterRated");
    // A number written with a fraction, such as 2.0, is not an integer to the parser and is
    // refused too.
    if (rated == j.end() || !rated->is_boolean() || rejected == j.end() || !rejected->is_number_integer() ||
        games == j.end() || !games->is_number_integer()) {
        why = "a member is missing or of the wrong kind";
        return std::nullopt;
    }
    // Counts only grow from zero; anything else did not come from the game.
    const auto inRange = [](const nlohmann::json& v) { return v.get<long long>() >= 0 && v.get<long long>() <= 1'000'000; };
    // The test runs on the wide value before it is narrowed to int, so a huge number cannot wrap
    // into the range: 1000000 passes, 1000001 and -1 do not.
    if (!inRange(*rejected) || !inRange(*games)) {
        why = "a count out of range";
        return std::nullopt;
    }
    return RateGameData{rated->get<bool>(), rejected->get<int>(), games->get<int>()};
}

void RateGameDialog::Awake() { Load(); }

void RateGameDialog::Start() {
    // An event the scene left null is skipped. Passing `this` as owner is what lets OnDestroy
    // remove the subscriptions.
    if (onNewGame) onNewGame->Subscribe([this] { OnNewGame(); }, this);
    if (onCardsDealt) onCardsDealt->Subscribe([this] { OnCardsDealt(); }, this);
    if (onGameWon) onGameWon->Subscribe([this] { OnGameWon(); }, this);
    // The advert switch waits for the remote tuning: its run length may come from there.
    StartTask([](RateGameDialog* self) -> engine::Task {
        // The component comes in as a parameter, not a capture: parameters are copied into the
        // coroutine's frame, while captures would die with the temporary lambda at the first wait.
        co_await engine::WaitUntil{[] { return PlayerRating::isAssigned.load(std::memory_order_acquire); }};
        self->EnableDisableAdsAccordingToRateGameData();
    }(this));
}

void RateGameDialog::OnDestroy() {
    // A scene that goes calls every OnDestroy before it frees any component.
    for (auto* e : {onNewGame, onCardsDealt, onGameWon})
        if (e) e->UnsubscribeOwner(this);
}

void RateGameDialog::SetAdsEnabled(bool enable) { AdsManager::SetAdsEnabled(enable); }

void RateGameDialog::Save() const { engine::KeyValueStore::Instance().SetString(RATE_GAME_DATA_KEY, rateGameData.ToJson()); }

void RateGameDialog::Load() {
    const std::string text = engine::KeyValueStore::Instance().GetString(RATE_GAME_DATA_KEY, "");
    // Reset first, so that an empty or unreadable store leaves the defaults and not the answers
    // held before.
    rateGameData = {};
    if (text.empty()) return;
    std::string why;
    if (auto data = RateGameData::FromJson(text, why))
        rateGameData = *data;
    else
        engine::Log::Warning(std::string("rate prompt: the stored answers are unreadable (") + why + "); starting afresh");
}

// Clears the store only. The answers in memory stay, and the next Save writes them back.
void RateGameDialog::DeleteSavedData() { engine::KeyValueStore::Instance().DeleteKey(RATE_GAME_DATA_KEY); }

void RateGameDialog::EnableDisableAdsAccordingToRateGameData() {
    if (!rateGameData.isRated) return;
    // With an amount of 10, advertisements stay off at a count of 9 and return at 10. For a player
    // who has not rated, the switch is left as it is.
    SetAdsEnabled(rateGameData.gamesPlayedAfterRated >= PlayerRating::rateGameDialogData.load()->DisableAdsGamesAmount);
}

void RateGameDialog::OnGameWon() { _lastGameWon = true; }

void RateGameDialog::OnNewGame() {
    if (!rateGameData.isRated) return;
    // Counted before the switch is set, so the game now starting is included: with an amount of
    // 10, the tenth new game already has advertisements.
    rateGameData.gamesPlayedAfterRated += 1;
    EnableDisableAdsAccordingToRateGameData();
    Save();
}

void RateGameDialog::OnCardsDealt() {
    if (!_lastGameWon) return;
    // Used up before the decision, so a win gives one chance: if the draw fails, later deals do
    // not ask until another game is won.
    _lastGameWon = false;
    if (ShouldShowDialog()) ShowQuestionDialog();
}

bool RateGameDialog::ShouldShowDialog() const {
    if (rateGameData.isRated) return false;
    const auto tuning = PlayerRating::rateGameDialogData.load();
    if (rateGameData.rejectedAmount >= tuning->MaximumRejections || dialogShownThisSession) return false;
    // Drawn last, after the fixed conditions have passed. A tuning of 25 lets about one draw in
    // four through, and 100 lets each one through.
    return engine::Random::Range(0.0f, 100.0f) <= tuning->ShowChancePercentage;
}

void RateGameDialog::ShowQuestionDialog() {
    // The callback holds a bare pointer to this component, so the window must not answer after the
    // component is gone.
    if (questionDialog) questionDialog([this](bool yes) { HandleQuestionDialogResult(yes); });
    dialogShownThisSession = true;
    AnalyticsController::RateGameDialogShownEvent(PlayerController::TotalGames());
}

void RateGameDialog::ShowAskForRatingDialog() {
    if (askForRatingDialog) askForRatingDialog([this](bool yes) { HandleAskForRatingDialogResult(yes); });
}

// A no counts as a rejection here; a yes leaves the count to the second window. One prompt
// therefore adds one rejection at most.
void RateGameDialog::HandleQuestionDialogResult(bool isYes) {
    if (isYes)
        ShowAskForRatingDialog();
    else
        rateGameData.rejectedAmount += 1;
    Save();
}

void RateGameDialog::OpenStorePage() {
#if defined(__ANDROID__)
    // The identifier becomes a query value here, so it is encoded; on the desktop it follows the
    // scheme as it is.
    engine::Platform::OpenUrl(STORE_PAGE + engine::Platform::EncodeQueryValue(engine::Platform::PackageId));
#else
    engine::Platform::OpenUrl(std::string(DESKTOP_STORE_PAGE) + engine::Platform::PackageId, PROJECT_PAGE);
#endif
}

void RateGameDialog::HandleAskForRatingDialogResult(bool isYes) {
    if (isYes) {
        // Ends the prompt for good, as ShouldShowDialog refuses once this is set, and starts the
        // counting in OnNewGame.
        rateGameData.isRated = true;
        SetAdsEnabled(false);
        OpenStorePage();
        AnalyticsController::RateGameDialogYesPressedEvent(PlayerController::TotalGames());
    } else {
        rateGameData.rejectedAmount += 1;
        AnalyticsController::RateGameDialogNoPressedEvent(PlayerController::TotalGames());
    }
    Save();
}

}  // namespace klondike
