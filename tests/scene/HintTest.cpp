// The hint search: which phase finds a move first, and what a shown hint lights up.
#include "play/HintEngine.h"
#include "scene/TableFixture.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

// Arranges small positions and checks which move the hint search picks and what the shown hint
// lights up. A search stores its result in the hint engine, and showing a hint works from that
// stored move, so tests search first and show afterwards. A search that finds nothing ends play,
// and a search after play has ended finds nothing; this is why play is switched on again before a
// new position is searched.
struct HintTest : ArrangedTable {
    void SetUp() override {
        StartGame();
        ClearTable();
        Controller().IsGamePlayable = true;
    }
    HintEngine& Hints() { return Controller().HintManager(); }
    const Move* Search() {
        Hints().SearchPossibleMove();
        return Hints().CurrentHint();
    }
    // Gives source, destination and the lowest card of the moved group in one string, so a failed
    // comparison shows the whole move. A null hint becomes "none".
    std::string Describe(const Move* m) {
        if (!m) return "none";
        return m->From()->Name() + "->" + m->To()->Name() + " " + m->Cards()->Root->Object().Name();
    }
};

TEST_F(HintTest, EachPhaseIsTheFirstToFindAMove) {
    struct Case {
        const char* phase;
        std::function<void()> arrange;
        std::string hint;
    };
    // Each position also shows what the phase has to beat or do without. In the first, the ace of
    // clubs could go home, yet the nine of spades moves onto the ten of hearts. In the last, the
    // two of hearts fits both the three of clubs and the ace of hearts, and the foundation wins.
    const std::vector<Case> cases = {
        {"a run between columns comes before a foundation move",
         [&] {
             FillColumn(0, {Ix(H, Ten)}, 0);
             FillColumn(1, {Ix(D, 3), Ix(S, Nine)}, 1);
             FillColumn(2, {Ix(C, Ace)}, 0);
         },
         "Stack_1->Stack_0 card_46(Nine of spades)"},
        {"a column head to a foundation",
         [&] {
             FillColumn(3, {Ix(D, 3), Ix(C, Ace)}, 1);
             FillColumn(4, {Ix(H, 5)}, 0);
         },
         "Stack_3->FreeSlot_0 card_38(Ace of clubs)"},
        {"freeing a buried card for a foundation",
         [&] {
             FillColumn(0, {Ix(C, 5), Ix(H, Three), Ix(S, Two)}, 1);
             FillFoundation(0, {Ix(H, Ace), Ix(H, Two)});
             FillColumn(5, {Ix(D, Three)}, 0);
         },
         "Stack_0->Stack_5 card_39(Two of spades)"},
        {"a foundation card back down so that a run can follow",
         [&] {
             FillFoundation(1, {Ix(H, Ace), Ix(H, Two), Ix(H, 3), Ix(H, 4), Ix(H, 5), Ix(H, 6), Ix(H, 7), Ix(H, 8)});
             FillColumn(2, {Ix(D, 3), Ix(C, Jack)}, 1);
             FillColumn(4, {Ix(D, 3), Ix(S, 7)}, 1);
         },
         "FreeSlot_1->Stack_2 card_21(Ten of hearts)"},
        {"a stock card, foundations before columns",
         [&] {
             FillColumn(1, {Ix(C, Three)}, 0);
             FillFoundation(3, {Ix(H, Ace)});
             FillStock({Ix(D, 9), Ix(H, Two), Ix(S, Queen)});
         },
         "KlondikeDeck->FreeSlot_3 card_13(Two of hearts)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        ClearTable();
        // Without this, a case that found no move would leave play ended, and the cases after it
        // would fail with it.
        Controller().IsGamePlayable = true;
        c.arrange();
        EXPECT_EQ(Describe(Search()), c.hint);
        EXPECT_TRUE(Controller().IsGamePlayable);
    }
}

// Moving a king that is the bottom card would just empty one column to fill another. With a hidden
// card beneath it the same move uncovers something, so it is offered.
TEST_F(HintTest, BottomKingIsNotSentToAnEmptyColumnButAKingOnHiddenCardsIs) {
    FillColumn(0, {Ix(S, King)}, 0);
    FillStock({Ix(D, 5)});
    EXPECT_EQ(Search(), nullptr);
    ClearTable();
    // The search above found nothing and so ended play.
    Controller().IsGamePlayable = true;
    FillColumn(0, {Ix(D, 5), Ix(S, King)}, 1);
    EXPECT_EQ(Describe(Search()), "Stack_0->Stack_1 card_50(King of spades)");
}

TEST_F(HintTest, NoMoveEndsPlayAndLaterSearchesChangeNothing) {
    FillColumn(0, {Ix(D, 5)}, 0);
    EXPECT_EQ(Search(), nullptr);
    EXPECT_FALSE(Controller().IsGamePlayable);
    FillColumn(1, {Ix(C, Ace)}, 0);  // a move exists now, but the game is over
    EXPECT_EQ(Search(), nullptr);
    EXPECT_FALSE(Controller().IsGamePlayable);
}

// The two of hearts is still unturned, so there is no visible card to light. The player first has
// to click the stock, and the column stays dark as well.
TEST_F(HintTest, StockHintOfACardStillInTheStockLightsOnlyTheStock) {
    FillColumn(1, {Ix(C, Three)}, 0);
    FillStock({Ix(D, 9), Ix(H, Two)});
    const auto available = Controller().Deck()->AvailableCards();
    ASSERT_EQ(available.size(), 2u);
    ASSERT_EQ(Describe(Search()), "KlondikeDeck->Stack_1 card_13(Two of hearts)");
    Hints().ShowHint(true);
    EXPECT_TRUE(Controller().Deck()->GlowRenderer().Enabled());
    EXPECT_FALSE(C_(Ix(C, Three))->glow->Enabled());
    Hints().HideHint();
    EXPECT_FALSE(Controller().Deck()->GlowRenderer().Enabled());
}

TEST_F(HintTest, ShownHintPulsesTheRunAndItsDestination) {
    FillColumn(0, {Ix(H, Ten)}, 0);
    FillColumn(1, {Ix(D, 3), Ix(S, Nine), Ix(D, 8)}, 1);
    ASSERT_NE(Search(), nullptr);
    int requests = 0;
    // The request event is counted to show that a hint the player asks for raises it once.
    Controller().OnShowHintPlayerRequest.Subscribe([&] { ++requests; });
    Hints().ShowHint(true);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(C_(Ix(S, Nine))->glow->Enabled());
    EXPECT_TRUE(C_(Ix(D, 8))->glow->Enabled());
    EXPECT_TRUE(C_(Ix(H, Ten))->glow->Enabled());
    Hints().HideHint();
    EXPECT_FALSE(C_(Ix(S, Nine))->glow->Enabled());
    EXPECT_FALSE(C_(Ix(H, Ten))->glow->Enabled());
}

TEST_F(HintTest, NoKnownMoveWithCardsToTurnMakesTheStockGlow) {
    FillStock({Ix(D, 9)});
    // With play off no search can put a move in place, which keeps the case on the path without a
    // hint.
    Controller().IsGamePlayable = false;  // the hint stays none
    Hints().ClearHint();
    Hints().ShowHint(false);
    EXPECT_TRUE(Controller().Deck()->GlowRenderer().Enabled());
    // The first glow is ended here, so the last check sees what the second call does and not what
    // the first left on.
    Controller().Deck()->StopHintAnimation();
    Controller().ProcessDeckClick();  // the stock is exhausted now
    Hints().ShowHint(false);
    EXPECT_FALSE(Controller().Deck()->GlowRenderer().Enabled());
}

TEST_F(HintTest, HintsSwitchedOffShowNothing) {
    FillStock({Ix(D, 9)});
    // The stock still has a card to turn, which would otherwise be worth a glow.
    table.settings->Data.HintsEnabled = false;
    Hints().ShowHint(true);
    EXPECT_FALSE(Controller().Deck()->GlowRenderer().Enabled());
}
