#pragma once
// The rate-the-game prompt: after a won game, once the next one is dealt, the player may be asked
// whether they like the game and then whether they will rate it in the store. A player who agrees
// gets a run of games without advertisements. The answers live in the key-value store under
// RATE_GAME_DATA_KEY as compact JSON; the chance, the rejections allowed and the length of the
// advert-free run come from the remote tuning (PlayerRating::rateGameDialogData).
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace klondike {

struct RateGameData {
    bool isRated = false;
    int rejectedAmount = 0;
    int gamesPlayedAfterRated = 0;

    // {"isRated":false,"rejectedAmount":0,"gamesPlayedAfterRated":0}
    std::string ToJson() const;
    // Nothing, with the reason in `why`, when the text is not that object with those kinds.
    static std::optional<RateGameData> FromJson(const std::string& text, std::string& why);
    bool operator==(const RateGameData&) const = default;
};

class RateGameDialog : public engine::Component {
public:
    // Shows a yes/no window and answers through the callback once.
    using QuestionWindow = std::function<void(std::function<void(bool)>)>;

    // Set by the scene: the two windows, and the controller's events the prompt follows.
    QuestionWindow questionDialog;
    QuestionWindow askForRatingDialog;
    engine::Event<>* onNewGame = nullptr;
    engine::Event<>* onCardsDealt = nullptr;
    engine::Event<>* onGameWon = nullptr;

    static constexpr const char* RATE_GAME_DATA_KEY = "rate_game_dialog_data";
    // The app-details page of the store; the package identifier follows as the "id" query value.
    static constexpr const char* STORE_PAGE = "https://play.google.com/store/apps/details?id=";
    // On the desktop: the game's page in the software centre, found by its AppStream id (the
    // package identifier), or the project's page where no software centre takes the address.
    static constexpr const char* DESKTOP_STORE_PAGE = "appstream://";
    static constexpr const char* PROJECT_PAGE = "https://klondike.org/solitaire";
    // The page a yes opens on this platform.
    static void OpenStorePage();

    bool dialogShownThisSession = false;
    RateGameData rateGameData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void SetAdsEnabled(bool enable);
    void Save() const;
    void Load();
    void DeleteSavedData();

    void OnNewGame();
    void OnCardsDealt();
    void OnGameWon();
    bool ShouldShowDialog() const;
    void ShowQuestionDialog();
    void ShowAskForRatingDialog();
    void HandleQuestionDialogResult(bool isYes);
    void HandleAskForRatingDialogResult(bool isYes);
    void EnableDisableAdsAccordingToRateGameData();

    bool LastGameWon() const { return _lastGameWon; }

private:
    bool _lastGameWon = false;
};

}  // namespace klondike
