// Card moves: their scores under both rules, undo, and their saved form.
#include <functional>

#include <nlohmann/json.hpp>

#include "play/DeckMove.h"
#include "play/Move.h"
#include "scene/TableFixture.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

// Plays card moves on a hand-laid table and checks what they leave behind. SetUp starts a real
// game and then clears the dealt cards, so each test lays out just the cards it needs, moves them
// through the controller and reads score, slots and cards back. After an undo the tests that look
// at cards step some frames before they compare. The JSON tests build move records directly,
// without playing them, and check that the saved text reads back to the same record.
struct MovesTest : ArrangedTable {
    void SetUp() override {
        StartGame();
        ClearTable();
    }
    KlondikeDeck* Stock() { return Controller().Deck(); }
    // Turns the first stock card so that it is the active waste card.
    void ShowInWaste(int card) {
        // The stock holds this one card, so a single click is enough to make it the active one.
        FillStock({card});
        Controller().ProcessDeckClick();
    }
};

// Nine rows run under each rule. The rules differ here only for a foundation card returned to a
// column, -10 against -15. Turning up a covered card adds 5 to the points of the move itself, so
// an ace that goes up and uncovers earns 10 + 5 = 15.
TEST_F(MovesTest, EveryScoreOfTheTableUnderBothRulesAndUndoTakesItBack) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // Slots are looked up when the row runs, after its arrange step, not while the list is
        // built.
        std::function<Slot*()> from;
        int card;
        std::function<Slot*()> to;
        int standard, windows;
    };
    // The inner lambda copies i, since the outer call has long returned when a row runs.
    auto col = [this](int i) { return [this, i] { return Column(i); }; };
    auto fnd = [this](int i) { return [this, i] { return Foundation(i); }; };
    auto stock = [this] { return static_cast<Slot*>(Stock()); };
    // The last argument of FillColumn is how many cards, counted from the first, lie face down.
    const std::vector<Case> cases = {
        {"waste card to a column", [&] { FillColumn(0, {Ix(D, King)}, 0); ShowInWaste(Ix(S, Queen)); }, stock,
         Ix(S, Queen), col(0), 5, 5},
        {"waste card to a foundation", [&] { ShowInWaste(Ix(H, Ace)); }, stock, Ix(H, Ace), fnd(0), 10, 10},
        {"column card to a foundation", [&] { FillColumn(2, {Ix(C, Ace)}, 0); }, col(2), Ix(C, Ace), fnd(1), 10, 10},
        {"column to column", [&] { FillColumn(0, {Ix(H, Ten)}, 0); FillColumn(1, {Ix(S, Nine)}, 0); }, col(1),
         Ix(S, Nine), col(0), 0, 0},
        {"foundation card back to a column",
         [&] { FillFoundation(0, {Ix(D, Ace), Ix(D, Two)}); FillColumn(3, {Ix(S, Three)}, 0); }, fnd(0), Ix(D, Two),
         col(3), -10, -15},
        {"foundation to foundation", [&] { FillFoundation(0, {Ix(C, Ace)}); }, fnd(0), Ix(C, Ace), fnd(2), 0, 0},
        {"a column move that uncovers a card",
         [&] { FillColumn(0, {Ix(H, Ten)}, 0); FillColumn(1, {Ix(D, 4), Ix(S, Nine)}, 1); }, col(1), Ix(S, Nine),
         col(0), 5, 5},
        {"uncovering on the way to a foundation", [&] { FillColumn(4, {Ix(D, 4), Ix(C, Ace)}, 1); }, col(4),
         Ix(C, Ace), fnd(0), 15, 15},
        {"a King with its run to an empty column, uncovering",
         [&] { FillColumn(5, {Ix(D, 4), Ix(S, King), Ix(H, Queen)}, 1); }, col(5), Ix(S, King), col(6), 5, 5},
    };
    for (ScoreType rule : {ScoreType::Standard, ScoreType::Windows}) {
        table.settings->Data.ScoreType = rule;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (rule == ScoreType::Windows ? " (windows)" : " (standard)"));
            // Rows share one table, so cards, history and score start afresh each time. From 100,
            // a loss of 15 shows as 85.
            ClearTable();
            Controller().History().clear();
            Controller().SetScore(100);
            c.arrange();
            Slot* from = c.from();
            Slot* to = c.to();
            const auto fromBefore = from->Cards();
            // Read after arrange, because some rows click the stock there and that must stay out
            // of the difference.
            const int before = Controller().Score();
            const CardGroup group = from->GetGroup(C_(c.card));
            Controller().MoveCardsBetweenSlots(from, group, to);
            EXPECT_EQ(Controller().Score() - before, rule == ScoreType::Windows ? c.windows : c.standard);
            // For the King with its run, the new head is the Queen of hearts, the last card of the
            // group, not the King it was picked up by.
            EXPECT_EQ(to->Head(), group.AllCards().back());
            Controller().UndoLastMove();
            Frames(60);
            EXPECT_EQ(Controller().Score(), before);
            EXPECT_EQ(from->Cards(), fromBefore);
        }
    }
}

