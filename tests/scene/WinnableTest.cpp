// "Still winnable?" at the table: the answer about a deal of the shipped base, about the same
// deal after a move that loses it, the worker thinking while the frames go on, and the solver's
// next move shown as a hint and counted as one.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/files/Files.h"
#include "platform/analytics/MemoryAnalytics.h"
#include "platform/scene/StepDue.h"
#include "platform/scene/Task.h"
#include "platform/system/Application.h"
#include "play/WinnableCheck.h"
#include "scene/SolverSteps.h"
#include "scene/TableFixture.h"
#include "services/AnalyticsController.h"
#include "progress/PlayerRating.h"
#include "services/HintCountForAds.h"
#include "solver/DealFile.h"
#include "solver/Solver.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

namespace {
using Kind = WinnableAnswer::Kind;

// A frame task counting the frames it is given.
engine::Task CountFrames(int& frames) {
    // The loop never ends on its own: each pass suspends until the next frame and then adds one.
    // The count goes through a reference, so the caller's int must live as long as the task is
    // stepped.
    for (;;) {
        co_await engine::NextFrame{};
        ++frames;
    }
}

// The table and the solver get the same deal and rules here, so a step found by the solver can be
// played on the table and a verdict on the model speaks for the table too.
struct WinnableTest : TableFixture {
    solver::DealEntry deal = FirstShippedDeal("playable_ThreeOnThree_v1.json");
    const solver::GameRules rules{solver::GameType::ThreeOnThree, true};

    void SetUp() override {
        // A deal counts as absent only when both its id and its first card are zero; either of
        // them may be zero alone.
        ASSERT_FALSE(deal.id == 0 && deal.cards[0] == 0) << "no shipped deal";
        config.firstDeal = std::vector<int>(deal.cards.begin(), deal.cards.end());
        Build([](SettingsData& d) {
            d.BgAnimEnabled = false;
            d.FinalAnimEnabled = false;
            // The deck type and the flips have to agree with `rules` above, or the solver would
            // judge another game than the one on the table.
            d.DeckType = GameType::ThreeOnThree;
            d.ThreeFlips = true;
        });
        ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    }
    WinnableCheck& Check() { return *table.winnable; }
    // The result refers to the answer the check itself holds, so read it before asking again. The
    // wait uses EXPECT because ASSERT cannot be used in a function that returns a value.
    const WinnableAnswer& AskAndWait() {
        Check().Ask(false);
        EXPECT_TRUE(RunUntil([this] { return !Check().Thinking(); }, 100000));
        Frames(1);
        return Check().Answer();
    }
    // A legal step on `game` after which no win is left, or nothing.
    std::optional<solver::SolutionMove> LosingStep(const solver::GameModel& game) {
        solver::Solver s(rules);
        // The deck can be a source but not a target, so only `from` runs up to and including
        // DeckSlot. Thirteen is the longest run there can be, King to Ace.
        for (int from = 0; from <= solver::DeckSlot; ++from)
            for (int to = 0; to < solver::DeckSlot; ++to)
                for (int count = 1; count <= 13; ++count) {
                    if (!game.CanMoveCards(from, count, to)) continue;
                    // Each try is made on a copy, so `game` is still the table asked about when
                    // the next move is tried.
                    solver::GameModel after = game;
                    after.MoveCards(from, count, to);
                    // Only a proven loss counts. An undecided verdict is passed over like a
                    // winnable one.
                    if (s.Solve(after).verdict != solver::Verdict::NotWinnable) continue;
                    // The root is the lowest of the moved cards. With 7 cards in a column and 3 to
                    // move it is at index 7 - 3 = 4, and the cards at 4, 5 and 6 go. Foundation
                    // slots follow the columns, hence the subtraction.
                    int root = solver::IsColumnSlot(from) ? game.ColumnCard(from, game.ColumnSize(from) - count)
                               : from == solver::DeckSlot ? game.ActiveCard()
                                                          : game.FoundationHead(from - solver::ColumnCount);
                    return solver::SolutionMove{solver::MoveKind::Move, solver::SlotName(from), solver::SlotName(to), count, root};
                }
        return std::nullopt;
    }
};
}  // namespace

TEST_F(WinnableTest, AShippedDealSaysItCanStillBeWonAndOffersTheNextMove) {
    const WinnableAnswer& answer = AskAndWait();
    EXPECT_EQ(answer.kind, Kind::Winnable);
    ASSERT_TRUE(answer.nextMove);
    EXPECT_TRUE(QuestionOpen());
    EXPECT_EQ(QuestionText(), "This game can still be won");
    EXPECT_EQ(ButtonText(true), "Show me the next move");
}

