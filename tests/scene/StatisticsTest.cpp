// Statistics on the headless loop: counting games per page and per day, the daily reset, the
// window's pages and the erasing behind its question, and the finish window's daily counts.
#include "platform/store/KeyValueStore.h"
#include "platform/system/WallClock.h"
#include "platform/ui/Selectable.h"
#include "progress/KlondikeStatistics.h"
#include "screens/StatisticsWindow.h"
#include "scene/TableFixture.h"
#include "lang/LocalizationManager.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

// Feeds finished games to the statistics and checks both the numbers kept in the key-value store
// and the windows that show them. A game is counted on the page that the current settings select,
// under keys made of a name and a page suffix such as "gamesOneOnOne", and also in two counters
// for the day. The fixture supplies the date, so a test plays another day by changing it and
// running Init again. Build installs a new store for each test, so the instance is fetched on each
// call and not kept.
engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

struct StatisticsTest : TableFixture {
    engine::Date today{24, 12, 2026};
    void SetUp() override {
        // Set before StartGame, because the start-up already compares dates. The function reads
        // the member each time it is called, so a test just assigns a new date.
        engine::WallClock::SetDateSource([this] { return today; });
        StartGame();
    }
    // The date source refers to this fixture and must not outlive it.
    void TearDown() override { engine::WallClock::SetDateSource({}); }
    KlondikeStatistics& Stats() { return *table.statistics; }
    StatisticsWindow& Window() { return *table.layout->statisticsWindow; }
    struct Page {
        int games, wins, winPrc, avgScore;
        bool operator==(const Page&) const = default;
    };
    // The order of the reads must follow the order of Page's fields. A key that was never written
    // reads as 0.
    Page Stored(const std::string& p) {
        return {KlondikeStatistics::Read("games" + p), KlondikeStatistics::Read("wins" + p),
                KlondikeStatistics::Read("winPrc" + p), KlondikeStatistics::Read("avgScore" + p)};
    }
    std::vector<std::string> Shown() {
        return {Window().gamesTxt->text, Window().winsTxt->text, Window().winPrcTxt->text, Window().avgScoreTxt->text};
    }
};

void PrintTo(const StatisticsTest::Page& p, std::ostream* os) {
    *os << p.games << " games, " << p.wins << " wins, " << p.winPrc << " %, average " << p.avgScore;
}

TEST_F(StatisticsTest, GamesCountOnTheRunningPageWithATruncatedCarriedAverage) {
    Stats().AddStat(true, 120);
    EXPECT_EQ(Stored("OneOnOne"), (Page{1, 1, 100, 120}));
    EXPECT_EQ(KlondikeStatistics::Read("gamesToday"), 1);
    EXPECT_EQ(KlondikeStatistics::Read("winsToday"), 1);
    Stats().AddStat(false, 45);
    EXPECT_EQ(Stored("OneOnOne"), (Page{2, 1, 50, 82}));  // (45 + 1 x 120) / 2
    Stats().AddStat(false, 0);
    EXPECT_EQ(Stored("OneOnOne").winPrc, 33);  // 33.33 truncated
    // The average is carried on from the stored whole number: 164 / 3 = 54.67 gives 54. From the
    // exact total of 165 it would be 55.
    EXPECT_EQ(Stored("OneOnOne").avgScore, 54);  // (0 + 2 x 82) / 3
    EXPECT_EQ(KlondikeStatistics::Read("gamesToday"), 3);
    EXPECT_EQ(KlondikeStatistics::Read("winsToday"), 1);
    EXPECT_EQ(Stored("ThreeOnThree"), (Page{0, 0, 0, 0}));
}

TEST_F(StatisticsTest, TimedScoringCountsOnItsOwnPageWhateverTheDealMode) {
    // The deck type changes between the two games but the scoring does not, so both land on one
    // page: two games, one win, average (10 + 1 x 10) / 2 = 10.
    for (GameType type : {GameType::OneOnOne, GameType::ThreeOnThree}) {
        table.settings->Data.DeckType = type;
        table.settings->Data.ScoreType = ScoreType::Windows;
        Stats().AddStat(type == GameType::OneOnOne, 10);
    }
    EXPECT_EQ(Stored("Win"), (Page{2, 1, 50, 10}));
    EXPECT_EQ(Stored("OneOnOne").games, 0);
    EXPECT_EQ(Stored("ThreeOnThree").games, 0);
}

TEST_F(StatisticsTest, TheDailyCountersStartAgainOnTheFirstStartOfAnotherDay) {
    struct Case {
        const char* stored;
        bool reset;
    };
    // Only the very same date keeps the counters. The same day of another year, text that is no
    // date and a day that does not exist all count as another day.
    for (const Case& c : {Case{"24.12.2026", false}, Case{"23.12.2026", true}, Case{"24.12.2025", true},
                          Case{"01.01.0001", true}, Case{"garbage", true}, Case{"31.02.2026", true}, Case{"", true}}) {
        // Each round writes all its values again, since the round before may have reset them.
        Store().SetString("today", c.stored);
        Store().SetInt("gamesToday", 5);
        Store().SetInt("winsToday", 2);
        Store().SetInt("gamesOneOnOne", 7);
        // Init is started as a task, yet the checks follow without a frame in between, so its work
        // is done by the time StartTask returns.
        Stats().StartTask(Stats().Init());
        EXPECT_EQ(KlondikeStatistics::Read("gamesToday"), c.reset ? 0 : 5) << c.stored;
        EXPECT_EQ(KlondikeStatistics::Read("winsToday"), c.reset ? 0 : 2) << c.stored;
        EXPECT_EQ(Store().GetString("today", ""), c.reset ? "24.12.2026" : c.stored) << c.stored;
        EXPECT_EQ(KlondikeStatistics::Read("gamesOneOnOne"), 7) << "the totals stay";
    }
    // Midnight while the game runs changes nothing until the next start.
    Stats().AddStat(true, 1);
    // The clock reports the new day from here on, but the frames below do not look at it; only
    // Init does.
    today = {25, 12, 2026};
    Frames(5);
    EXPECT_EQ(KlondikeStatistics::Read("gamesToday"), 1);
    Stats().StartTask(Stats().Init());
    EXPECT_EQ(KlondikeStatistics::Read("gamesToday"), 0);
    EXPECT_EQ(Store().GetString("today", ""), "25.12.2026");
}