TEST_F(MovesTest, UndoOfAnUncoveringMoveTurnsTheCardDownAgain) {
    FillColumn(0, {Ix(H, Ten)}, 0);
    // With two cards face down, taking the nine away turns up the middle one. Undo has to reverse
    // that flip as well as the move.
    FillColumn(1, {Ix(C, 4), Ix(D, 4), Ix(S, Nine)}, 2);
    Controller().MoveCardsBetweenSlots(Column(1), Column(1)->GetGroup(C_(Ix(S, Nine))), Column(0));
    Card* uncovered = C_(Ix(D, 4));
    ASSERT_TRUE(uncovered->IsUp);
    Controller().UndoLastMove();
    Frames(60);
    EXPECT_FALSE(uncovered->IsUp);
    EXPECT_FALSE(uncovered->Active());
    EXPECT_EQ(Column(1)->Head(), C_(Ix(S, Nine)));
    EXPECT_TRUE(C_(Ix(S, Nine))->IsUp);
    // Places count from 0, so the nine must lie at the third place again.
    EXPECT_EQ(C_(Ix(S, Nine))->Object().Position(), Controller().Stacks()[1]->CardPosition(2));
}

TEST_F(MovesTest, UndoOfAWasteCardPutsItBackAsTheActiveCard) {
    // The game is already running, so the stock is given the type directly as well as the
    // settings.
    table.settings->Data.DeckType = GameType::OneOnThree;
    Stock()->SetDeckType(GameType::OneOnThree);
    FillColumn(0, {Ix(D, King)}, 0);
    FillStock({Ix(C, 5), Ix(H, 7), Ix(S, Queen), Ix(D, 9)});
    // Each click turns one card, so three clicks reach the Queen, third of four, and put the
    // cursor at 3.
    for (int i = 0; i < 3; ++i) Controller().ProcessDeckClick();
    const auto shown = Stock()->Shown();
    ASSERT_EQ(Stock()->CurrentActiveCard(), C_(Ix(S, Queen)));
    Controller().MoveCardsBetweenSlots(Stock(), CardGroup(C_(Ix(S, Queen))), Column(0));
    EXPECT_EQ(Stock()->CurrentActiveCard(), C_(Ix(H, 7)));
    Controller().UndoLastMove();
    Frames(30);
    EXPECT_EQ(Stock()->CurrentActiveCard(), C_(Ix(S, Queen)));
    EXPECT_EQ(Stock()->Shown(), shown);
    EXPECT_EQ(Stock()->Cursor(), 3);
    EXPECT_TRUE(C_(Ix(S, Queen))->Active());
    EXPECT_FALSE(C_(Ix(H, 7))->Active());
}

TEST_F(MovesTest, JsonOfARunIsCompactInItsOrderAndReadsBack) {
    // A card index is suit * 13 + value, where a two is 0 and an ace 12. The ten of hearts is 13 +
    // 8 = 21, the nine of spades 39 + 7 = 46, and Ix(D, 6) is 6, an eight.
    FillColumn(3, {Ix(H, Ten), Ix(S, Nine), Ix(D, 6)}, 0);
    FillColumn(5, {Ix(C, Jack)}, 0);
    const CardGroup run = Column(3)->GetGroup(C_(21));
    Move move(Column(3), &run, Column(5));
    const std::string expected =
        R"({"moveType":"card","mainCard":21,"elements":[46,6],"fromSlot":"Stack_3","toSlot":"Stack_5","score":0,"showNewCard":false})";
    EXPECT_EQ(move.ToJSON(), expected);
    EXPECT_EQ(move.AsString(), "[Move: Cards=card_21(Ten of hearts)(and 2 more), From=Stack_3, To=Stack_5, Score=0, Price=0]");

    Move read;
    read.FromJSON(nlohmann::json::parse(expected));
    // Reading alone does not make the move well formed. The ToJSON call between the two checks
    // does, so their order matters.
    EXPECT_FALSE(read.WellFormed());
    EXPECT_EQ(read.ToJSON(), expected);
    EXPECT_TRUE(read.WellFormed());
    EXPECT_EQ(read.From(), Column(3));
    EXPECT_EQ(read.To(), Column(5));
    EXPECT_EQ(read.Cards()->AllCards(), run.AllCards());
    EXPECT_TRUE(read.IsPossible());
}

TEST_F(MovesTest, SingleCardJsonHasEmptyElementsAndStockActionsReadBackFree) {
    FillColumn(1, {Ix(D, 4), Ix(C, Ace)}, 1);
    const CardGroup ace = Column(1)->GetGroup(C_(Ix(C, Ace)));
    // The score is 10 for the foundation plus 5 for the card it would uncover, known before the
    // move is played. The price is the score negated.
    Move move(Column(1), &ace, Foundation(2));
    EXPECT_EQ(move.ToJSON(),
              R"({"moveType":"card","mainCard":38,"elements":[],"fromSlot":"Stack_1","toSlot":"FreeSlot_2","score":15,"showNewCard":true})");
    EXPECT_EQ(move.Price(), -15);

    DeckMove tap(-100);
    tap.CursorState = -1;
    tap.ShownState = {C_(3), C_(40)};
    EXPECT_EQ(tap.Price(), 100);
    EXPECT_EQ(tap.ToJSON(), R"({"moveType":"deck","cursor":-1,"shown":[3,40]})");
    EXPECT_EQ(tap.AsString(), "ShowDeck");
    DeckMove read;
    read.FromJSON(nlohmann::json::parse(tap.ToJSON()));
    // The price is not among the saved keys, so an action that cost 100 reads back costing 0.
    EXPECT_EQ(read.Price(), 0);
    EXPECT_EQ(read.ToJSON(), tap.ToJSON());
    EXPECT_EQ(read.ShownState, tap.ShownState);
}

TEST_F(MovesTest, UndoDoesNothingWithAnEmptyHistory) {
    Controller().SetScore(7);
    Controller().UndoLastMove();
    EXPECT_EQ(Controller().Score(), 7);
}
