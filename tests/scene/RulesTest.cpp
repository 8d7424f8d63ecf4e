// The building rules of columns and foundations, and how both lay out their cards.
#include "scene/TableFixture.h"
#include "table/Card.h"
#include "theme/ThemeManager.h"

using namespace klondike;
using namespace klondike::testing;

// Starts a normal game and then empties the table, so each test lays out only the cards its rule
// needs. The last argument the tests give FillColumn is the number of cards, counted from the
// bottom, that lie face down.
struct RulesTest : ArrangedTable {
    void SetUp() override {
        StartGame();
        ClearTable();
    }
    float CardH() { return ThemeManager::CardSize().y; }
};

TEST_F(RulesTest, ColumnBuildingRule) {
    struct Case {
        int head;  // -1: empty column
        int card;
        bool accepted;
        const char* what;
    };
    // A column takes the card one rank below its head in the other colour, and an empty column
    // takes a King. Nine on Jack and King on Ace have the right colours, so rank alone refuses
    // them; the black Nine on a black Ten is refused by colour alone.
    const Case cases[] = {
        {-1, Ix(S, King), true, "King on an empty column"},
        {-1, Ix(H, Queen), false, "Queen on an empty column"},
        {Ix(C, Two), Ix(H, Ace), true, "red Ace on a black Two"},
        {Ix(D, Ace), Ix(S, King), false, "black King on a red Ace"},
        {Ix(H, Ten), Ix(S, Nine), true, "black Nine on a red Ten"},
        {Ix(C, Ten), Ix(S, Nine), false, "black Nine on a black Ten"},
        {Ix(D, Jack), Ix(C, Nine), false, "black Nine on a red Jack"},
        {Ix(H, Two), Ix(C, Ace), true, "black Ace on a red Two"},
        {Ix(D, Queen), Ix(C, King), false, "King on a Queen"},
    };
    for (const auto& c : cases) {
        ClearTable();
        if (c.head >= 0) FillColumn(0, {c.head}, 0);
        EXPECT_EQ(Column(0)->CanPlaceCard(C_(c.card)), c.accepted) << c.what;
    }
    // A missing card is answered with false, whether it is the card being placed or the one
    // compared with it.
    EXPECT_FALSE(Column(0)->CanPlaceCard(nullptr));
    EXPECT_FALSE(KlondikeCardStack::CheckCard(C_(Ix(S, Nine)), nullptr));
}

TEST_F(RulesTest, EmptyColumnTakesARunHeadedByAKingWithoutLookingAbove) {
    CardGroup run({C_(Ix(S, King)), C_(Ix(H, Queen)), C_(Ix(C, Jack))});
    EXPECT_TRUE(Column(2)->CanPlaceGroup(run));
    // This run is well ordered in itself; it is refused because its first card, the one that would
    // lie on the empty column, is not a King.
    CardGroup queenRun({C_(Ix(H, Queen)), C_(Ix(C, Jack))});
    EXPECT_FALSE(Column(2)->CanPlaceGroup(queenRun));
}