TEST_F(StatisticsTest, ValuesTheStoreCannotGiveAsNumbersReadAsZero) {
    // Two keys hold the wrong type, a text and a fraction. Both read as 0 and not as an error or a
    // rounded 3, and the next game counts on from zero and replaces them with proper numbers.
    Store().SetString("gamesOneOnOne", "many");
    Store().SetFloat("avgScoreOneOnOne", 3.5f);
    Window().Show();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "0%", "0"}));
    Stats().AddStat(true, 30);
    EXPECT_EQ(Stored("OneOnOne"), (Page{1, 1, 100, 30}));
}

TEST_F(StatisticsTest, TheWindowPagesWithoutWrappingAndReopensOnTheLastPage) {
    Stats().AddStat(true, 120);
    Window().Show();
    // An open window pauses the game and hides the table's objects; Hide must undo both.
    EXPECT_TRUE(Controller().IsGamePaused);
    EXPECT_FALSE(Controller().isObjectsVisible);
    EXPECT_EQ(Window().currentLabel->text, LocalizationManager::GetText("deckOneOnOne"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "1", "100%", "120"}));
    // Already on the first page, so the index stays at 0 and does not wrap to 3.
    Window().Prev();
    EXPECT_EQ(Window().index, 0);
    EXPECT_FALSE(Window().prevButton->interactable);
    Window().Next();
    EXPECT_EQ(Window().currentLabel->text,
              LocalizationManager::GetText("deckOneOnThree") + " " + LocalizationManager::GetText("threeVisible"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "0%", "0"}));
    Window().Next();
    Window().Next();
    EXPECT_EQ(Window().index, 3);
    EXPECT_EQ(Window().IndexPrefix(), "Win");
    // The same at the other end: the index stays on the last page, 3.
    Window().Next();
    EXPECT_EQ(Window().index, 3);
    EXPECT_FALSE(Window().nextButton->interactable);
    Window().Hide();
    EXPECT_FALSE(Controller().IsGamePaused);
    EXPECT_TRUE(Controller().isObjectsVisible);
    Window().Show();
    // The index outlives Hide, so the window returns to the page last seen and not to the first.
    EXPECT_EQ(Window().index, 3);
    EXPECT_EQ(Window().currentLabel->text, LocalizationManager::GetText("deckWin"));
}

TEST_F(StatisticsTest, FlushErasesEverythingOnlyAfterAYes) {
    for (const char* p : {"OneOnOne", "OneOnThree", "ThreeOnThree", "Win"}) {
        // AddStat takes no page, so each one is reached through the settings. The Win page follows
        // from the score type alone, whatever the deck type.
        table.settings->Data.DeckType = std::string(p) == "OneOnThree" ? GameType::OneOnThree
                                        : std::string(p) == "ThreeOnThree" ? GameType::ThreeOnThree
                                                                           : GameType::OneOnOne;
        table.settings->Data.ScoreType = std::string(p) == "Win" ? ScoreType::Windows : ScoreType::Standard;
        Stats().AddStat(true, 50);
    }
    // Moved on after the start-up stored the 24th, so that the check below can tell whether
    // erasing also writes the current date.
    today = {26, 12, 2026};
    Window().Show();
    Window().Flush();
    ASSERT_TRUE(QuestionOpen());
    EXPECT_EQ(QuestionText(), LocalizationManager::GetText("flushQuestion"));
    Answer(false);
    // A no leaves the stored pages as they were.
    EXPECT_EQ(Stored("Win"), (Page{1, 1, 100, 50}));
    // Gives the answered question some frames to close before it is asked again.
    Frames(20);
    Window().Flush();
    Answer(true);
    for (const char* p : {"OneOnOne", "OneOnThree", "ThreeOnThree", "Win"}) EXPECT_EQ(Stored(p), (Page{0, 0, 0, 0})) << p;
    EXPECT_EQ(KlondikeStatistics::Read("gamesToday"), 0);
    EXPECT_EQ(KlondikeStatistics::Read("winsToday"), 0);
    EXPECT_EQ(Store().GetString("today", ""), "26.12.2026");
    // The window is still open and was not shown again, so erasing has to refresh its labels
    // itself.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "0%", "0"}));
}

TEST_F(StatisticsTest, TheFinishWindowShowsTheStoredDailyCounts) {
    Stats().AddStat(false, 3);
    Stats().AddStat(true, 90);
    // Showing the window counts no game of its own: the two games and one win added above are what
    // it displays.
    table.layout->ShowFinishWindow(true);
    EXPECT_EQ(Finish().gamesToday->text, "2");
    EXPECT_EQ(Finish().winsToday->text, "1");
}

}  // namespace
