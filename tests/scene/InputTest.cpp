// Card input: where a dragged group lands, where a tapped card goes, and when it shakes.
#include "scene/TableFixture.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "theme/ThemeManager.h"

using namespace klondike;
using namespace klondike::testing;

// Feeds presses, drags and taps to cards and checks where they land. Every test starts from an
// empty table with play switched on, then fills the piles it needs; the last argument of a column
// fill is the number of face-down cards at its bottom. A drop is judged by overlap with a slot or
// its head card, a tap by the current hint and then by the slots that accept the card. A refused
// card shakes or returns to its place.
struct InputTest : TouchTable {
    void SetUp() override {
        StartGame();
        SetUpTouch();
        ClearTable();
        Controller().IsGamePlayable = true;
    }
    // Counts plays of sound 7 since the sounds were last cleared, so tests clear them first and
    // then compare running totals.
    int Shakes() {
        int n = 0;
        for (const auto& s : SoundsPlayed()) n += s.id == 7 ? 1 : 0;
        return n;
    }
};

TEST_F(InputTest, RunDroppedOnAnEmptyColumnsPlaceMovesThere) {
    FillColumn(0, {Ix(D, 5), Ix(S, King), Ix(H, Queen)}, 1);
    DragTo(C_(Ix(S, King)), Column(4)->Position());
    EXPECT_EQ(Column(4)->Cards(), (std::vector<Card*>{C_(Ix(S, King)), C_(Ix(H, Queen))}));
    EXPECT_TRUE(C_(Ix(D, 5))->IsUp);
    EXPECT_EQ(Controller().Score(), 5);
    // The move and the turning of the uncovered seven share one history entry, so a single undo
    // step stands for both.
    EXPECT_EQ(Controller().History().size(), 1u);
}

TEST_F(InputTest, DropTouchingOnlyTheHeadCardCounts) {
    FillColumn(2, {Ix(D, 2), Ix(D, 3), Ix(D, 4), Ix(D, 5), Ix(D, 6), Ix(D, 7), Ix(D, 8), Ix(D, 9), Ix(D, 10), Ix(H, Ten)}, 9);
    FillColumn(5, {Ix(S, Nine)}, 0);
    const engine::Vec3 head = Column(2)->Head()->Object().Position();
    // Guards the premise: ten cards hang so far down that a card over the head no longer meets the
    // column's own place. If the spacing changed, the test would otherwise pass without trying the
    // head card.
    ASSERT_FALSE(Column(2)->IsRectOverlapsSlot(engine::Rect::FromCenter(head.XY(), ThemeManager::CardSize())));
    DragTo(C_(Ix(S, Nine)), head + engine::Vec3{0.1f, -0.2f, 0});
    EXPECT_EQ(Column(2)->Head(), C_(Ix(S, Nine)));
}

TEST_F(InputTest, TwoAcceptingColumnsTakeTheLowerIndexAndColumnsComeBeforeFoundations) {
    FillColumn(1, {Ix(S, Two)}, 0);
    FillColumn(2, {Ix(C, Two)}, 0);
    FillColumn(6, {Ix(D, 4), Ix(H, Ace)}, 1);
    // Between the two columns and over the first foundation too.
    const engine::Vec3 between = (Column(1)->Position() + Column(2)->Position()) / 2;
    // Confirms that the dragged card meets the second column too, so landing on column 1 is a
    // choice and not the one option.
    ASSERT_TRUE(Column(2)->IsRectOverlapsSlot(engine::Rect::FromCenter(between.XY(), ThemeManager::CardSize())));
    DragTo(C_(Ix(H, Ace)), between);
    EXPECT_EQ(Column(1)->Head(), C_(Ix(H, Ace)));

    FillColumn(0, {Ix(C, Two)}, 0);
    Card* ace = C_(Ix(D, Ace));
    FillColumn(3, {Ix(D, 4), Ix(D, Ace)}, 1);
    DragTo(ace, (Column(0)->Position() + Foundation(0)->Position()) / 2);
    EXPECT_EQ(Column(0)->Head(), ace);
}

// The ace of clubs alone would be accepted by an empty foundation. The seven of hearts lying on it
// makes the group two cards, and that is what gets it refused.
TEST_F(InputTest, TwoCardGroupOnAFoundationIsRefusedAndGoesBack) {
    FillColumn(3, {Ix(D, 4), Ix(C, Ace), Ix(H, 5)}, 1);
    ClearSounds();
    DragTo(C_(Ix(C, Ace)), Foundation(1)->Position());
    EXPECT_EQ(Foundation(1)->Size(), 0);
    EXPECT_EQ(Column(3)->Size(), 3);
    EXPECT_EQ(SoundsPlayed().back().id, 5);  // the return to place
    EXPECT_EQ(C_(Ix(C, Ace))->Object().Position(), Column(3)->CardPosition(1));
}