TEST_F(WinnableTest, AMoveThatLosesTheGameIsAnsweredWithOneUndo) {
    // Along the solver's line, the first table on which some move loses the game; that move made.
    const auto line = solver::Solve(deal.cards, rules).solution;
    // This model follows the table step by step: LosingStep searches the model, and each step of
    // the line is made on both.
    solver::GameModel game(deal.cards, rules);
    std::optional<solver::SolutionMove> bad;
    std::size_t played = 0;
    // The length is checked before the search, and a losing step ends the loop before the line's
    // own step is made. If the third table is the first with such a step, `played` is 2. If none
    // has one, `bad` stays empty and the assertion below stops the test.
    for (; played < line.size() && !(bad = LosingStep(game)); ++played) {
        ASSERT_FALSE(game.Apply(line[played]));
        PlayStep(*this, line[played]);
        // A failed ASSERT inside PlayStep returns only from PlayStep, so the test has to look for
        // it and stop by itself.
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(bad) << "no move along the line loses the deal";
    SCOPED_TRACE("after " + std::to_string(played) + " moves: " + solver::Describe(*bad));
    PlayStep(*this, *bad);
    if (HasFatalFailure()) return;

    const WinnableAnswer& answer = AskAndWait();
    EXPECT_EQ(answer.kind, Kind::Lost);
    // One undo is enough because the table before the bad move lies on the solver's winning line.
    EXPECT_EQ(answer.undoMoves, 1);
    EXPECT_EQ(QuestionText(), "This game can no longer be won: undo 1 move to get back to a winnable position");
    Answer(true);
    Frames(30);

    // The undo it asks for gives a table it calls winnable.
    Controller().UndoLastMove();
    Frames(5);
    EXPECT_EQ(AskAndWait().kind, Kind::Winnable);
}

TEST_F(WinnableTest, TheFramesGoOnWhileTheSolverThinks) {
    std::atomic<bool> release = false;
    std::atomic<int> calls = 0;
    // The worker is held here until `release` is set, then solves for real. The flag and the
    // counter are captured by reference and shared between threads, so they are atomic and have to
    // outlive the call.
    Check().solve = [&](const solver::GameModel& position, const solver::SolveLimits& limits) {
        ++calls;
        while (!release) std::this_thread::yield();
        return solver::Solver(position.Rules()).Solve(position, limits);
    };
    int frames = 0;
    Controller().StartTask(CountFrames(frames));
    // A frame before the question lets the counting task reach its wait, so that each of the
    // thirty frames below adds exactly one.
    Frames(1);
    Check().Ask(false);
    const int before = frames;
    // Were the solver run on this thread, the test would never get past these frames, since
    // `release` is set only after them.
    Frames(30);
    EXPECT_EQ(frames - before, 30);
    EXPECT_TRUE(Check().Thinking());
    EXPECT_EQ(Check().Answer().kind, Kind::Thinking);
    EXPECT_FALSE(QuestionOpen());
    release = true;
    ASSERT_TRUE(RunUntil([this] { return !Check().Thinking(); }, 100000));
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Check().Answer().kind, Kind::Winnable);
    EXPECT_TRUE(QuestionOpen());
}

