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

// Low cards on top of the given ones go up as soon as the game starts, so the cards
// under them decide.
std::vector<HeldCase> Cases() {
    const int twos[] = {C(Clubs, 2), C(Diamonds, 2), C(Hearts, 2)};
    return {
        // Five of spades on both red sixes and on the four of spades.
        {"OnItsBasesAndItsLowerCard",
         DealStartingWith({{}, {}, {}, {}, {}, {},
                           {C(Hearts, 6), C(Diamonds, 6), C(Spades, 4), C(Spades, 5), twos[0], twos[1], twos[2]}}),
         true},
        {"OneBaseInTheStock",
         DealStartingWith({{}, {}, {}, {}, {}, {},
                           {C(Hearts, 6), C(Clubs, 9), C(Spades, 4), C(Spades, 5), twos[0], twos[1], twos[2]}},
                          {C(Diamonds, 6)}),
         false},
        // The black fives each lie on a lower card of their suit and on the base the
        // other one needs: neither can move first.
        {"TwoColumnsHoldingEachOther",
         DealStartingWith({{}, {}, {}, {}, {},
                           {C(Hearts, 6), C(Spades, 4), C(Clubs, 5), C(Diamonds, 3), C(Hearts, 2), C(Diamonds, 2)},
                           {C(Diamonds, 6), C(Clubs, 4), C(Spades, 5), C(Spades, 3), C(Hearts, 3), C(Spades, 2), C(Clubs, 2)}}),
         true},
        {"OneOfThemFreeToGoUp",
         DealStartingWith({{}, {}, {}, {}, {},
                           {C(Hearts, 6), C(Clubs, 9), C(Clubs, 5), C(Diamonds, 3), C(Hearts, 2), C(Diamonds, 2)},
                           {C(Diamonds, 6), C(Clubs, 4), C(Spades, 5), C(Spades, 3), C(Hearts, 3), C(Spades, 2), C(Clubs, 2)}},
                          {C(Spades, 4)}),
         false},
        // The Queen of diamonds has to leave before the Queen of hearts under it, and
        // its only way out until then is the King of clubs: the King of spades and the
        // Three of diamonds lie under the Queen of hearts. It then covers that King
        // until the Queen of hearts has gone, which needs one of the two Kings.
        {"TwinCoveringTheOnlyBase",
         DealStartingWith({{}, {}, {}, {}, {}, {},
                           {C(Diamonds, 3), C(Spades, 13), C(Hearts, 6), C(Hearts, 12), C(Clubs, 1), C(Diamonds, 12), C(Clubs, 13)}}),
         true},
        {"TwinFreeToGoUp",
         DealStartingWith({{}, {}, {}, {}, {}, {},
                           {C(Clubs, 9), C(Spades, 13), C(Hearts, 6), C(Hearts, 12), C(Clubs, 1), C(Diamonds, 12), C(Clubs, 13)}}),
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
