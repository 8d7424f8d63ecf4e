// A table on which some column card can never leave its place is lost at once, without
// a search. Each case is a deal whose root has moves to make: the unpruned search goes
// past it, so a pruned answer after one state can only come from the held-card proof.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestDeals.h"
#include "solver/HeldCards.h"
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

// Tables met while searching lost deals, each held, and the same table with one or two
// cards exchanged, which is not.
struct MidGameCase {
    const char* name;
    search::State held;
    search::State open;
};
void PrintTo(const MidGameCase& c, std::ostream* os) { *os << c.name; }

std::vector<MidGameCase> MidGameCases() {
    // The Ten of hearts cannot go on a black Jack: the Jack of spades would need the
    // Queen of hearts, which the Jack of clubs covers for good, as its other Queen and
    // the lower clubs lie under the Ten. Nor can the Ten go up: the Nine of hearts can
    // leave its place, but only with the Eight of clubs on it, whose other Nine and
    // lower clubs lie under the Ten too. With the Nine of diamonds in the stock
    // instead, the Eight can go on it, and the hearts can go up.
    auto lyingOnTop = [](int underEight, int inStock) {
        return Table({{0, {C(Hearts, 13)}},
                      {0, {C(Hearts, 8), C(Spades, 7), C(Diamonds, 6)}},
                      {0, {C(Spades, 12), C(Hearts, 11), C(Spades, 10), C(Hearts, 9), C(Clubs, 8), C(Diamonds, 7), C(Spades, 6), C(Diamonds, 5)}},
                      {0, {C(Spades, 13), C(Hearts, 12), C(Clubs, 11), C(Diamonds, 10), C(Spades, 9)}},
                      {0, {C(Clubs, 9)}},
                      {0, {C(Clubs, 12)}},
                      {5, {C(Clubs, 13), C(Clubs, 5), underEight, C(Diamonds, 4), C(Diamonds, 12), C(Hearts, 10)}}},
                     {2, 4, 4, 4},
                     {C(Clubs, 7), C(Diamonds, 13), C(Clubs, 6), C(Hearts, 6), C(Spades, 11), C(Diamonds, 8), C(Diamonds, 11),
                      C(Hearts, 5), C(Spades, 8), C(Clubs, 10), C(Spades, 5), C(Hearts, 7), inStock});
    };
    // The Ten of hearts lies face down under the Ten of diamonds, which cannot go up
    // before it, as the Nine of diamonds lies under the Ten of hearts; nor can the Ten
    // of hearts, with the Two of hearts under it. So they need both black Jacks at once,
    // and those both red Queens, but the Queen of diamonds lies under them. With the
    // Queen of diamonds in the stock and the Three of clubs in its place, there are
    // bases enough.
    auto twoLeaving = [](int bottom, int inStock) {
        return Table({{0, {C(Spades, 13)}},
                      {0, {C(Diamonds, 8), C(Clubs, 7), C(Hearts, 6), C(Clubs, 5), C(Hearts, 4)}},
                      {0, {C(Diamonds, 13), C(Spades, 12), C(Hearts, 11), C(Spades, 10), C(Hearts, 9), C(Spades, 8), C(Diamonds, 7)}},
                      {1, {C(Clubs, 4), C(Hearts, 7)}},
                      {2, {C(Hearts, 13), C(Clubs, 2), C(Clubs, 9)}},
                      {4, {bottom, C(Diamonds, 9), C(Hearts, 2), C(Hearts, 10), C(Diamonds, 10)}},
                      {0, {C(Hearts, 3)}}},
                     {6, 1, 1, 7},
                     {C(Clubs, 8), C(Clubs, 12), inStock, C(Spades, 11), C(Diamonds, 11), C(Hearts, 5), C(Clubs, 13),
                      C(Hearts, 8), C(Clubs, 11), C(Clubs, 10), C(Hearts, 12), C(Clubs, 6), C(Spades, 9)});
    };
    // The same want one step further: the Ten of hearts, face down, can go up only
    // after the Nine of hearts, and the Eight of clubs on that Nine never leaves it while
    // the cards under the Ten stay: the Eight's other Nine and its lower clubs lie
    // there. So the Ten leaves for a black Jack, while the Jack of clubs and the Ten of
    // diamonds above it, which cannot go up either, lie on bases too: two black Jacks
    // again, and the Queen of diamonds under the Ten. With the Nine of diamonds in the
    // stock instead, the Eight can leave.
    auto cannotGoUpYet = [](int underQueen, int inStock) {
        return Table({{0, {C(Hearts, 13)}},
                      {0, {C(Hearts, 8), C(Spades, 7), C(Diamonds, 6)}},
                      {0, {C(Spades, 12), C(Hearts, 11), C(Spades, 10), C(Hearts, 9), C(Clubs, 8), C(Diamonds, 7), C(Spades, 6), C(Diamonds, 5)}},
                      {0, {}},
                      {0, {C(Clubs, 9)}},
                      {0, {C(Clubs, 12)}},
                      {6, {C(Clubs, 13), C(Clubs, 5), underQueen, C(Diamonds, 4), C(Diamonds, 12), C(Hearts, 10), C(Clubs, 11), C(Diamonds, 10), C(Spades, 9)}}},
                     {2, 4, 4, 4},
                     {C(Spades, 13), C(Clubs, 7), C(Diamonds, 13), C(Hearts, 12), C(Clubs, 6), C(Hearts, 6), C(Spades, 11), C(Diamonds, 8),
                      C(Diamonds, 11), C(Hearts, 5), C(Spades, 8), C(Clubs, 10), C(Spades, 5), C(Hearts, 7), inStock});
    };
    const int nineOfDiamonds = C(Diamonds, 9), threeOfDiamonds = C(Diamonds, 3);
    return {
        {"ACardMustLieOnTopToGoUp", lyingOnTop(nineOfDiamonds, threeOfDiamonds), lyingOnTop(threeOfDiamonds, nineOfDiamonds)},
        {"TwoCardsLeavingAtOnceNeedTwoBases", twoLeaving(C(Diamonds, 12), C(Clubs, 3)), twoLeaving(C(Clubs, 3), C(Diamonds, 12))},
        {"ACardThatCannotGoUpWhileOthersStayNeedsABase", cannotGoUpYet(nineOfDiamonds, threeOfDiamonds),
         cannotGoUpYet(threeOfDiamonds, nineOfDiamonds)},
    };
}