// A window waiting for events sleeps while the solver thinks on its own thread; the answer
// wakes it, and the next step takes the answer in.
TEST_F(WinnableTest, TheAnswerWakesALoopThatWaitsForEvents) {
    // The waker is a lambda without captures, so the counter it changes has to be static. It is
    // set to zero below because a static keeps its value if the test is run again in the same
    // process.
    static std::atomic<int> wakes = 0;
    wakes = 0;
    engine::Application::SetLoopWaker([] { ++wakes; });
    std::atomic<bool> release = false;
    Check().solve = [&](const solver::GameModel& position, const solver::SolveLimits& limits) {
        while (!release) std::this_thread::yield();
        return solver::Solver(position.Rules()).Solve(position, limits);
    };
    Frames(2);
    Check().Ask(false);
    Frames(2);
    EXPECT_EQ(Check().NextStepIn(), engine::NothingDue) << "nothing to step for while it thinks";
    release = true;
    // No frame is run while waiting, at most 6000 times 10 ms or one minute, so the wake can only
    // come from the solver's side and not from a step of the table.
    for (int i = 0; i < 6000 && wakes == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The waker is taken away before the assertion, which would otherwise leave it in place when
    // it fails.
    engine::Application::SetLoopWaker(nullptr);
    ASSERT_EQ(wakes, 1);
    // The answer is ready but not yet taken in: a step is due at once, the single frame below
    // takes it, and after that nothing is due again.
    EXPECT_EQ(Check().NextStepIn(), engine::StepNow);
    Frames(1);
    EXPECT_EQ(Check().Answer().kind, Kind::Winnable);
    EXPECT_EQ(Check().NextStepIn(), engine::NothingDue);
}

TEST_F(WinnableTest, AMoveWhileTheSolverThinksDropsTheAnswer) {
    std::atomic<bool> started = false;
    // This solver returns only when told to stop, so the test also shows that the move sets the
    // stop flag.
    Check().solve = [&](const solver::GameModel&, const solver::SolveLimits& limits) {
        started = true;
        while (!limits.stop->load()) std::this_thread::yield();  // until it is cancelled
        return solver::SolveResult{};
    };
    Check().Ask(false);
    // The move must come while the solver is running, not before the worker has begun, so the test
    // waits for its signal first.
    ASSERT_TRUE(RunUntil([&] { return started.load(); }, 100000));
    Controller().ProcessDeckClick();
    Frames(3);
    EXPECT_FALSE(Check().Thinking());
    EXPECT_EQ(Check().Answer().kind, Kind::None);
    EXPECT_FALSE(QuestionOpen());
}

TEST_F(WinnableTest, TheNextMoveIsTheSolversFirstStepAndCountsLikeTheHintControl) {
    engine::MemoryAnalytics events;
    AnalyticsController::SetService(&events);
    // The expected step is worked out apart from the check, on the newest table of its history.
    // Taking front() needs a solution that is not empty, so the deal has to be winnable.
    const solver::SolutionMove expected = solver::Solver(rules).Solve(Check().HistoryTables().front()).solution.front();
    const WinnableAnswer& answer = AskAndWait();
    ASSERT_TRUE(answer.nextMove);
    EXPECT_EQ(*answer.nextMove, expected);

    // The count per game is static and may not start at zero, so the test compares differences and
    // not totals.
    const int hintsBefore = table.hints->HintsRemaining(), perGameBefore = PlayerController::HintCountPerGame;
    const int ratingBefore = PlayerRating::RatingPointsV2();
    Answer(true);
    Frames(30);
    const int ratingCost = ratingBefore - PlayerRating::RatingPointsV2();
    const Move* shown = Controller().HintManager().SolverHint();
    // Only a move of cards has a source, a target and a root card to compare. For any other step
    // the counts below are still checked.
    if (expected.kind == solver::MoveKind::Move) {
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->From()->Name(), expected.from);
        EXPECT_EQ(shown->To()->Name(), expected.to);
        EXPECT_EQ(shown->Cards()->Root->Index, expected.card);
    }
    EXPECT_EQ(PlayerController::HintCountPerGame, perGameBefore + 1);
    EXPECT_EQ(table.hints->HintsRemaining(), hintsBefore - 1);
    const auto names = events.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), AnalyticsController::SHOW_HINT_EVENT_NAME), 1);

    // The hint control counts the same way.
    const int ratingBetween = PlayerRating::RatingPointsV2();
    table.layout->OnHintClicked();
    EXPECT_EQ(PlayerController::HintCountPerGame, perGameBefore + 2);
    EXPECT_EQ(table.hints->HintsRemaining(), hintsBefore - 2);
    // Both hints must cost the same: going from 100 to 97 and then to 94 would pass, as 3 equals
    // 3. The next check rules out two costs of zero, which would pass here as well.
    EXPECT_EQ(ratingBefore - ratingBetween, ratingBetween - PlayerRating::RatingPointsV2()) << "the same rating cost";
    EXPECT_NE(ratingCost, 0) << "a hint costs rating points";
    const auto after = events.Names();
    EXPECT_EQ(std::count(after.begin(), after.end(), AnalyticsController::SHOW_HINT_EVENT_NAME), 2);
    // `events` is a local of this test, so the service lets go of it before it is destroyed.
    AnalyticsController::SetService(nullptr);

    // The step shown is the start of a winning line: made, it leaves a table that can be won.
    PlayStep(*this, expected);
    if (HasFatalFailure()) return;
    Frames(5);
    EXPECT_EQ(AskAndWait().kind, Kind::Winnable);
}

