// A table on which some column card can never leave its place is lost at once, without
// a search. Each case is a deal whose root has moves to make: the unpruned search goes
// past it, so a pruned answer after one state can only come from the held-card proof.
#include <gtest/gtest.h>

#include "TestDeals.h"
#include "solver/Solver.h"

using namespace solver;
using namespace solver::testing;

namespace {

struct HeldCase {
    const char* name;
    Deal deal;
    bool held;
};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

std::vector<HeldCase> Cases() {
    return {
        // Five of spades on both red sixes and on the four of spades.
        {"OnItsBasesAndItsLowerCard",
         DealStartingWith({{}, {}, {}, {}, {}, {}, {C(Hearts, 6), C(Diamonds, 6), C(Spades, 4), C(Spades, 5)}}), true},
        {"OneBaseInTheStock",
         DealStartingWith({{}, {}, {}, {}, {}, {}, {C(Hearts, 6), C(Clubs, 9), C(Spades, 4), C(Spades, 5)}}, {C(Diamonds, 6)}),
         false},
        // The black fives each lie on a lower card of their suit and on the base the
        // other one needs: neither can move first.
        {"TwoColumnsHoldingEachOther",
         DealStartingWith({{}, {}, {}, {}, {}, {C(Hearts, 6), C(Spades, 4), C(Clubs, 5)},
                           {C(Diamonds, 6), C(Clubs, 4), C(Spades, 5)}}),
         true},
        {"OneOfThemFreeToGoUp",
         DealStartingWith({{}, {}, {}, {}, {}, {C(Hearts, 6), C(Clubs, 9), C(Clubs, 5)},
                           {C(Diamonds, 6), C(Clubs, 4), C(Spades, 5)}},
                          {C(Spades, 4)}),
         false},
    };
}

class HeldCards : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldCards, LostAtTheRootExactlyWhenACardIsHeld) {
    const HeldCase& c = GetParam();
    ASSERT_TRUE(IsPermutation(c.deal));
    const GameRules rules{GameType::OneOnOne, false};
    SolveResult unpruned = Solve(c.deal, rules, {.maxStates = 1000, .maxSeconds = 0, .pruning = false});
    ASSERT_GT(unpruned.states, 1u) << "the root must have moves for the case to show anything";
    SolveResult pruned = Solve(c.deal, rules, {.maxStates = 1000, .maxSeconds = 0});
    if (c.held) {
        EXPECT_EQ(pruned.verdict, Verdict::NotWinnable);
        EXPECT_EQ(pruned.states, 1u);
    } else {
        EXPECT_GT(pruned.states, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, HeldCards, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