class HeldCardsMidGame : public ::testing::TestWithParam<MidGameCase> {};

TEST_P(HeldCardsMidGame, HeldWithEitherTurnSizeAndFreeOnceCardsAreExchanged) {
    const MidGameCase& c = GetParam();
    EXPECT_TRUE(search::HasHeldCard(c.held, 1));
    EXPECT_TRUE(search::HasHeldCard(c.held, 3));
    EXPECT_FALSE(search::HasHeldCard(c.open, 1));
}

INSTANTIATE_TEST_SUITE_P(Tables, HeldCardsMidGame, ::testing::ValuesIn(MidGameCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// With every column cleared no card can be held, whatever the stock still holds: the
// last King waits there, and neither a card that goes up nor one laid on an empty
// column may count as a column card left behind.
TEST(HeldCardsClearedTable, NothingHeldOnceEveryColumnIsCleared) {
    const search::State s = Table({}, {13, 13, 12, 13}, {C(Clubs, 13)});
    EXPECT_FALSE(search::HasHeldCard(s, 1));
    EXPECT_FALSE(search::HasHeldCard(s, 3));
    EXPECT_FALSE(search::HasHeldCard(s, 3, 0));
}

// The places taps alone can make active: the top of the list, the active card, the
// ends of the current pass's turns and, with a pass to come, those of a pass from the
// start. Written out by hand, on a list of ten cards and on a full one.
struct TapsCase {
    int turnSize, talonSize, turned;
    bool recycleLeft;
    uint32_t places;
};

TEST(HeldCardsActiveByTaps, TheTopTheActiveCardAndEveryTurnsEnd) {
    const TapsCase cases[] = {
        {3, 10, 0, false, 1u << 2 | 1u << 5 | 1u << 8 | 1u << 9},
        {3, 10, 4, false, 1u << 3 | 1u << 6 | 1u << 9},
        {3, 10, 4, true, 1u << 2 | 1u << 3 | 1u << 5 | 1u << 6 | 1u << 8 | 1u << 9},
        {1, 10, 7, false, 1u << 6 | 1u << 7 | 1u << 8 | 1u << 9},
        {1, 10, 7, true, (1u << 10) - 1},
        {3, 0, 0, true, 0},
        {3, 24, 24, true, 1u << 2 | 1u << 5 | 1u << 8 | 1u << 11 | 1u << 14 | 1u << 17 | 1u << 20 | 1u << 23},
        {3, 24, 23, false, 1u << 22 | 1u << 23},
    };
    for (const TapsCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "turn " << c.turnSize << ", " << c.turned << " of " << c.talonSize
                                          << (c.recycleLeft ? " turned, a pass to come" : " turned"));
        search::State s;
        s.talonSize = static_cast<uint8_t>(c.talonSize);
        s.turned = static_cast<uint8_t>(c.turned);
        EXPECT_EQ(search::ActiveByTaps(s, c.turnSize, c.recycleLeft), c.places);
    }
}

}  // namespace