TEST_F(RulesTest, FoundationRule) {
    struct Case {
        std::vector<int> pile;
        int card;
        bool accepted;
        const char* what;
    };
    // Card values count from Two as 0, so Ix(C, 2) is the Four and Ix(C, 3) the Five.
    const Case cases[] = {
        {{}, Ix(C, Ace), true, "Ace on empty"},
        {{}, Ix(H, Ace), true, "any Ace on empty"},
        {{}, Ix(H, Two), false, "Two on empty"},
        {{Ix(H, Ace)}, Ix(H, Two), true, "Two of hearts on the Ace of hearts"},
        {{Ix(H, Ace)}, Ix(D, Two), false, "Two of diamonds on the Ace of hearts"},
        {{Ix(H, Ace)}, Ix(H, Three), false, "Three on an Ace"},
        {{Ix(C, Ace), Ix(C, Two), Ix(C, Three), Ix(C, 2)}, Ix(C, 3), true, "Five of clubs on the Four"},
    };
    for (const auto& c : cases) {
        ClearTable();
        FillFoundation(0, c.pile);
        EXPECT_EQ(Foundation(0)->CanPlaceCard(C_(c.card)), c.accepted) << c.what;
    }
    ClearTable();
    std::vector<int> clubs;
    // The Ace goes in first, then 0 to 10 stand for Two to Queen. That makes twelve cards, with
    // only the King of the same suit still to come.
    for (int v : {Ace, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) clubs.push_back(Ix(C, v));
    FillFoundation(1, clubs);
    EXPECT_TRUE(Foundation(1)->CanPlaceCard(C_(Ix(C, King))));
    EXPECT_FALSE(Foundation(1)->CanPlaceCard(C_(Ix(S, King))));
    EXPECT_FALSE(Foundation(1)->CanPlaceCard(nullptr));
}

TEST_F(RulesTest, FoundationRefusesAnyGroupOfTwo) {
    CardGroup two({C_(Ix(D, Ace)), C_(Ix(S, Two))});
    EXPECT_FALSE(Foundation(0)->CanPlaceGroup(two));
    // The same Ace is welcome as a group of one, so the refusal above comes from the second card.
    EXPECT_TRUE(Foundation(0)->CanPlaceGroup(CardGroup(C_(Ix(D, Ace)))));
}

TEST_F(RulesTest, FoundationKeepsOnlyTheTopTwoCardsActive) {
    FillFoundation(2, {Ix(S, Ace), Ix(S, Two), Ix(S, 1), Ix(S, 2), Ix(S, 3)});
    const auto& pile = Foundation(2)->Cards();
    // Two states are checked: whether the card's object is switched on, true here for indices 3
    // and 4, and whether the card itself is active, true for the top one only.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pile[i]->Object().ActiveSelf(), i >= 3) << i;
    EXPECT_TRUE(pile[4]->Active());
    EXPECT_FALSE(pile[3]->Active());
    // With the top card gone, index 3 becomes the active top and index 2 has to be switched on
    // again beneath it.
    Foundation(2)->RemoveCard(pile[4]);
    EXPECT_TRUE(pile[3]->Active());
    EXPECT_TRUE(pile[2]->Object().ActiveSelf());
}

TEST_F(RulesTest, RemovingTheLastFaceUpCardTurnsUpTheOneBelowWithItsSound) {
    FillColumn(0, {Ix(D, 5), Ix(C, 8), Ix(H, 7)}, 2);
    ClearSounds();
    Card* below = C_(Ix(C, 8));
    EXPECT_FALSE(below->IsUp);
    Column(0)->RemoveCard(C_(Ix(H, 7)));
    // Face up, touchable over the whole card.
    EXPECT_TRUE(below->IsUp);
    EXPECT_TRUE(below->Active());
    EXPECT_FLOAT_EQ(below->ColliderH(), CardH());
    ASSERT_EQ(SoundsPlayed().size(), 1u);
    EXPECT_EQ(SoundsPlayed()[0].id, 6);
    EXPECT_FLOAT_EQ(SoundsPlayed()[0].volume, 0.5f);

    // The same cards with only one face down: the Ten already shows, so removing the Nine turns
    // nothing and plays nothing.
    FillColumn(1, {Ix(D, 5), Ix(C, 8), Ix(H, 7)}, 1);
    ClearSounds();
    Column(1)->RemoveCard(C_(Ix(H, 7)));
    EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(RulesTest, DealtColumnFansBackCardsByAnEighthOfACardAndOnlyTheTopIsTouchable) {
    ClearTable();
    Controller().NewGame(true, AdsCase::None);
    Frames(2);
    auto& column = *Column(6);
    ASSERT_EQ(column.Size(), 7);
    for (int i = 1; i < 7; ++i) {
        const float step = column.Cards()[i - 1]->Object().Position().y - column.Cards()[i]->Object().Position().y;
        EXPECT_NEAR(step, CardH() * 0.125f, 1e-5) << i;
        EXPECT_EQ(column.Cards()[i]->Active(), i == 6);
    }
}

TEST_F(RulesTest, LongRunsCompressTheFanWhichSpreadsAgainWhenCardsLeave) {
    auto& column = *Column(0);
    column.SetMaxLen(4);  // a short screen
    const float maxOffset = column.MaxOffset();
    std::vector<int> run;
    // King is 11 and odd, so it is a spade, the Queen at 10 a heart, and so on down to the Two.
    // These twelve cards use no diamonds, which leaves those free for the six face-down ones.
    for (int v = King; v >= 0; --v) run.push_back(Ix(v % 2 ? S : H, v));
    FillColumn(0, {Ix(D, 4), Ix(D, 5), Ix(D, 6), Ix(D, 7), Ix(D, 8), Ix(D, 9)}, 6);
    std::vector<Card*> cards;
    for (int c : run) {
        C_(c)->SetSide(false, false, 0, -1);
        cards.push_back(C_(c));
    }
    column.PlaceGroup(CardGroup(cards), false);
    EXPECT_LT(column.FaceOffset(), maxOffset);
    const float last = column.CardOffset(column.Size() - 1);
    EXPECT_LE(last, column.MaxLen() + 1e-4);
    // run[4] is the Nine, so King, Queen, Jack and Ten stay face up. Only the bounds of the fan
    // are checked here; it need not be fully spread yet.
    CardGroup tail = column.GetGroup(C_(run[4]));
    column.RemoveGroup(tail);
    EXPECT_GT(column.FaceOffset(), 0);
    EXPECT_LE(column.FaceOffset(), maxOffset);
    column.RemoveGroup(column.GetGroup(C_(run[1])));
    EXPECT_FLOAT_EQ(column.FaceOffset(), maxOffset);  // a single face-up card
}

TEST_F(RulesTest, CancelledDragPutsEveryCardBackInItsOwnPlace) {
    FillColumn(3, {Ix(D, 4), Ix(S, King), Ix(H, Queen), Ix(C, Jack)}, 1);
    auto& column = *Column(3);
    CardGroup group = column.GetGroup(C_(Ix(S, King)));
    ASSERT_EQ(group.Size(), 3);
    group.SetPosition({9, 9, 0});
    // Neither the dragged place nor the position passed here may stick: each card ends at its own
    // CardPosition. The loop starts at 1 because the face-down card was not in the group.
    column.RestoreGroupPos(group, {-4, -4, 0}, false);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(column.Cards()[i]->Object().Position(), column.CardPosition(i)) << i;
}
