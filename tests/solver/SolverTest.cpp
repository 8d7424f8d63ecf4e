// The solver's answers are checked against facts that do not come from the solver:
// hand-built deals whose fate is plain from their layout, the plain game model that
// replays every solution, and relations that must hold between the rule variants.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestDeals.h"
#include "solver/GameModel.h"
#include "solver/Random.h"
#include "solver/Solver.h"

using namespace solver;
using namespace solver::testing;

namespace solver {
// Readable failure messages for solution steps.
inline void PrintTo(const SolutionMove& m, std::ostream* os) { *os << Describe(m); }
}  // namespace solver

namespace {

class SolverRules : public ::testing::TestWithParam<RulesCase> {};

TEST_P(SolverRules, WinsTheStraightUpDealWithAReplayableSolution) {
    const GameRules rules = GetParam().rules;
    Deal deal = StraightUpDeal(rules.TurnSize());
    ASSERT_TRUE(IsPermutation(deal));
    SolveResult r = Solve(deal, rules);
    ASSERT_EQ(r.verdict, Verdict::Winnable);
    ReplayResult replay = Replay(deal, rules, r.solution);
    EXPECT_TRUE(replay.won) << "step " << replay.failedStep << ": " << replay.error;
    int moves = 0;
    for (const SolutionMove& m : r.solution) moves += m.kind == MoveKind::Move;
    EXPECT_EQ(moves, 52) << "every card goes up once and nothing else moves";
}

TEST_P(SolverRules, FrozenDealIsNotWinnable) {
    Deal deal = FrozenDeal();
    ASSERT_TRUE(IsPermutation(deal));
    SolveResult r = Solve(deal, GetParam().rules);
    EXPECT_EQ(r.verdict, Verdict::NotWinnable);
    EXPECT_TRUE(r.solution.empty());
}

TEST_P(SolverRules, EverySolutionOfRandomDealsReplaysToAWin) {
    const GameRules rules = GetParam().rules;
    Solver solver(rules);
    int winnable = 0;
    for (uint64_t i = 0; i < 40; ++i) {
        Deal deal = RandomDeal(SubSeed(99, i));
        SolveResult r = solver.Solve(deal, {.maxStates = 300'000, .maxSeconds = 0});
        if (r.verdict != Verdict::Winnable) continue;
        ++winnable;
        ReplayResult replay = Replay(deal, rules, r.solution);
        ASSERT_TRUE(replay.won) << "deal " << i << ", step " << replay.failedStep << " ("
                                << Describe(r.solution[replay.failedStep]) << "): " << replay.error;
    }
    EXPECT_GT(winnable, 10) << "too few winnable deals to say anything";
}

INSTANTIATE_TEST_SUITE_P(Variants, SolverRules, ::testing::ValuesIn(AllRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolverVariants, ThreePassesNeverWinWhatUnlimitedPassesLose) {
    // Anything won within three passes is won with unlimited passes, and a single
    // card fan plays exactly like turning one.
    for (GameType type : {GameType::OneOnOne, GameType::ThreeOnThree}) {
        Solver limited({type, true}), unlimited({type, false});
        for (uint64_t i = 0; i < 16; ++i) {
            Deal deal = RandomDeal(SubSeed(7, i));
            SolveLimits limits{.maxStates = 150'000, .maxSeconds = 0};
            SolveResult a = limited.Solve(deal, limits);
            SolveResult b = unlimited.Solve(deal, limits);
            if (a.verdict == Verdict::Winnable) {
                EXPECT_NE(b.verdict, Verdict::NotWinnable) << "deal " << i;
            }
            if (b.verdict == Verdict::NotWinnable) {
                EXPECT_NE(a.verdict, Verdict::Winnable) << "deal " << i;
            }
        }
    }
    for (uint64_t i = 0; i < 20; ++i) {
        Deal deal = RandomDeal(SubSeed(8, i));
        SolveLimits limits{.maxStates = 200'000, .maxSeconds = 0};
        EXPECT_EQ(Solve(deal, {GameType::OneOnOne, false}, limits).verdict,
                  Solve(deal, {GameType::OneOnThree, false}, limits).verdict)
            << "deal " << i;
    }
}

TEST(SolverPruning, NeverChangesTheAnswer) {
    // The pruned moves rest on reordering arguments; a search without them must
    // reach the same verdict wherever both finish.
    int compared = 0;
    for (const RulesCase& variant : AllRules) {
        Solver pruned(variant.rules), full(variant.rules);
        for (uint64_t i = 0; i < 10; ++i) {
            Deal deal = RandomDeal(SubSeed(21, i));
            SolveResult a = pruned.Solve(deal, {.maxStates = 120'000, .maxSeconds = 0});
            SolveResult b = full.Solve(deal, {.maxStates = 120'000, .maxSeconds = 0, .pruning = false});
            if (a.verdict == Verdict::Undecided || b.verdict == Verdict::Undecided) continue;
            ++compared;
            EXPECT_EQ(a.verdict, b.verdict) << variant.name << " deal " << i;
        }
    }
    EXPECT_GT(compared, 30);
}

TEST(SolverPruning, KeepsTheWinsOfDealsThatOnceTrippedIt) {
    // Random deals on which an earlier form of a pruning rule lost a win, each with
    // the rule that tripped. Both searches must win them, and the pruned solution
    // must replay.
    struct Tripped {
        const char* rule;
        GameRules rules;
        uint64_t seed, index;  // of RandomDeal(SubSeed(seed, index))
    };
    const Tripped cases[] = {
        // A run moved off the last face-down card, which then went up by itself: the
        // emptied column was taken for a mere space that only a King may use next.
        {"column emptied by a card gone up", {GameType::ThreeOnThree, false}, 20240601, 132},
        // A foundation card comes down so that the next of its suit can follow onto a
        // waste card, which has to be laid out in between.
        {"foundation card down for the next one", {GameType::OneOnOne, false}, 777, 412},
        // Cards that must lie on bases when a card under them leaves. Once the Ace of
        // spades was taken for a card that cannot go up while the cards under it stay,
        // as if it ranked above the Six of spades there (it sits in a suit's top bit);
        // once a face-up Jack was asked, as if the run on it could not go along with it.
        {"cards that must lie on bases: Ace", {GameType::OneOnOne, false}, 777, 994},
        {"cards that must lie on bases: face-up card", {GameType::OneOnOne, false}, 777, 760},
    };
    for (const Tripped& c : cases) {
        Deal deal = RandomDeal(SubSeed(c.seed, c.index));
        SolveResult pruned = Solve(deal, c.rules, {.maxStates = 2'000'000, .maxSeconds = 0});
        SolveResult full = Solve(deal, c.rules, {.maxStates = 2'000'000, .maxSeconds = 0, .pruning = false});
        EXPECT_EQ(full.verdict, Verdict::Winnable) << c.rule;
        ASSERT_EQ(pruned.verdict, Verdict::Winnable) << c.rule;
        ReplayResult replay = Replay(deal, c.rules, pruned.solution);
        EXPECT_TRUE(replay.won) << c.rule << ", step " << replay.failedStep << ": " << replay.error;
    }
}

TEST(SolverLooserGame, ProvesADealLostUnderStricterRulesSooner) {
    // A deal lost with one card turned and no pass limit is lost with three turned or
    // with three passes: once a search runs long, the solver tries the looser game.
    // For each stricter game, find such a deal whose own search is long, and check that
    // the answer comes far sooner and agrees with the search on its own.
    const GameRules looser{GameType::OneOnOne, false};
    for (GameRules strict : {GameRules{GameType::ThreeOnThree, false}, GameRules{GameType::OneOnOne, true}}) {
        bool found = false;
        for (uint64_t i = 0; i < 300 && !found; ++i) {
            Deal deal = RandomDeal(SubSeed(61, i));
            SolveResult loose = Solve(deal, looser, {.maxStates = 100'000, .maxSeconds = 0});
            if (loose.verdict != Verdict::NotWinnable) continue;
            SolveResult alone = Solve(deal, strict, {.maxStates = 3'000'000, .maxSeconds = 0, .firstRunStates = 0});
            if (alone.states < 20 * (loose.states + 1'000)) continue;
            found = true;
            SolveResult helped = Solve(deal, strict, {.maxStates = 3'000'000, .maxSeconds = 0, .firstRunStates = 1'000});
            EXPECT_EQ(helped.verdict, Verdict::NotWinnable) << "deal " << i;
            EXPECT_NE(alone.verdict, Verdict::Winnable) << "deal " << i;
            EXPECT_LT(helped.states, alone.states / 4) << "deal " << i;
        }
        EXPECT_TRUE(found) << "no lost deal with a long search of its own, turn size " << strict.TurnSize();
    }
}

TEST(SolverLooserGame, KeepsTheBottomOfTheStockInOrderWithThreeCardsTurned) {
    // With three cards turned the first three stock cards can only be played third,
    // second, first; the looser game, held to that order, proves deal 1442 of seed
    // 31415 lost, which it wins with every stock card free and which the search on
    // its own takes long to exhaust. Deals 688 and 1585 are won with three cards
    // turned, though an earlier form of the order called them lost: the looser game
    // held back a waste card that only a key, the card that frees another, could go on.
    const GameRules strict{GameType::ThreeOnThree, false};
    const Deal lost = RandomDeal(SubSeed(31415, 1442));
    EXPECT_EQ(Solve(lost, {GameType::OneOnOne, false}, {.maxStates = 100'000, .maxSeconds = 0}).verdict, Verdict::Winnable);
    SolveResult alone = Solve(lost, strict, {.maxStates = 3'000'000, .maxSeconds = 0, .firstRunStates = 0});
    SolveResult helped = Solve(lost, strict, {.maxStates = 3'000'000, .maxSeconds = 0, .firstRunStates = 1'000});
    EXPECT_NE(alone.verdict, Verdict::Winnable);
    EXPECT_EQ(helped.verdict, Verdict::NotWinnable);
    EXPECT_LT(helped.states, alone.states / 4);
    for (uint64_t index : {688, 1585}) {
        const Deal deal = RandomDeal(SubSeed(31415, index));
        SolveResult won = Solve(deal, strict, {.maxStates = 2'000'000, .maxSeconds = 0, .firstRunStates = 1'000});
        ASSERT_EQ(won.verdict, Verdict::Winnable) << "deal " << index;
        ReplayResult replay = Replay(deal, strict, won.solution);
        EXPECT_TRUE(replay.won) << "deal " << index << ", step " << replay.failedStep << ": " << replay.error;
    }
}

TEST(SolverStreamlined, MissingAWinIsNoLoss) {
    // Under stricter rules a long search first tries the same game with the looser
    // game's waste rules, which misses the wins of many deals. With a first run of a
    // few states every deal makes that try at once, and the answers must still be
    // those of the plain search.
    for (GameRules strict : {GameRules{GameType::ThreeOnThree, false}, GameRules{GameType::OneOnOne, true}}) {
        Solver quick(strict), plain(strict);
        int winsAfterTheTry = 0;
        for (uint64_t i = 0; i < 40; ++i) {
            Deal deal = RandomDeal(SubSeed(44, i));
            SolveResult a = quick.Solve(deal, {.maxStates = 100'000, .maxSeconds = 0, .firstRunStates = 20});
            SolveResult b = plain.Solve(deal, {.maxStates = 100'000, .maxSeconds = 0, .firstRunStates = 0});
            if (a.verdict != Verdict::Undecided && b.verdict != Verdict::Undecided) {
                EXPECT_EQ(a.verdict, b.verdict) << "deal " << i;
            }
            if (a.verdict == Verdict::Winnable && a.states > 20) ++winsAfterTheTry;
        }
        EXPECT_GT(winsAfterTheTry, 10) << "too few deals searched past the first run, turn size " << strict.TurnSize();
    }
}

TEST(SolverHardDeals, ReachTheirKnownVerdicts) {
    // Random deals that took the solver a million states or more, with the verdicts
    // that long runs found (every win replayed on the game model): a wrong pruning or
    // loss proof shows here first, on the deals that lean on them hardest.
    struct Hard {
        GameRules rules;
        uint64_t seed, index;  // of RandomDeal(SubSeed(seed, index))
        Verdict verdict;
    };
    const Hard cases[] = {
        {{GameType::OneOnOne, false}, 31415, 198, Verdict::NotWinnable},
        {{GameType::OneOnOne, false}, 31415, 2254, Verdict::NotWinnable},
        {{GameType::OneOnOne, false}, 31415, 1938, Verdict::Winnable},
        {{GameType::ThreeOnThree, true}, 27182, 442, Verdict::NotWinnable},
        {{GameType::OneOnOne, true}, 27182, 401, Verdict::Winnable},
        // Lost only for want of passes: a card passed over in a pass lies under the
        // waste cards turned after it until the next.
        {{GameType::OneOnOne, true}, 31415, 312, Verdict::NotWinnable},
        // Won at once by the line of the game with unlimited passes, once its stock
        // cards are fetched in an order three passes allow; the search alone takes
        // millions of states.
        {{GameType::OneOnOne, true}, 31415, 1156, Verdict::Winnable},
        // Won soon by the search that merges the stock's cursors (its line must still be
        // one the passes allow); the full search takes 1.7 million states.
        {{GameType::OneOnOne, true}, 31415, 175, Verdict::Winnable},
        // Turn three: lost only with three cards turned (won with one); won late, once
        // the waste had to be taken from in another order.
        {{GameType::ThreeOnThree, false}, 31415, 1442, Verdict::NotWinnable},
        // Lost only with three cards turned, as the first three stock cards come out
        // in one order only; the search alone has not exhausted them in 10M states.
        {{GameType::ThreeOnThree, false}, 31415, 762, Verdict::NotWinnable},
        {{GameType::ThreeOnThree, false}, 31415, 1607, Verdict::NotWinnable},
        {{GameType::ThreeOnThree, false}, 31415, 1585, Verdict::Winnable},
        {{GameType::ThreeOnThree, false}, 31415, 858, Verdict::Winnable},
    };
    for (const Hard& c : cases) {
        Deal deal = RandomDeal(SubSeed(c.seed, c.index));
        SolveResult r = Solve(deal, c.rules, {.maxStates = 5'000'000, .maxSeconds = 0});
        ASSERT_EQ(r.verdict, c.verdict) << "deal " << c.index << " of seed " << c.seed;
        if (r.verdict != Verdict::Winnable) continue;
        ReplayResult replay = Replay(deal, c.rules, r.solution);
        EXPECT_TRUE(replay.won) << "deal " << c.index << ", step " << replay.failedStep << ": " << replay.error;
    }
}

TEST(SolverLimits, AnExhaustedBudgetIsUndecidedNotALoss) {
    // Find a deal whose search needs more than a handful of states, then starve it.
    Solver solver({GameType::OneOnOne, false});
    for (uint64_t i = 0; i < 50; ++i) {
        Deal deal = RandomDeal(SubSeed(3, i));
        SolveResult full = solver.Solve(deal, {.maxStates = 2'000'000, .maxSeconds = 0});
        if (full.states < 1000 || full.verdict == Verdict::Undecided) continue;
        SolveResult starved = solver.Solve(deal, {.maxStates = 100, .maxSeconds = 0});
        EXPECT_EQ(starved.verdict, Verdict::Undecided);
        EXPECT_LE(starved.states, 100u);
        EXPECT_TRUE(starved.solution.empty());
        SolveResult again = solver.Solve(deal, {.maxStates = 2'000'000, .maxSeconds = 0});
        EXPECT_EQ(again.verdict, full.verdict) << "a reused solver answers the same";
        EXPECT_EQ(again.states, full.states);
        return;
    }
    FAIL() << "no deal needed a real search";
}

TEST(SolverRestarts, KeepTheAnswerAndReplayableSolutions) {
    // Very short runs force many restarts; each must leave the answer as a single run
    // finds it, and a solution found after a restart must still replay from the deal.
    const GameRules rules{GameType::ThreeOnThree, false};
    Solver restarting(rules), single(rules);
    int compared = 0, restarted = 0;
    for (uint64_t i = 0; i < 80; ++i) {
        Deal deal = RandomDeal(SubSeed(31, i));
        SolveResult a = restarting.Solve(deal, {.maxStates = 150'000, .maxSeconds = 0, .firstRunStates = 500});
        SolveResult b = single.Solve(deal, {.maxStates = 150'000, .maxSeconds = 0, .firstRunStates = 0});
        if (a.states > 2'000) ++restarted;  // past three restarts
        if (a.verdict == Verdict::Winnable) {
            ReplayResult replay = Replay(deal, rules, a.solution);
            EXPECT_TRUE(replay.won) << "deal " << i << ", step " << replay.failedStep << ": " << replay.error;
        }
        if (a.verdict == Verdict::Undecided || b.verdict == Verdict::Undecided) continue;
        ++compared;
        EXPECT_EQ(a.verdict, b.verdict) << "deal " << i;
    }
    EXPECT_GT(compared, 30);
    EXPECT_GT(restarted, 3) << "too few deals ran long enough to restart";
}

TEST(SolverReuse, AnswersDoNotDependOnEarlierDeals) {
    // A solver keeps its tables between deals, growing them for a big search and
    // giving them back afterwards; whatever an earlier deal left behind must not
    // change a later answer or the effort spent on it. Deals are searched without
    // pruning until one takes the table past what is kept between deals; the pruned
    // search rarely needs that many states.
    const SolveLimits limits{.maxStates = 1'500'000, .maxSeconds = 0};
    const SolveLimits unpruned{.maxStates = 700'000, .maxSeconds = 0, .pruning = false};
    constexpr int AfterLarge = 20;  // enough for two guided searches in a row
    for (GameRules rules : {GameRules{GameType::OneOnOne, false}, GameRules{GameType::ThreeOnThree, true}}) {
        Solver reused(rules);
        bool grewLarge = false;
        int afterLarge = 0;
        for (uint64_t i = 0; i < 120 && afterLarge < AfterLarge; ++i) {
            Deal deal = RandomDeal(SubSeed(44, i));
            const SolveLimits& l = grewLarge ? limits : unpruned;
            SolveResult a = reused.Solve(deal, l);
            SolveResult b = Solver(rules).Solve(deal, l);
            EXPECT_EQ(a.verdict, b.verdict) << "deal " << i;
            EXPECT_EQ(a.states, b.states) << "deal " << i;
            EXPECT_EQ(a.solution, b.solution) << "deal " << i;
            if (grewLarge) ++afterLarge;
            grewLarge = grewLarge || a.states > 600'000;
        }
        EXPECT_EQ(afterLarge, AfterLarge) << "too few deals after one that searched enough states to grow the table";
    }
}

TEST(SolverSolution, UsesTheGameSlotNamesAndTapCounts) {
    GameRules rules{GameType::ThreeOnThree, false};
    SolveResult r = Solve(StraightUpDeal(3), rules);
    ASSERT_EQ(r.verdict, Verdict::Winnable);
    // The first tap turns three cards and makes the Ace of diamonds active; the next
    // card taken from the stock is that Ace, onto a foundation.
    auto tap = std::find_if(r.solution.begin(), r.solution.end(),
                            [](const SolutionMove& m) { return m.kind == MoveKind::StockTap; });
    ASSERT_NE(tap, r.solution.end());
    EXPECT_EQ(*tap, (SolutionMove{MoveKind::StockTap, "KlondikeDeck", "KlondikeDeck", 3, -1}));
    auto fromStock = std::find_if(r.solution.begin(), r.solution.end(),
                                  [](const SolutionMove& m) { return m.kind == MoveKind::Move && m.from == "KlondikeDeck"; });
    ASSERT_NE(fromStock, r.solution.end());
    EXPECT_GT(fromStock, tap);
    EXPECT_EQ(fromStock->card, C(Diamonds, 1));
    EXPECT_EQ(fromStock->cards, 1);
    EXPECT_TRUE(fromStock->to.starts_with("FreeSlot_")) << fromStock->to;
    for (const SolutionMove& m : r.solution) {
        EXPECT_TRUE(ParseSlotName(m.from).has_value()) << m.from;
        EXPECT_TRUE(ParseSlotName(m.to).has_value()) << m.to;
    }
}

}  // namespace