// The answer for each verdict the solver gives about the table and the tables before it,
// newest first: the solver is told what to say, one verdict per table asked about.
TEST_F(WinnableTest, EachRunOfVerdictsGivesItsAnswerAndSentence) {
    using V = solver::Verdict;
    // Three moves made, so that the history holds four tables.
    for (int i = 0; i < 3; ++i) Controller().ProcessDeckClick();
    Frames(20);
    ASSERT_EQ(Check().HistoryTables().size(), 4u);
    // `verdicts` starts with the present table and goes back one move at a time; `asked` is how
    // many of them the solver should be asked for. An `undo` of 0 means no number of moves is
    // offered.
    struct Case {
        const char* what;
        std::vector<V> verdicts;
        Kind kind;
        int undo;
        std::string text;
        std::size_t asked;
    };
    // Going back stops at the first verdict other than NotWinnable. In "three back" the fourth
    // table is winnable, so 4 are asked about and 3 moves are to be undone. In "time ran out going
    // back" the second is undecided, so only 2 of the four tables are asked about and no undo is
    // named.
    const Case cases[] = {
        {"won", {V::Winnable}, Kind::Winnable, 0, "This game can still be won", 1},
        {"out of time", {V::Undecided}, Kind::Undecided, 0, "Could not decide in time", 1},
        {"one back", {V::NotWinnable, V::Winnable}, Kind::Lost, 1,
         "This game can no longer be won: undo 1 move to get back to a winnable position", 2},
        {"three back", {V::NotWinnable, V::NotWinnable, V::NotWinnable, V::Winnable}, Kind::Lost, 3,
         "This game can no longer be won: undo 3 moves to get back to a winnable position", 4},
        {"lost from the deal on", {V::NotWinnable, V::NotWinnable, V::NotWinnable, V::NotWinnable}, Kind::Lost, 0,
         "This game can no longer be won", 4},
        {"time ran out going back", {V::NotWinnable, V::Undecided}, Kind::Lost, 0, "This game can no longer be won", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<std::size_t> asked = 0;
        Check().solve = [&](const solver::GameModel&, const solver::SolveLimits&) {
            solver::SolveResult r;
            // The old value of `asked` picks the verdict, so the first call gets entry 0. One call
            // too many makes at() throw instead of reading past the end.
            r.verdict = c.verdicts.at(asked++);
            if (r.verdict == V::Winnable) r.solution.push_back({solver::MoveKind::StockTap, "KlondikeDeck", "KlondikeDeck", 3, -1});
            return r;
        };
        const WinnableAnswer& answer = AskAndWait();
        EXPECT_EQ(answer.kind, c.kind);
        EXPECT_EQ(answer.undoMoves, c.undo);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(QuestionText(), c.text);
        EXPECT_EQ(ButtonText(true), c.kind == Kind::Winnable ? "Show me the next move" : "OK");
        // The question is answered before the next case begins, so that each case reads the text
        // of its own question.
        Answer(false);
        Frames(30);
    }
}

// With the indicator on, every move asks again on its own, and the answer opens no window.
TEST_F(WinnableTest, TheIndicatorAsksAgainAfterEveryMoveWithoutAWindow) {
    std::atomic<int> asked = 0;
    Check().solve = [&](const solver::GameModel&, const solver::SolveLimits&) {
        ++asked;
        solver::SolveResult r;
        r.verdict = solver::Verdict::Winnable;
        return r;
    };
    Frames(5);
    EXPECT_EQ(asked, 0) << "off by default";
    table.settings->Data.WinnableIndicator = true;
    // Ask is not called in this test, so the answer can only come from the indicator.
    ASSERT_TRUE(RunUntil([&] { return Check().Answer().kind == Kind::Winnable; }, 100000));
    EXPECT_EQ(asked, 1);
    Frames(5);
    EXPECT_EQ(asked, 1) << "the same table is not asked about twice";
    Controller().ProcessDeckClick();
    // Both conditions are needed: the kind alone may still be that of the table before, and the
    // count goes up before the answer is in.
    ASSERT_TRUE(RunUntil([&] { return asked == 2 && Check().Answer().kind == Kind::Winnable; }, 100000));
    Controller().UndoLastMove();
    // The undo brings back a table already asked about, and still the count goes from 2 to 3: a
    // table is asked about again when it returns, though not while it stays.
    ASSERT_TRUE(RunUntil([&] { return asked == 3 && Check().Answer().kind == Kind::Winnable; }, 100000));
    EXPECT_FALSE(QuestionOpen());
}
