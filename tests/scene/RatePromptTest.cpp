// The rate-the-game prompt: when it asks, what the answers do to the adverts and to the stored
// record, and what it reports.
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/analytics/MemoryAnalytics.h"
#include "platform/system/Platform.h"
#include "scene/TableFixture.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "services/RateGameDialog.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

struct RatePromptTest : TableFixture {
    engine::MemoryAnalytics events;
    std::vector<std::string> opened;
    // The window on screen, answered by the test: 'L' the like question, 'R' the rating one.
    char open = 0;
    std::function<void(bool)> answer;

    void SetUp() override {
        AnalyticsController::SetService(&events);
        engine::Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        StartGame();
        AdsManager::SetAdsEnabled(true);
        Watch(Prompt());
    }
    void TearDown() override {
        AnalyticsController::SetService(nullptr);
        engine::Platform::SetUrlOpener(nullptr);
        AdsManager::SetAdsEnabled(true);
    }
    RateGameDialog& Prompt() { return *table.ratePrompt; }
    void Watch(RateGameDialog& prompt) {
        prompt.questionDialog = [this](std::function<void(bool)> a) {
            open = 'L';
            answer = std::move(a);
        };
        prompt.askForRatingDialog = [this](std::function<void(bool)> a) {
            open = 'R';
            answer = std::move(a);
        };
    }
    void Answer(bool yes) {
        ASSERT_TRUE(answer) << "no window is open";
        open = 0;
        auto a = std::move(answer);
        answer = nullptr;
        a(yes);
    }
    // A won game, then the next one dealt: the moment the prompt considers.
    void WinThenDeal(RateGameDialog& prompt) {
        prompt.OnGameWon();
        prompt.OnCardsDealt();
    }
    // A new run of the app: the same stored record, nothing shown yet this session.
    void NewSession() {
        Prompt().dialogShownThisSession = false;
        Prompt().Load();
    }
    std::string Stored() { return engine::KeyValueStore::Instance().GetString(RateGameDialog::RATE_GAME_DATA_KEY, ""); }
};

TEST_F(RatePromptTest, AWonGameAsksOnceTheNextIsDealtAndOnlyOncePerRun) {
    Prompt().OnCardsDealt();
    EXPECT_EQ(open, 0) << "no win, no question";
    WinThenDeal(Prompt());
    EXPECT_EQ(open, 'L');
    Answer(false);
    WinThenDeal(Prompt());
    EXPECT_EQ(open, 0) << "asked already in this run";
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"RateGameDialogShown"}));
    EXPECT_EQ(events.events[0].parameters,
              (engine::AnalyticsParameters{{"total_games_played", std::int64_t{PlayerController::TotalGames()}}}));
}

TEST_F(RatePromptTest, FiveNoAnswersOfEitherWindowStopItForGood) {
    // no; yes then no; no; yes then no; no: five rejections over five runs.
    const std::vector<std::vector<bool>> runs = {{false}, {true, false}, {false}, {true, false}, {false}};
    for (const auto& run : runs) {
        NewSession();
        WinThenDeal(Prompt());
        ASSERT_EQ(open, 'L');
        for (bool yes : run) Answer(yes);
    }
    EXPECT_EQ(Prompt().rateGameData.rejectedAmount, 5);
    NewSession();
    WinThenDeal(Prompt());
    EXPECT_EQ(open, 0);
    EXPECT_FALSE(Prompt().ShouldShowDialog());
    EXPECT_TRUE(opened.empty());
}

TEST_F(RatePromptTest, YesThenNoCountsOneRejection) {
    WinThenDeal(Prompt());
    Answer(true);
    ASSERT_EQ(open, 'R');
    Answer(false);
    EXPECT_EQ(Prompt().rateGameData, (RateGameData{false, 1, 0}));
    EXPECT_EQ(Stored(), R"({"isRated":false,"rejectedAmount":1,"gamesPlayedAfterRated":0})");
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"RateGameDialogShown", "RateGameDialogNoPressed"}));
}

TEST_F(RatePromptTest, RatingOpensTheStorePageAndBuysFourteenGamesWithoutAdverts) {
    WinThenDeal(Prompt());
    Answer(true);
    Answer(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"appstream://org.klondike.solitaire"}));
    EXPECT_TRUE(Prompt().rateGameData.isRated);
    EXPECT_FALSE(AdsManager::AdsEnabled());
    EXPECT_EQ(events.Names().back(), "RateGameDialogYesPressed");
    for (int game = 1; game <= 15; ++game) {
        Controller().NewGame(true, AdsCase::None);
        EXPECT_EQ(AdsManager::AdsEnabled(), game >= 15) << "new game " << game;
    }
    EXPECT_EQ(Stored(), R"({"isRated":true,"rejectedAmount":0,"gamesPlayedAfterRated":15})");
    // Rated: never asked again, and a later run keeps the adverts on from the record.
    NewSession();
    WinThenDeal(Prompt());
    EXPECT_EQ(open, 0);
    AdsManager::SetAdsEnabled(false);
    Prompt().EnableDisableAdsAccordingToRateGameData();
    EXPECT_TRUE(AdsManager::AdsEnabled());
}

TEST_F(RatePromptTest, AWinIsNotRememberedOverARestartOfTheApp) {
    Prompt().OnGameWon();
    // The app starts again on the same store: a new scene, a new prompt.
    engine::Scene again;
    SceneConfig fresh;
    TableScene second = BuildTableScene(again, fresh);
    AddTableWindows(again, second);
    Watch(*second.ratePrompt);
    for (int i = 0; i < 120; ++i) again.Step(Frame);
    second.ratePrompt->OnCardsDealt();
    EXPECT_EQ(open, 0);
    EXPECT_FALSE(second.ratePrompt->LastGameWon());
}

TEST_F(RatePromptTest, TheChanceDecidesAndAnUnreadableRecordStartsAfresh) {
    EXPECT_TRUE(Prompt().ShouldShowDialog());  // 100 by default: every draw passes
    for (const char* text : {"not json", "[1,2]", R"({"isRated":"yes","rejectedAmount":0,"gamesPlayedAfterRated":0})",
                             R"({"isRated":true,"rejectedAmount":-4,"gamesPlayedAfterRated":0})",
                             R"({"isRated":true,"rejectedAmount":1})"}) {
        engine::KeyValueStore::Instance().SetString(RateGameDialog::RATE_GAME_DATA_KEY, text);
        Prompt().Load();
        EXPECT_EQ(Prompt().rateGameData, RateGameData{}) << text;
    }
    Prompt().rateGameData = {true, 2, 3};
    Prompt().Save();
    Prompt().DeleteSavedData();
    EXPECT_FALSE(engine::KeyValueStore::Instance().HasKey(RateGameDialog::RATE_GAME_DATA_KEY));
    Prompt().Load();
    EXPECT_EQ(Prompt().rateGameData, RateGameData{});
}

}  // namespace
