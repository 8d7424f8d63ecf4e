// The plain game model is the yardstick every solution is replayed against, so its
// stock, column and foundation rules are checked here case by case.
#include <gtest/gtest.h>

#include "TestDeals.h"
#include "solver/GameModel.h"
#include "solver/Random.h"

using namespace solver;
using namespace solver::testing;

namespace {

// Plays hand-made deals on the plain game model and checks its state along the way. In the
// identity deal a card's index equals its place in the deal, so card numbers can be read as
// positions; other tests use a deal whose stock gives up the diamonds in order. Taps move a cursor
// through the stock, the card turned last is the active one, and moves take it or column cards to
// other slots. The last tests replay written solutions and convert slot names.
Deal Identity() {
    Deal d;
    for (int i = 0; i < CardCount; ++i) d[i] = static_cast<uint8_t>(i);
    return d;
}

// The stock takes deal positions 0 to 23, and the columns follow one after the other, each from
// the bottom up. Column c begins at 24 + c(c+1)/2, so column 6 begins at 45 and its head is 51.
TEST(GameModelDeal, StockAndColumnsFollowTheDealOrder) {
    GameModel g(Identity(), {});
    EXPECT_EQ(g.StockListSize(), 24);
    EXPECT_EQ(g.StockCard(0), 0);
    EXPECT_EQ(g.ActiveCard(), -1);
    for (int c = 0; c < ColumnCount; ++c) {
        EXPECT_EQ(g.ColumnSize(c), c + 1);
        EXPECT_EQ(g.FaceDownCount(c), c);
    }
    EXPECT_EQ(g.ColumnHead(0), 24);
    EXPECT_EQ(g.ColumnCard(1, 0), 25);
    EXPECT_EQ(g.ColumnHead(1), 26);
    EXPECT_EQ(g.ColumnCard(6, 0), 45);
    EXPECT_EQ(g.ColumnHead(6), 51);
}

struct TapCase {
    const char* name;
    GameType type;
    bool threePasses;
    int taps;
    int expectedCursor;  // -1: every card turned
    // -1 when no card is active, as right after a recycle.
    int expectedActivePosition;
    // Goes up when the last stock card is turned, not at the recycle: turning one card a tap, it
    // is 1 after 24 taps and still 1 after the 25th.
    int expectedFlips;
    bool canTapAfter;
};

class GameModelStock : public ::testing::TestWithParam<TapCase> {};

TEST_P(GameModelStock, TapsMoveTheCursorAndCountPasses) {
    const TapCase& t = GetParam();
    GameModel g(Identity(), {t.type, t.threePasses});
    // Tap returns the number of cards turned and 0 for a recycle, so 0 has to pass here.
    for (int i = 0; i < t.taps; ++i) ASSERT_GE(g.Tap(), 0) << "tap " << i;
    EXPECT_EQ(g.Cursor(), t.expectedCursor);
    EXPECT_EQ(g.ActiveCard(), t.expectedActivePosition);  // identity deal: card index == position
    EXPECT_EQ(g.Flips(), t.expectedFlips);
    EXPECT_EQ(g.CanTap(), t.canTapAfter);
}

// Turning three, a pass over 24 cards takes eight taps and the ninth recycles. Three passes are
// therefore 8 * 3 taps plus two recycles, 26 in all; after them the pass limit alone decides
// whether another tap is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameModelStock,
    ::testing::Values(TapCase{"OneCardFirstTap", GameType::OneOnOne, false, 1, 1, 0, 0, true},
                      TapCase{"OneCardLastCardEndsPass", GameType::OneOnOne, false, 24, -1, 23, 1, true},
                      TapCase{"OneCardRecycle", GameType::OneOnOne, false, 25, 0, -1, 1, true},
                      TapCase{"FanOfThreeStillTurnsOne", GameType::OneOnThree, false, 2, 2, 1, 0, true},
                      TapCase{"ThreeCardsFirstTap", GameType::ThreeOnThree, false, 1, 3, 2, 0, true},
                      TapCase{"ThreeCardsEighthTapEndsPass", GameType::ThreeOnThree, false, 8, -1, 23, 1, true},
                      TapCase{"ThreeCardsNinthTapRecycles", GameType::ThreeOnThree, false, 9, 0, -1, 1, true},
                      TapCase{"ThreePassesStopAfterThird", GameType::ThreeOnThree, true, 8 * 3 + 2, -1, 23, 3, false},
                      TapCase{"UnlimitedGoesOnAfterThird", GameType::ThreeOnThree, false, 8 * 3 + 2, -1, 23, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameModelStock, AfterAWasteCardIsPlayedTheLastTapTurnsWhatIsLeft) {
    Deal d = Identity();
    std::swap(d[2], d[12]);  // the Ace of diamonds becomes the first active card
    GameModel g(d, {GameType::ThreeOnThree, false});
    ASSERT_EQ(g.Tap(), 3);
    ASSERT_EQ(g.ActiveCard(), C(Diamonds, 1));
    ASSERT_TRUE(g.MoveCards(DeckSlot, 1, FoundationSlot(0)));
    EXPECT_EQ(g.Cursor(), 2);
    EXPECT_EQ(g.ActiveCard(), d[1]) << "the card turned before it is active again";
    // Seven taps of three take the cursor from 2 to 23, the end of the shortened stock. The next
    // pass starts at 0, so 23 cards leave two for its eighth tap.
    for (int i = 0; i < 7; ++i) ASSERT_EQ(g.Tap(), 3);
    ASSERT_EQ(g.Cursor(), -1);
    ASSERT_EQ(g.Tap(), 0) << "recycle, order kept";
    EXPECT_EQ(g.StockCard(0), d[0]);
    for (int i = 0; i < 7; ++i) ASSERT_EQ(g.Tap(), 3);
    EXPECT_EQ(g.Tap(), 2) << "23 cards: the eighth tap turns the last two";
    EXPECT_EQ(g.Cursor(), -1);
    EXPECT_EQ(g.Flips(), 2);
}

TEST(GameModelStock, PlayingTheActiveCardBringsBackThePreviousOne) {
    // Turn one from a stock that starts Three, Two, Ace of diamonds.
    GameModel g(StraightUpDeal(3), {GameType::OneOnOne, false});
    for (int i = 0; i < 3; ++i) ASSERT_EQ(g.Tap(), 1);
    for (int rank = 1; rank <= 3; ++rank) {
        EXPECT_EQ(g.ActiveCard(), C(Diamonds, rank));
        // A played card leaves the stock list and the cursor falls by one: 3, 2, 1, and 0 after
        // the loop.
        EXPECT_EQ(g.Cursor(), 4 - rank);
        ASSERT_TRUE(g.MoveCards(DeckSlot, 1, FoundationSlot(0)));
    }
    EXPECT_EQ(g.ActiveCard(), -1);
    EXPECT_EQ(g.Cursor(), 0);
    EXPECT_EQ(g.StockListSize(), 21);
    EXPECT_EQ(g.FoundationHead(0), C(Diamonds, 3));
}

TEST(GameModelRules, ColumnAndFoundationAcceptance) {
    Deal d = StraightUpDeal(1);
    GameModel g(d, {});
    // Column 0 holds the King of diamonds alone.
    struct Case {
        int card;
        bool onKingOfDiamonds;
    } cases[] = {{C(Clubs, 12), true}, {C(Spades, 12), true}, {C(Hearts, 12), false}, {C(Clubs, 11), false}};
    for (const Case& c : cases)
        EXPECT_EQ(g.ColumnAccepts(0, c.card), c.onKingOfDiamonds) << CardName(c.card);
    EXPECT_TRUE(FitsOnColumnCard(C(Hearts, 1), C(Spades, 2))) << "a red Ace goes on a black Two";
    // The colours alternate here, so only the rank refuses the move: the Ace counts as 1 and does
    // not wrap round to the King.
    EXPECT_FALSE(FitsOnColumnCard(C(Spades, 13), C(Hearts, 1))) << "a King never goes on an Ace";
    EXPECT_TRUE(FitsOnColumnCard(C(Clubs, 9), C(Diamonds, 10)));
    EXPECT_FALSE(FitsOnColumnCard(C(Clubs, 9), C(Spades, 10)));
    EXPECT_FALSE(FitsOnColumnCard(C(Clubs, 9), C(Hearts, 11)));
    EXPECT_TRUE(g.FoundationAccepts(0, C(Hearts, 1)));
    EXPECT_FALSE(g.FoundationAccepts(0, C(Hearts, 2)));
}

TEST(GameModelRules, EmptyColumnTakesOnlyAKingAndUncoveredCardsTurnUp) {
    Deal d = StraightUpDeal(1);
    GameModel g(d, {});
    // Put the diamonds up from the stock, then the King of diamonds empties column 0.
    for (int rank = 1; rank <= 12; ++rank) {
        ASSERT_EQ(g.Tap(), 1);
        ASSERT_TRUE(g.MoveCards(DeckSlot, 1, FoundationSlot(0))) << rank;
    }
    ASSERT_TRUE(g.MoveCards(0, 1, FoundationSlot(0)));
    EXPECT_EQ(g.ColumnSize(0), 0);
    EXPECT_FALSE(g.ColumnAccepts(0, C(Hearts, 12)));
    EXPECT_TRUE(g.ColumnAccepts(0, C(Hearts, 13)));
    // Column 1: the King of hearts on the Ace of clubs; moving the King uncovers the Ace.
    ASSERT_EQ(g.FaceDownCount(1), 1);
    // Column 0 is empty now, which is what lets the King move there. The card it leaves has to
    // turn up within the same move, without a step of its own.
    ASSERT_TRUE(g.MoveCards(1, 1, 0));
    EXPECT_EQ(g.FaceDownCount(1), 0);
    EXPECT_EQ(g.ColumnHead(1), C(Clubs, 1));
    EXPECT_FALSE(g.MoveCards(FoundationSlot(0), 1, 0)) << "the King of diamonds cannot go on a King";
}

TEST(GameModelReplay, ReportsTheFirstIllegalStep) {
    Deal d = StraightUpDeal(1);
    Solution bad = {
        {MoveKind::StockTap, DeckSlotName, DeckSlotName, 1, -1},
        {MoveKind::Move, DeckSlotName, "FreeSlot_0", 1, C(Diamonds, 1)},
        {MoveKind::Move, "Stack_0", "FreeSlot_0", 1, C(Diamonds, 13)},  // the King before the Two
    };
    ReplayResult r = Replay(d, {}, bad);
    EXPECT_FALSE(r.won);
    // Steps count from 0: the tap and the Ace pass, and the King on the Ace is step 2.
    EXPECT_EQ(r.failedStep, 2u);
    Solution wrongCount = {{MoveKind::StockTap, DeckSlotName, DeckSlotName, 3, -1}};
    EXPECT_EQ(Replay(d, {}, wrongCount).failedStep, 0u) << "a tap that claims the wrong number of cards";
    // The same move passed above with the Ace of diamonds, so the refusal comes from the card
    // named in the step, not from the slots.
    Solution wrongCard = {{MoveKind::StockTap, DeckSlotName, DeckSlotName, 1, -1},
                          {MoveKind::Move, DeckSlotName, "FreeSlot_0", 1, C(Hearts, 1)}};
    EXPECT_FALSE(Replay(d, {}, wrongCard).error.empty());
    Solution unknownSlot = {{MoveKind::Move, "Stack_9", "FreeSlot_0", 1, -1}};
    EXPECT_FALSE(Replay(d, {}, unknownSlot).error.empty());
}

TEST(GameModelSlots, NamesRoundTrip) {
    for (int slot = 0; slot <= DeckSlot; ++slot) EXPECT_EQ(ParseSlotName(SlotName(slot)), slot) << SlotName(slot);
    EXPECT_EQ(SlotName(0), "Stack_0");
    EXPECT_EQ(SlotName(FoundationSlot(3)), "FreeSlot_3");
    EXPECT_EQ(SlotName(DeckSlot), "KlondikeDeck");
    // Stack_7 and FreeSlot_4 are one past the last valid number. Stack_10 would pass for Stack_1
    // if just one digit were read.
    for (const char* bad : {"Stack_7", "FreeSlot_4", "Stack_", "stack_0", "Stack_10", ""})
        EXPECT_FALSE(ParseSlotName(bad).has_value()) << bad;
}

}  // namespace
