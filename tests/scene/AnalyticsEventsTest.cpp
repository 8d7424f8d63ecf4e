// What the game reports as it is played: the game events at a new deal, a win, a loss and a
// game continued, the change of game type, and the common game parameters they carry.
#include <string>
#include <vector>

#include "platform/analytics/MemoryAnalytics.h"
#include "scene/TableFixture.h"
#include "services/AnalyticsController.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

// Records what the game reports in an in-memory service and checks the names, the order and the
// parameters of the events. The service is installed before a test starts its game, so reports of
// the first deal would be caught too. A test plays or sets up a position, then reads the n-th
// event through Param, Text or Int. Positions between phases are found by clearing the list, since
// the indexes count from the last clear.
struct AnalyticsEventsTest : TouchTable {
    engine::MemoryAnalytics events;
    void SetUp() override { AnalyticsController::SetService(&events); }
    void TearDown() override {
        // Done before the base class tears the table down, so nothing reported on the way out
        // reaches the recorder.
        AnalyticsController::SetService(nullptr);
        TouchTable::TearDown();
    }

    // The value of `key` in the n-th event sent.
    const engine::AnalyticsParameter& Param(std::size_t n, const std::string& key) {
        for (const auto& p : events.events.at(n).parameters)
            if (p.key == key) return p;
        ADD_FAILURE() << "no " << key << " in " << events.events.at(n).name;
        static engine::AnalyticsParameter none;
        return none;
    }
    std::string Text(std::size_t n, const std::string& key) { return std::get<std::string>(Param(n, key).value); }
    // The stored type must match exactly: std::get throws if the parameter holds text or another
    // kind of number.
    std::int64_t Int(std::size_t n, const std::string& key) { return std::get<std::int64_t>(Param(n, key).value); }
    // For use after StartGame: it empties the dealt table so that a test can lay its own cards,
    // and marks the game playable by hand because no deal follows.
    void PrepareTable() {
        SetUpTouch();
        ClearTable();
        Controller().IsGamePlayable = true;
    }
};

TEST_F(AnalyticsEventsTest, ANewGameReportsTheGameItLeavesBeforeTheNewDeal) {
    StartGame();
    EXPECT_TRUE(events.events.empty()) << "the first game of a run is dealt without a new game";
    Controller().SetScore(35);
    // Set to 3 so that the 0 expected in the report proves a reset before it; the score of 35 is
    // reported before its own reset.
    PlayerController::HintCountPerGame = 3;
    std::vector<int> before;
    // Saved as indexes before the new deal, because the report must describe the shuffle being
    // left and not the one that follows.
    for (const Card* c : table.cards->ShuffledCards) before.push_back(c->Index);

    Controller().NewGame(true, AdsCase::None);
    ASSERT_EQ(events.Names(), (std::vector<std::string>{"StartGame", engine::AnalyticsService::LevelStartEventName}));
    EXPECT_EQ(events.events[0].parameters, events.events[1].parameters);
    EXPECT_EQ(events.events[0].parameters.size(), 22u);
    EXPECT_EQ(Int(0, "score"), 35);  // still the score of the game left
    EXPECT_EQ(Int(0, "hints"), 0);   // counted anew before the report
    EXPECT_EQ(Int(0, "undos"), PlayerController::UndosRemaining());
    EXPECT_EQ(Text(0, "shuffle_encoded"), CardManager::ShuffleToEncodedString(before));
    EXPECT_EQ(Text(0, "rules"), "Standard");
    EXPECT_EQ(Text(0, "settings_timer_enabled"), "True");
    EXPECT_EQ(Text(0, "settings_bg_animation_enabled"), "False");
}

