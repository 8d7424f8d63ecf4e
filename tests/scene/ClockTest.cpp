// The game clock, the time penalty, the idle hint, and pausing.
#include <chrono>
#include <thread>

#include "CaseName.h"
#include "platform/system/WallClock.h"
#include "scene/TableFixture.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

// Drives the game clock from a counter instead of real time, so a second passes only when a test
// says so, and reads back the time text, the score and the idle hint. Tests build a table under
// chosen scoring and timer settings and, where the clock must run, report a first user action
// before ticking. A frame has to follow each step of the counter for the game to notice it. The
// last test goes back to the system clock to check the waiting time the controller announces.
struct ClockTest : ArrangedTable {
    int wall = 0;
    void SetUp() override { engine::WallClock::SetSource([this] { return wall % 60; }); }
    // The source captures this fixture, so it must be removed before the fixture goes.
    void TearDown() override { engine::WallClock::SetSource({}); }
    void Start(ScoreType score, bool timer = true) {
        Build([=](SettingsData& d) {
            d.BgAnimEnabled = false;
            d.ScoreType = score;
            d.TimerEnabled = timer;
        });
        ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    }
    // One wall-clock second passes.
    void Tick(int seconds = 1) {
        // Each second gets a frame of its own: the source gives only the second of the minute, so
        // a jump of 60 would look like no time at all.
        for (int i = 0; i < seconds; ++i) {
            ++wall;
            Frames(1);
        }
    }
};

TEST_F(ClockTest, ClockWaitsForTheFirstActionThenTicksOncePerSecond) {
    Start(ScoreType::Standard);
    Tick(5);
    EXPECT_EQ(table.layout->TimeText(), "00:00");
    Controller().OnAnyUserAction();
    Tick(3);
    EXPECT_EQ(table.layout->TimeText(), "00:03");
    Frames(30);  // the same second: nothing
    EXPECT_EQ(table.layout->TimeText(), "00:03");
}

TEST_F(ClockTest, HoursAreNotShown) {
    Start(ScoreType::Standard);
    // 61 * 60 + 5 seconds are 1:01:05; the hour is dropped and the text reads 01:05.
    Controller().SetGameTime(TimeSpan::FromSeconds(61 * 60 + 5));
    EXPECT_EQ(Controller().ElapsedTimeString(), "01:05");
    EXPECT_EQ(table.layout->TimeText(), "01:05");
}

TEST_F(ClockTest, TimedScoringTakesTwoPointsEveryTenSecondsAlsoBelowZero) {
    Start(ScoreType::Windows);
    Controller().OnAnyUserAction();
    Controller().SetScore(3);
    std::vector<int> scores;
    // The entry at index i is the score after i + 1 seconds, so the cost shows at 9, 19 and 29:
    // from 3 to 1, -1 and -3.
    for (int s = 1; s <= 31; ++s) {
        Tick();
        scores.push_back(Controller().Score());
    }
    EXPECT_EQ(scores[8], 3);    // 0:09
    EXPECT_EQ(scores[9], 1);    // 0:10
    EXPECT_EQ(scores[19], -1);  // 0:20
    EXPECT_EQ(scores[29], -3);  // 0:30
    EXPECT_EQ(scores[30], -3);  // 0:31
}

struct NoPenaltyCase {
    ScoreType score;
    bool timer;
};
void PrintTo(const NoPenaltyCase& c, std::ostream* os) {
    *os << (c.score == ScoreType::Windows ? "timed" : "standard") << (c.timer ? " with the timer" : " without the timer");
}
struct NoPenaltyTest : ClockTest, ::testing::WithParamInterface<NoPenaltyCase> {};

TEST_P(NoPenaltyTest, NoPenaltyUnderStandardScoringOrWithTheTimerOff) {
    const auto [score, timer] = GetParam();
    Start(score, timer);
    Controller().OnAnyUserAction();
    // Twenty-five seconds cross two penalty marks, which would cost four points if the rule
    // applied.
    Tick(25);
    EXPECT_EQ(Controller().Score(), 0);
    EXPECT_EQ(table.layout->TimeText(), timer ? "00:25" : "00:00");
}

INSTANTIATE_TEST_SUITE_P(Rules, NoPenaltyTest,
                         ::testing::Values(NoPenaltyCase{ScoreType::Standard, true},
                                           NoPenaltyCase{ScoreType::Windows, false}),
                         testcase::ReadableName());

TEST_F(ClockTest, IdleHintComesOnTheEleventhIdleTickOnlyWhenAHintExists) {
    Start(ScoreType::Standard);
    ClearTable();
    FillColumn(0, {Ix(H, Ten)}, 0);
    // The black Nine fits on the red Ten, which is the hint the idle count must bring up.
    FillColumn(1, {Ix(D, 3), Ix(S, Nine)}, 1);
    Controller().IsGamePlayable = true;
    Controller().CheckGame();
    ASSERT_TRUE(Controller().HintManager().HasHint());
    Controller().OnAnyUserAction();
    Tick(10);
    EXPECT_FALSE(C_(Ix(S, Nine))->glow->Enabled());
    Tick(1);
    EXPECT_TRUE(C_(Ix(S, Nine))->glow->Enabled());

    Controller().HintManager().ClearHint();
    // The action restarts the idle count, so the next eleven ticks would be enough for another
    // hint.
    Controller().OnAnyUserAction();
    Frames(30);
    Tick(11);
    EXPECT_FALSE(Controller().Deck()->GlowRenderer().Enabled());  // no lose hint from idling
}

TEST_F(ClockTest, PausedGameStopsTheClock) {
    Start(ScoreType::Standard);
    Controller().OnAnyUserAction();
    Tick(2);
    Controller().PauseGame();
    Tick(5);
    EXPECT_EQ(table.layout->TimeText(), "00:02");
    Controller().ResumeGame();
    Tick(1);
    EXPECT_EQ(table.layout->TimeText(), "00:03");
}

// A window at rest waits as long as the controller says, on the system clock as a window runs:
// by then the clock's next second has come.
TEST_F(ClockTest, TheControllerSaysWhenTheClockTicksNext) {
    Start(ScoreType::Standard);
    engine::WallClock::SetSource({});
    Frames(2);
    EXPECT_EQ(Controller().NextStepIn(), engine::NothingDue) << "the clock waits for the first action";
    Controller().OnAnyUserAction();
    Frames(1);
    for (int second = 0; second < 2; ++second) {
        const std::string before = table.layout->TimeText();
        const double wait = Controller().NextStepIn();
        ASSERT_GT(wait, 0.0);
        ASSERT_LE(wait, 1.0);
        // The extra two milliseconds carry the sleep past the turn of the second; before the next
        // frame runs, the controller must then ask for a step at once.
        std::this_thread::sleep_for(std::chrono::duration<double>(wait + 0.002));
        EXPECT_EQ(Controller().NextStepIn(), engine::StepNow) << "the second has turned";
        Frames(1);
        EXPECT_NE(table.layout->TimeText(), before) << "second " << second;
    }
    Controller().PauseGame();
    EXPECT_EQ(Controller().NextStepIn(), engine::NothingDue) << "a paused clock stands still";
}