TEST_F(InputTest, TappedWasteAceGoesToTheFirstEmptyFoundation) {
    FillFoundation(0, {Ix(S, Ace)});
    FillStock({Ix(H, Ace)});
    Controller().ProcessDeckClick();
    Tap(C_(Ix(H, Ace)));
    EXPECT_EQ(Foundation(1)->Head(), C_(Ix(H, Ace)));
    EXPECT_EQ(Controller().Score(), 10);
}

TEST_F(InputTest, TapFollowsTheHintBeforeTheFoundations) {
    FillColumn(0, {Ix(D, 4), Ix(H, Ace)}, 1);
    FillColumn(1, {Ix(S, Two)}, 0);
    // Makes the hint engine search now. Its first find is the move between columns, ace of hearts
    // onto two of spades, although an empty foundation would take the ace as well.
    Controller().CheckGame();
    ASSERT_EQ(Controller().HintManager().CurrentHint()->To(), Column(1));
    Tap(C_(Ix(H, Ace)));
    EXPECT_EQ(Column(1)->Head(), C_(Ix(H, Ace)));
    EXPECT_EQ(Foundation(0)->Size(), 0);
}

// The hint search does not offer this move, so the tap has to find the empty column by itself.
TEST_F(InputTest, BottomKingTappedGoesToTheFirstEmptyColumn) {
    FillColumn(0, {Ix(H, 5)}, 0);
    FillColumn(2, {Ix(S, King)}, 0);
    Tap(C_(Ix(S, King)));
    EXPECT_EQ(Column(1)->Head(), C_(Ix(S, King)));
}

TEST_F(InputTest, TapThatFitsNowhereShakesAndWithTapMovesOffEveryTapShakes) {
    FillColumn(0, {Ix(H, 5)}, 0);
    FillColumn(1, {Ix(C, Ace)}, 0);
    ClearSounds();
    Tap(C_(Ix(H, 5)));
    EXPECT_EQ(Shakes(), 1);
    EXPECT_TRUE(C_(Ix(H, 5))->InAnimation());
    C_(Ix(H, 5))->StopShake();
    // The ace could go to a foundation, so its shake comes from the setting and not from a lack of
    // moves.
    table.settings->Data.TapMoveEnabled = false;
    Tap(C_(Ix(C, Ace)));
    EXPECT_EQ(Shakes(), 2);
    EXPECT_EQ(Column(1)->Head(), C_(Ix(C, Ace)));
}

TEST_F(InputTest, ShortDragCountsAsATap) {
    FillColumn(1, {Ix(C, Ace)}, 0);
    Card* ace = C_(Ix(C, Ace));
    // Half the threshold distance keeps the movement within what still counts as a tap.
    const float nudge = CardAnimationSettings::ShakeDistanceThres() * 0.5f;
    DragTo(ace, ace->Object().Position() + engine::Vec3{nudge, 0, 0});
    EXPECT_EQ(Foundation(0)->Head(), ace);
}

TEST_F(InputTest, PausingDuringADragEndsItAsAnInvalidMove) {
    FillColumn(1, {Ix(C, Ace)}, 0);
    FillColumn(2, {Ix(H, 7)}, 0);
    Press(C_(Ix(H, 7)));
    ASSERT_TRUE(Controller().IsCardsPressed());
    // The pause ends the press itself, so no card is left hanging from a pointer while the game
    // stands still.
    Controller().PauseGame();
    EXPECT_FALSE(Controller().IsCardsPressed());
    EXPECT_TRUE(Controller().IsGamePaused);
    // The release that follows is ignored.
    C_(Ix(H, 7))->OnPointerUp({});
    EXPECT_EQ(Column(2)->Head(), C_(Ix(H, 7)));
}

TEST_F(InputTest, FaceDownCardsCannotBePickedUp) {
    FillColumn(0, {Ix(D, 4), Ix(H, 7)}, 1);
    Press(C_(Ix(D, 4)));
    EXPECT_FALSE(Controller().IsCardsPressed());
    // Value indices start at Two = 0, so index 4 is a six.
    EXPECT_EQ(table.messages->Lines().back(), "Click on card prohibited: Six of diamonds");
}