TEST_F(AnalyticsEventsTest, TheOrderedDealGivesItsHalvesAndAnEncodingOfSeventyTwoCharacters) {
    std::vector<int> ordered;
    for (int i = 0; i < 52; ++i) ordered.push_back(i);
    config.firstDeal = ordered;
    StartGame();
    Controller().NewGame(false, AdsCase::None);  // a replay keeps the ordered deal
    // The expected halves are "0,1,...,25" and "26,27,...,51"; the conditions keep a comma from
    // the front of each.
    std::string first, second;
    for (int i = 0; i < 26; ++i) first += (i ? "," : "") + std::to_string(i);
    for (int i = 26; i < 52; ++i) second += (i > 26 ? "," : "") + std::to_string(i);
    EXPECT_EQ(Text(0, "shuffle1"), first);
    EXPECT_EQ(Text(0, "shuffle2"), second);
    EXPECT_EQ(Text(0, "shuffle_encoded").size(), 72u);
}

TEST_F(AnalyticsEventsTest, AWinALossAndAContinuedGameReportAtOnce) {
    StartGame();
    PrepareTable();
    // Lost: the question, "no", and both reports before the finish window's 0.6 s.
    FillColumn(0, {Ix(D, 5)}, 0);
    FillStock({Ix(C, 7)});
    // Turns the last stock card, which leaves no move and brings up the question.
    Controller().ProcessDeckClick();
    ASSERT_TRUE(QuestionOpen());
    Answer(false);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"LoseGame", engine::AnalyticsService::LevelEndEventName}));
    EXPECT_FALSE(Finish().IsOpen());

    // Continued: "yes" reports it once.
    events.events.clear();
    Frames(40);
    Finish().NewGame(true);
    ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    PrepareTable();
    // Clears again after the new game, whose own start events would otherwise stand before the
    // continued one.
    events.events.clear();
    FillColumn(0, {Ix(D, 5)}, 0);
    FillStock({Ix(C, 7)});
    Controller().ProcessDeckClick();
    ASSERT_TRUE(QuestionOpen());
    Answer(true);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"ContinueGame"}));

    // Won: one report, with the game parameters.
    events.events.clear();
    ClearTable();
    for (int s = 0; s < 4; ++s) {
        std::vector<int> pile{Ix(s, Ace)};
        // The ace is pushed on its own, and the loop adds the other ranks. The last pile stops at
        // the queen, leaving its king as the one card to play from the column.
        for (int v = 0; v <= (s == 3 ? Queen : King); ++v) pile.push_back(Ix(s, v));
        FillFoundation(s, pile);
    }
    FillColumn(2, {Ix(S, King)}, 0);
    Tap(C_(Ix(S, King)));
    ASSERT_TRUE(Controller().IsWin());
    // A win sends a single event at once, while the loss above also sends the level end.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"WinGame"}));
    EXPECT_EQ(events.events[0].parameters.size(), 22u);
}

TEST_F(AnalyticsEventsTest, AChangeOfGameTypeReportsTheNewTypeBeforeTheNewGame) {
    StartGame();
    table.settings->Data.DeckType = GameType::ThreeOnThree;
    // Writing the setting tells no one, so the change event is raised by hand.
    GameSettings::RaiseEvent(table.settings->DeckTypeChanged);
    ASSERT_GE(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].name, "GameTypeChanged");
    EXPECT_EQ(events.events[0].parameters,
              (engine::AnalyticsParameters{{"deck_type", std::string("ThreeOnThree")}}));
    EXPECT_EQ(events.events[1].name, "StartGame");
}

TEST_F(AnalyticsEventsTest, TheControlsEntriesReportAndAReplayIsCounted) {
    StartGame();
    // The counter belongs to the session and may hold earlier replays, so the check compares with
    // this starting value.
    const int replays = PlayerController::ReplayCountPerSession;
    Controller().LogNewGameEvent();
    Controller().LogResetGameEvent();
    Controller().LogReplayEvent();
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"NewGame", "ResetGame", "ReplayGame"}));
    EXPECT_EQ(PlayerController::ReplayCountPerSession, replays + 1);
}

}  // namespace