// The Six of spades lies on the Five it needs to go up and waits for a red Seven; the
// Seven of diamonds, and the Seven of hearts when it is not under the Six, lie in the
// waste or the stock with the Nine of clubs, which can neither go up (the Eight of
// clubs lies under the Six) nor find a red Ten (both under it too).
// Everything else goes up once the Six has left. Within three passes, once the last
// pass has begun, the waste opens only from its top and the stock only in its order;
// a card still in the stock can still be turned. With three cards turned, the cards
// taken out below a place move it back in the triples of the passes to come, one
// step each.
struct PassCase {
    const char* name;
    int turnSize;
    std::vector<int> talon;  // stock and waste in list order, taken from the columns
    int turned, flips;
    bool held;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

search::State WaitingForASeven(const PassCase& c) {
    std::vector<std::pair<int, std::vector<int>>> columns = {
        {5, {C(Diamonds, 10), C(Hearts, 10), C(Clubs, 8), C(Spades, 5), C(Hearts, 7), C(Spades, 6)}},
        {0, {C(Spades, 8)}},
        {0, {C(Diamonds, 13), C(Diamonds, 12), C(Diamonds, 11), C(Diamonds, 9), C(Diamonds, 8)}},
        {0, {C(Hearts, 13), C(Hearts, 12), C(Hearts, 11), C(Hearts, 9), C(Hearts, 8)}},
        {0, {C(Clubs, 13), C(Clubs, 12), C(Clubs, 11), C(Clubs, 10)}},
        {0, {C(Spades, 13), C(Spades, 12), C(Spades, 11), C(Spades, 10), C(Spades, 9), C(Spades, 7)}}};
    for (auto& column : columns)
        std::erase_if(column.second, [&](int card) { return std::find(c.talon.begin(), c.talon.end(), card) != c.talon.end(); });
    columns[0].first = static_cast<int>(columns[0].second.size()) - 1;
    search::State s = Table(columns, {6, 6, 7, 4}, c.talon);
    s.turned = static_cast<uint8_t>(c.turned);
    s.flips = static_cast<uint8_t>(c.flips);
    return s;
}

class HeldCardsInTheStock : public ::testing::TestWithParam<PassCase> {};

TEST_P(HeldCardsInTheStock, ReachOnlyTheCardsThePassesLeftCanTurn) {
    const PassCase& c = GetParam();
    const search::State s = WaitingForASeven(c);
    EXPECT_EQ(search::HasHeldCard(s, c.turnSize, search::PassesToCome(s, true)), c.held);
    EXPECT_FALSE(search::HasHeldCard(s, 1)) << "with one card turned and unlimited passes every card comes round again";
}

const int sevenOfDiamonds = C(Diamonds, 7), sevenOfHearts = C(Hearts, 7), nineOfClubs = C(Clubs, 9);
const int sevenOfSpades = C(Spades, 7), tenOfClubs = C(Clubs, 10);
INSTANTIATE_TEST_SUITE_P(
    Tables, HeldCardsInTheStock,
    ::testing::Values(PassCase{"SevensUnderTheNineAfterTheLastPass", 1, {sevenOfDiamonds, sevenOfHearts, nineOfClubs}, 3, 3, true},
                      PassCase{"SevensUnderTheNineInTheLastPass", 1, {sevenOfDiamonds, sevenOfHearts, nineOfClubs, tenOfClubs}, 3, 2, true},
                      PassCase{"SevensUnderTheNineWithAPassLeft", 1, {sevenOfDiamonds, sevenOfHearts, nineOfClubs}, 3, 2, false},
                      // In the second pass: the third one turns them again.
                      PassCase{"SevensUnderTheNineBeforeThePassToCome", 1, {sevenOfDiamonds, sevenOfHearts, nineOfClubs, tenOfClubs}, 3, 1, false},
                      PassCase{"SevensStillInTheStock", 1, {nineOfClubs, sevenOfDiamonds, sevenOfHearts}, 1, 2, false},
                      // The Seven of spades can go on the Eight of diamonds, which moves
                      // the Seven of diamonds to the start, where no triple ends.
                      PassCase{"ThreeTurnedOneCardTakenOutBelow", 3, {sevenOfSpades, sevenOfDiamonds, nineOfClubs}, 1, 0, true},
                      PassCase{"ThreeTurnedSevenLast", 3, {sevenOfSpades, nineOfClubs, sevenOfDiamonds}, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Once no pass is left the waste opens only from its top. The red Nines must leave it
// before the cards under them, and cannot go up while the red Twos stay there, so both
// lie on black Tens at once; the Ten of clubs lies under them in the waste, which
// leaves the Ten of spades for two. Laid one after the other on that Ten, as the
// fixed point lets them, they look free. With the Ten of clubs on a column instead
// there are bases enough, and everything goes up. The columns are the other cards of
// each suit, highest at the bottom, face down under their top card.
search::State NinesOverTheirTwos(bool tenOfClubsInTheWaste, int turned, int flips) {
    auto downTo = [](int suit, int lowest) {
        std::vector<int> cards;
        for (int rank = 13; rank >= lowest; --rank)
            if (rank != 9 || suit == Clubs || suit == Spades) cards.push_back(C(suit, rank));
        return std::pair(static_cast<int>(cards.size()) - 1, cards);
    };
    std::vector<int> waste = {C(Hearts, 2), C(Diamonds, 2), C(Hearts, 9), C(Diamonds, 9)};
    if (tenOfClubsInTheWaste) waste.insert(waste.begin() + 2, C(Clubs, 10));
    search::State s = Table({downTo(Hearts, 3), downTo(Diamonds, 3), downTo(Clubs, tenOfClubsInTheWaste ? 11 : 10), downTo(Spades, 10)},
                            {1, 1, 9, 9}, waste);
    s.turned = static_cast<uint8_t>(turned < 0 ? s.talonSize : turned);
    s.flips = static_cast<uint8_t>(flips);
    return s;
}

TEST(HeldCardsInTheWaste, CardsThatMustLeaveTheWasteAtOnceNeedBasesEnough) {
    for (int turnSize : {1, 3}) {
        SCOPED_TRACE(turnSize);
        auto held = [&](const search::State& s) { return search::HasHeldCard(s, turnSize, search::PassesToCome(s, true)); };
        const search::State closed = NinesOverTheirTwos(true, -1, 3);
        EXPECT_TRUE(held(closed));
        EXPECT_FALSE(held(NinesOverTheirTwos(false, -1, 3)));
        EXPECT_FALSE(search::HasHeldCard(closed, turnSize)) << "with unlimited passes the waste comes round again";
        // A pass to come turns the waste over: the Nine of diamonds waits on the Ten of
        // spades while the Two of diamonds goes up, and goes up after it.
        EXPECT_FALSE(held(NinesOverTheirTwos(true, -1, 2)));
        // In the last pass with the Nine of diamonds still to turn, it need not leave
        // before the cards under it: the Nine of hearts takes the Ten of spades alone.
        EXPECT_FALSE(held(NinesOverTheirTwos(true, 4, 2)));
    }
}
