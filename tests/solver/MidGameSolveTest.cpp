// Solving from a table met in play: cards already up, runs laid out, the stock's cursor moved
// and passes used; and a search stopped from outside.
#include <gtest/gtest.h>

#include <atomic>

#include "TestDeals.h"
#include "solver/GameModel.h"
#include "solver/Random.h"
#include "solver/Solver.h"

using namespace solver;
using namespace solver::testing;

namespace {

class MidGameSolve : public ::testing::TestWithParam<RulesCase> {};

// Halfway along a winning line the table is still won, and the new line wins from there.
TEST_P(MidGameSolve, ATableHalfwayAlongAWinningLineIsWonFromThere) {
    const GameRules rules = GetParam().rules;
    Solver solver(rules);
    int checked = 0;
    for (uint64_t i = 0; i < 30 && checked < 8; ++i) {
        const Deal deal = RandomDeal(SubSeed(41, i));
        const SolveResult whole = solver.Solve(deal, {.maxStates = 300'000, .maxSeconds = 0});
        if (whole.verdict != Verdict::Winnable || whole.solution.size() < 10) continue;
        GameModel game(deal, rules);
        for (size_t s = 0; s < whole.solution.size() / 2; ++s) ASSERT_FALSE(game.Apply(whole.solution[s]));
        const SolveResult rest = solver.Solve(game, {.maxStates = 300'000, .maxSeconds = 0});
        ASSERT_EQ(rest.verdict, Verdict::Winnable) << "deal " << i;
        GameModel replay = game;
        for (size_t s = 0; s < rest.solution.size(); ++s)
            ASSERT_FALSE(replay.Apply(rest.solution[s])) << "deal " << i << ", step " << s << ": " << Describe(rest.solution[s]);
        EXPECT_TRUE(replay.Won()) << "deal " << i;
        ++checked;
    }
    EXPECT_GE(checked, 4) << "too few winnable deals to say anything";
}

// The passes already used count: the straight-up deal keeps its red cards in the stock, so
// once three passes went by without a move only the last of them is left in reach.
TEST(MidGameSolvePasses, PassesUsedInPlayCount) {
    const GameRules rules{GameType::OneOnOne, true};
    const Deal deal = StraightUpDeal(1);
    GameModel spent(deal, rules), oneLeft(deal, rules);
    while (spent.CanTap()) spent.Tap();
    ASSERT_EQ(spent.Flips(), 3);
    while (oneLeft.Flips() < 2) oneLeft.Tap();
    EXPECT_EQ(Solver(rules).Solve(oneLeft).verdict, Verdict::Winnable);
    EXPECT_EQ(Solver(rules).Solve(spent).verdict, Verdict::NotWinnable);
    EXPECT_EQ(Solver({GameType::OneOnOne, false}).Solve(GameModel(spent)).verdict, Verdict::Winnable)
        << "without the pass limit the stock can be turned again";
}

TEST(MidGameSolveStop, AStopAlreadyAskedForEndsALongSearchUndecided) {
    Solver solver({GameType::ThreeOnThree, true});
    const std::atomic<bool> stop = true;
    for (uint64_t i = 0; i < 50; ++i) {
        const Deal deal = RandomDeal(SubSeed(7, i));
        const SolveResult full = solver.Solve(deal, {.maxStates = 2'000'000, .maxSeconds = 0});
        if (full.states < 5000 || full.verdict == Verdict::Undecided) continue;
        const SolveResult stopped = solver.Solve(deal, {.maxStates = 2'000'000, .maxSeconds = 0, .stop = &stop});
        EXPECT_EQ(stopped.verdict, Verdict::Undecided);
        EXPECT_LT(stopped.states, full.states);
        return;
    }
    FAIL() << "no deal needed a real search";
}

INSTANTIATE_TEST_SUITE_P(Variants, MidGameSolve, ::testing::ValuesIn(AllRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
