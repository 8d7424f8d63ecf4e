// Grading: the simulated players must reflect how plain a deal is, and the levels
// must come out in order of the reference player's wins with the documented ties.
#include <gtest/gtest.h>

#include "TestDeals.h"
#include "solver/Grading.h"
#include "solver/Player.h"
#include "solver/Random.h"

using namespace solver;
using namespace solver::testing;

namespace {

// Checks win rates from simulated play, then the sorting of graded deals into levels. Playouts are
// random but driven by a seed, so rates can be compared exactly between runs. The level tests need
// no player: they take grades written by hand or drawn at random and look at the pool indices that
// come back.
TEST(SimulatedPlayers, WinThePlainDealAndNeverTheFrozenOne) {
    for (PlayerKind kind : {PlayerKind::Reference, PlayerKind::Strong}) {
        for (GameType type : {GameType::OneOnOne, GameType::ThreeOnThree}) {
            GameRules rules{type, false};
            int turn = rules.TurnSize();
            EXPECT_GT(WinRate(StraightUpDeal(turn), rules, kind, 50, 1), 0.5) << int(kind) << " " << turn;
            EXPECT_EQ(WinRate(FrozenDeal(), rules, kind, 20, 1), 0.0) << int(kind) << " " << turn;
        }
    }
}

TEST(SimulatedPlayers, AreReproducibleFromTheSeedAndVaryWithIt) {
    GameRules rules{GameType::OneOnOne, false};
    bool someDiffer = false;
    for (uint64_t i = 0; i < 20; ++i) {
        Deal deal = RandomDeal(SubSeed(11, i));
        double a = WinRate(deal, rules, PlayerKind::Reference, 40, 5);
        EXPECT_EQ(a, WinRate(deal, rules, PlayerKind::Reference, 40, 5));
        // A rate strictly between 0 and 1 means that playouts of one deal under one seed ended
        // differently.
        someDiffer |= a > 0 && a < 1;
    }
    EXPECT_TRUE(someDiffer) << "the playouts never differ from each other";
}

TEST(SimulatedPlayers, TheCarefulPlayerWinsMoreOftenOverall) {
    GameRules rules{GameType::OneOnOne, false};
    double reference = 0, strong = 0;
    for (uint64_t i = 0; i < 40; ++i) {
        Deal deal = RandomDeal(SubSeed(12, i));
        // Both players get the same deals and seeds, and only the sums are compared, as a single
        // deal may go the other way.
        reference += WinRate(deal, rules, PlayerKind::Reference, 30, i);
        strong += WinRate(deal, rules, PlayerKind::Strong, 30, i);
    }
    EXPECT_GT(strong, reference);
}

TEST(Levels, FollowTheReferenceWinRateThenTheTieBreaks) {
    // Six deals, two levels of three: order by reference rate, then careful-player
    // rate, then solver effort, then draw number.
    std::vector<DealGrade> pool = {
        {0.0, 0.2, 500, 0}, {0.9, 0.9, 10, 1}, {0.0, 0.2, 100, 2},
        {0.0, 0.0, 1, 3},   {0.5, 0.1, 10, 4}, {0.0, 0.2, 100, 5},
    };
    auto levels = AssignLevels(pool, 2, 3);
    ASSERT_EQ(levels.size(), 2u);
    // Deals 1 and 4 lead by reference rate. Deals 2, 5 and 0 tie on both rates, so effort 100 goes
    // before 500, and draw number 2 before 5.
    EXPECT_EQ(levels[0], (std::vector<size_t>{1, 4, 2}));
    EXPECT_EQ(levels[1], (std::vector<size_t>{5, 0, 3}));
}

TEST(Levels, MeanReferenceRateNeverRisesFromOneLevelToTheNext) {
    std::vector<DealGrade> pool;
    Random r(4);
    // About a fifth of the reference rates are exactly 0, so ties run across level borders.
    for (uint64_t i = 0; i < 18 * 20; ++i)
        pool.push_back({r.Below(5) == 0 ? 0.0 : r.Unit(), r.Unit(), r.Next() % 1000, i});
    auto levels = AssignLevels(pool, 18, 20);
    // Higher than a rate can be, so the first level passes.
    double previous = 2;
    for (const auto& level : levels) {
        ASSERT_EQ(level.size(), 20u);
        double mean = 0;
        for (size_t k : level) mean += pool[k].referenceWinRate;
        mean /= level.size();
        EXPECT_LE(mean, previous);
        previous = mean;
    }
}

}  // namespace
