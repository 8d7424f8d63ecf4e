// Playing from the keys: the card cursor's walk over the table in both layouts, the run it
// chooses, picking up, dropping (refused drops keep the cards in hand), putting back, the stock
// and the tap key, the same table as the pointer leaves, and the keys refused while something
// else holds the game.
#include <initializer_list>
#include <string>

#include "play/CardCursor.h"
#include "screens/StatisticsWindow.h"
#include "scene/TableFixture.h"
#include "table/Card.h"
#include "theme/ThemeManager.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

struct KeyboardPlayTest : TouchTable {
    void SetUp() override {
        StartGame();
        SetUpTouch();
        ClearTable();
        Controller().IsGamePlayable = true;
    }
    CardCursor& Cursor() { return *table.cursor; }
    void Keys(std::initializer_list<const char*> keys) {
        for (const char* k : keys) {
            EXPECT_TRUE(Cursor().OnKey(k)) << k;
            Frames(1);
        }
    }
    std::string At() { return CardCursor::PlaceName(Cursor().At()); }
    int Count(int soundId) {
        int n = 0;
        for (const auto& s : SoundsPlayed()) n += s.id == soundId ? 1 : 0;
        return n;
    }
    // Every slot's cards and sides, the score and the number of recorded moves.
    std::string Table() {
        std::string out;
        for (auto& [name, slot] : Controller().Slots()) {
            out += name + ":";
            for (const Card* c : slot->Cards()) out += std::to_string(c->Index) + (c->IsUp ? "u " : "d ");
            out += "\n";
        }
        return out + "score " + std::to_string(Controller().Score()) + " moves " +
               std::to_string(Controller().History().size());
    }
};

struct WalkCase {
    CardLayout layout;
    std::vector<std::string> order;  // from the first foundation, Right after Right
};

struct CursorWalkTest : KeyboardPlayTest, ::testing::WithParamInterface<WalkCase> {};

TEST_P(CursorWalkTest, TheArrowsVisitEverySlotInTheOrderTheyLieOnScreen) {
    const WalkCase& c = GetParam();
    table.layout->Layout(c.layout);
    // Column 1 then Left as often as the foundations lie before it: the first foundation.
    Keys({"1"});
    const auto first = std::find(c.order.begin(), c.order.end(), "Stack_0") - c.order.begin();
    for (int i = 0; i < first; ++i) Keys({"Left"});
    ASSERT_EQ(At(), c.order.front());
    std::vector<std::string> seen{At()};
    for (std::size_t i = 1; i < c.order.size(); ++i) {
        Keys({"Right"});
        seen.push_back(At());
    }
    EXPECT_EQ(seen, c.order);
    Keys({"Right"});
    EXPECT_EQ(At(), c.order.front()) << "the walk goes round";
    Keys({"Left"});
    EXPECT_EQ(At(), c.order.back());
    // Read off the screen: each next place lies to the right of the last, or starts a new row
    // (portrait) or lies lower in the same column of places (landscape).
    for (std::size_t i = 1; i < c.order.size(); ++i) {
        const auto place = [&](const std::string& name) {
            for (int p = 0; p < CardCursor::PlaceCount; ++p)
                if (CardCursor::PlaceName(static_cast<CardCursor::Place>(p)) == name) return static_cast<CardCursor::Place>(p);
            return CardCursor::Place::Stock;
        };
        const auto spot = [&](CardCursor::Place p) {
            if (p == CardCursor::Place::Waste) return Controller().Deck()->FlippedCardPosition(0);
            return Cursor().PlaceSlot(p)->Position();
        };
        const engine::Vec3 a = spot(place(c.order[i - 1])), b = spot(place(c.order[i]));
        const bool right = b.x > a.x + 0.01f;
        const bool below = std::abs(b.x - a.x) < 0.01f && b.y < a.y;
        const bool nextRow = c.layout == CardLayout::Vertical && b.y < a.y - 0.01f;
        EXPECT_TRUE(right || below || nextRow) << c.order[i - 1] << " then " << c.order[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CursorWalkTest,
    ::testing::Values(WalkCase{CardLayout::Vertical,
                               {"FreeSlot_0", "FreeSlot_1", "FreeSlot_2", "FreeSlot_3", "Waste", "Stock", "Stack_0",
                                "Stack_1", "Stack_2", "Stack_3", "Stack_4", "Stack_5", "Stack_6"}},
                      WalkCase{CardLayout::Horizontal,
                               {"FreeSlot_0", "FreeSlot_1", "FreeSlot_2", "FreeSlot_3", "Stack_0", "Stack_1", "Stack_2",
                                "Stack_3", "Stack_4", "Stack_5", "Stack_6", "Waste", "Stock"}}),
    [](const auto& info) { return std::string(info.param.layout == CardLayout::Vertical ? "Portrait" : "Landscape"); });

TEST_F(KeyboardPlayTest, UpAndDownChooseHowMuchOfTheFaceUpRunToTake) {
    FillColumn(2, {Ix(D, 5), Ix(D, 6), Ix(S, King), Ix(H, Queen), Ix(C, Jack)}, 2);
    Keys({"3"});
    EXPECT_EQ(Cursor().ChosenCard(), C_(Ix(C, Jack)));
    Keys({"Up", "Up", "Up", "Up"});  // never onto the face-down cards
    EXPECT_EQ(Cursor().ChosenCard(), C_(Ix(S, King)));
    EXPECT_EQ(Cursor().Depth(), 3);
    Keys({"Down"});
    EXPECT_EQ(Cursor().ChosenCard(), C_(Ix(H, Queen)));
    Keys({"Down", "Down"});
    EXPECT_EQ(Cursor().ChosenCard(), C_(Ix(C, Jack)));
    Keys({"Right", "Left"});  // a new visit starts from the top card
    EXPECT_EQ(Cursor().Depth(), 1);
}

TEST_F(KeyboardPlayTest, APickedUpRunStaysInHandUntilAPlaceTakesIt) {
    FillColumn(0, {Ix(D, 5), Ix(S, King), Ix(H, Queen)}, 1);
    FillColumn(1, {Ix(C, Jack)}, 0);
    ClearSounds();
    Keys({"1", "Up", "Space"});
    ASSERT_TRUE(Controller().IsHeldByKeys());
    EXPECT_EQ(Controller().PressedCards()->AllCards(), (std::vector<Card*>{C_(Ix(S, King)), C_(Ix(H, Queen))}));
    EXPECT_EQ(Count(4), 1) << "the pick-up sound";
    // Held from the keys, the cards stay over their column: no pointer carries them.
    const engine::Vec3 before = C_(Ix(S, King))->Object().Position();
    Frames(5);
    EXPECT_EQ(C_(Ix(S, King))->Object().Position(), before);

    // A column whose top card does not take a King: the cards shake and stay in hand.
    Keys({"Right", "Return"});
    EXPECT_TRUE(Controller().IsHeldByKeys());
    EXPECT_EQ(Count(7), 1) << "the refusal";
    EXPECT_EQ(Column(0)->Size(), 3);
    EXPECT_TRUE(Controller().History().empty());
    // The stock takes nothing either, nor does a foundation take two cards.
    Keys({"1", "Left", "Space", "1", "Left", "Left", "Left", "Space"});
    EXPECT_EQ(At(), "FreeSlot_3");
    EXPECT_EQ(Count(7), 3);
    EXPECT_TRUE(Controller().IsHeldByKeys());

    Keys({"4", "Space"});  // an empty column takes a King
    EXPECT_FALSE(Controller().IsHeldByKeys());
    EXPECT_EQ(Column(3)->Cards(), (std::vector<Card*>{C_(Ix(S, King)), C_(Ix(H, Queen))}));
    EXPECT_TRUE(C_(Ix(D, 5))->IsUp) << "the uncovered card turns up";
    EXPECT_EQ(Controller().History().size(), 1u);
    EXPECT_EQ(Count(5), 1) << "the drop";
    EXPECT_EQ(Cursor().ChosenCard(), C_(Ix(H, Queen))) << "the cursor stays where the cards went";
}

TEST_F(KeyboardPlayTest, EscapePutsTheHeldCardsBackAsTheyWere) {
    FillColumn(4, {Ix(D, 5), Ix(H, Ace)}, 1);
    const engine::Vec3 place = C_(Ix(H, Ace))->Object().Position();
    const std::string layer = C_(Ix(H, Ace))->SortingLayer();
    const std::string before = Table();
    Keys({"5", "Space"});
    ASSERT_TRUE(Controller().IsHeldByKeys());
    EXPECT_EQ(C_(Ix(H, Ace))->SortingLayer(), "Layer1");
    ClearSounds();
    Keys({"Escape"});
    EXPECT_FALSE(Controller().IsHeldByKeys());
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(C_(Ix(H, Ace))->Object().Position(), place);
    EXPECT_EQ(C_(Ix(H, Ace))->SortingLayer(), layer);
    EXPECT_EQ(Count(5), 1);
    EXPECT_FALSE(Cursor().OnKey("Escape")) << "with nothing held Escape is not the table's";
    // Dropped on their own place they go back too, without a refusal.
    Keys({"Space", "Right", "Left", "Return"});
    EXPECT_FALSE(Controller().IsHeldByKeys());
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(Count(7), 0);
}

TEST_F(KeyboardPlayTest, CardsHeldWhileTheScreenTurnsGoBackToTheirNewPlace) {
    FillStock({Ix(C, 5)});
    FillFoundation(2, {Ix(S, Ace)});
    FillColumn(3, {Ix(D, 5), Ix(H, Ace)}, 1);
    Controller().ProcessDeckClick();
    struct Held {
        std::vector<const char*> keys;  // from portrait's order
        Card* card;
    };
    for (const Held& h : {Held{{"1", "Left", "Left", "Space"}, C_(Ix(C, 5))},
                          Held{{"1", "Left", "Left", "Left", "Left", "Space"}, C_(Ix(S, Ace))},
                          Held{{"4", "Space"}, C_(Ix(H, Ace))}}) {
        table.layout->Layout(CardLayout::Vertical);
        for (const char* k : h.keys) Cursor().OnKey(k);
        ASSERT_TRUE(Controller().IsHeldByKeys()) << Card::GetCardName(h.card);
        table.layout->Layout(CardLayout::Horizontal);
        Keys({"Escape"});
        const engine::Vec3 back = h.card->Object().Position();
        table.layout->Layout(CardLayout::Horizontal);  // every card where the layout puts it
        EXPECT_EQ(back, h.card->Object().Position()) << Card::GetCardName(h.card);
    }
}

TEST_F(KeyboardPlayTest, AWindowOpeningPutsHeldCardsBackInsteadOfSendingThemAway) {
    // Held from the keys, an Ace is not a tap: a window must not send it to a foundation.
    FillColumn(0, {Ix(D, 5), Ix(H, Ace)}, 1);
    Keys({"1", "Space"});
    ASSERT_TRUE(Controller().IsHeldByKeys());
    table.layout->statisticsWindow->Show();
    Frames(2);
    EXPECT_FALSE(Controller().IsCardsPressed());
    EXPECT_EQ(Column(0)->Head(), C_(Ix(H, Ace)));
    EXPECT_EQ(Foundation(0)->Size(), 0);
}

TEST_F(KeyboardPlayTest, TheStockTurnsAndTheTapKeySendsTheChosenCardWhereATapWould) {
    FillStock({Ix(H, Ace), Ix(C, 5)});
    FillColumn(6, {Ix(S, Queen)}, 0);
    FillColumn(2, {Ix(D, 4), Ix(H, Jack)}, 1);
    FillColumn(4, {Ix(H, Two)}, 0);  // a move left after the others, so that the game goes on
    Keys({"1", "Left", "Space"});  // the stock
    EXPECT_EQ(Controller().Deck()->CurrentActiveCard(), C_(Ix(H, Ace)));
    EXPECT_EQ(Controller().History().size(), 1u);
    Keys({"Left", "."});  // the waste's Ace home
    EXPECT_EQ(Foundation(0)->Head(), C_(Ix(H, Ace)));
    Keys({"3", "."});  // the Jack onto the Queen
    EXPECT_EQ(Column(6)->Head(), C_(Ix(H, Jack)));
    ClearSounds();
    Keys({"7", "Up", "."});  // nowhere to go: a shake
    EXPECT_EQ(Count(7), 1);
    EXPECT_EQ(Column(6)->Size(), 2);
    EXPECT_FALSE(Controller().IsCardsPressed());
}

// The same moves from the keys and from the pointer leave the same table, score and history.
struct SameMoveCase {
    const char* name;
    std::vector<const char*> keys;
    int card;
    int toColumn;      // or -1
    int toFoundation;  // or -1
};

struct SameAsPointerTest : KeyboardPlayTest, ::testing::WithParamInterface<SameMoveCase> {
    void Arrange() {
        ClearTable();
        Controller().History().clear();
        Controller().SetScore(0);
        FillColumn(0, {Ix(D, 5), Ix(S, King), Ix(H, Queen)}, 1);
        FillColumn(1, {Ix(C, 4), Ix(C, Ace)}, 1);
        FillColumn(2, {Ix(D, 9), Ix(C, King)}, 1);
        FillColumn(3, {Ix(S, 5), Ix(H, 6), Ix(S, Jack)}, 1);
    }
};

TEST_P(SameAsPointerTest, LeaveTheTableAsADragDoes) {
    const SameMoveCase& c = GetParam();
    Arrange();
    for (const char* k : c.keys) {
        Cursor().OnKey(k);
        Frames(1);
    }
    const std::string byKeys = Table();
    Arrange();
    Slot* to = c.toColumn >= 0 ? static_cast<Slot*>(Column(c.toColumn)) : Foundation(c.toFoundation);
    const engine::Vec3 target = to->Head() ? to->Head()->Object().Position() : to->Position();
    DragTo(C_(c.card), target);
    Frames(1);
    EXPECT_EQ(byKeys, Table());
    EXPECT_EQ(Controller().History().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SameAsPointerTest,
    ::testing::Values(SameMoveCase{"AceHome", {"2", "Space", "1", "Left", "Left", "Left", "Left", "Left", "Left", "Space"},
                                   Ix(C, Ace), -1, 0},
                      SameMoveCase{"RunOntoAColumn", {"1", "Up", "Space", "5", "Space"}, Ix(S, King), 4, -1},
                      SameMoveCase{"QueenOntoAKing", {"1", "Space", "3", "Space"}, Ix(H, Queen), 2, -1},
                      SameMoveCase{"JackOntoAQueen", {"4", "Space", "1", "Return"}, Ix(S, Jack), 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever holds the game refuses the table's keys: they change nothing and reach nothing.
struct BlockedCase {
    const char* name;
    std::function<void(KeyboardPlayTest&)> block;
};

struct BlockedKeysTest : KeyboardPlayTest, ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedKeysTest, TheTableKeysDoNothing) {
    FillColumn(0, {Ix(D, 5), Ix(H, Ace)}, 1);
    FillStock({Ix(C, 5)});
    Keys({"1"});
    GetParam().block(*this);
    const std::string before = Table();
    const std::string at = At();
    for (const char* k : {"Space", "Left", "Right", "3", ".", "Return", "Space"}) EXPECT_TRUE(Cursor().OnKey(k)) << k;
    Frames(1);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(At(), at);
    EXPECT_FALSE(Controller().IsCardsPressed());
    EXPECT_FALSE(Cursor().CanPlay());
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockedKeysTest,
    ::testing::Values(BlockedCase{"AWindow", [](KeyboardPlayTest& t) { t.table.layout->statisticsWindow->Show(); }},
                      BlockedCase{"AQuestion",
                                  [](KeyboardPlayTest& t) {
                                      t.table.layout->OnCloseClicked();
                                      t.Frames(2);
                                  }},
                      BlockedCase{"ADeal", [](KeyboardPlayTest& t) { t.Controller().IsDealingInProgress = true; }},
                      BlockedCase{"AutoPlayOrTheEnd", [](KeyboardPlayTest& t) { t.Controller().IsGamePlayable = false; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardPlayTest, KeysWaitForTheRealDealToEnd) {
    // A new deal with its animations: the keys are refused until the last card has landed.
    GameSettings::Instance().Data.BgAnimEnabled = true;
    Controller().NewGame(true, AdsCase::None);
    Frames(2);
    ASSERT_TRUE(Controller().IsDealingInProgress);
    Keys({"1", "Space"});
    EXPECT_FALSE(Controller().IsCardsPressed());
    ASSERT_TRUE(RunUntil([this] { return !Controller().IsDealingInProgress; }, 1200));
    Frames(2);
    Keys({"1", "Space"});
    EXPECT_TRUE(Controller().IsHeldByKeys());
    EXPECT_EQ(Controller().PressedCards()->Root, Column(0)->Head());
}

TEST_F(KeyboardPlayTest, APointerDragHoldsTheKeysOff) {
    FillColumn(0, {Ix(D, 5), Ix(H, Ace)}, 1);
    Press(C_(Ix(H, Ace)));
    Keys({"1", "Space", "."});
    EXPECT_FALSE(Controller().IsHeldByKeys());
    EXPECT_EQ(Foundation(0)->Size(), 0);
}

TEST_F(KeyboardPlayTest, TheRingGoesRoundTheChosenRunAndTheHeldCards) {
    FillColumn(1, {Ix(D, 5), Ix(S, King), Ix(H, Queen)}, 1);
    Frames(1);
    EXPECT_FALSE(Cursor().RingShown()) << "no ring before the keys are used";
    Keys({"2"});
    ASSERT_TRUE(Cursor().RingShown());
    auto* ring = scene.Find("CardCursor")->GetComponent<engine::SpriteRenderer>();
    const engine::Rect one = ring->Bounds();
    Keys({"Up"});
    const engine::Rect two = ring->Bounds();
    // Round the Queen, then grown upwards by the King's step above it, and no further.
    const engine::Vec3 king = C_(Ix(S, King))->Object().Position(), queen = C_(Ix(H, Queen))->Object().Position();
    EXPECT_NEAR(one.Center().x, queen.x, 0.01f);
    EXPECT_NEAR(one.Center().y, queen.y, 0.01f);
    EXPECT_NEAR(two.height - one.height, king.y - queen.y, 0.02f);
    EXPECT_NEAR(two.y, one.y, 0.01f);
    EXPECT_GT(one.width, ThemeManager::CardSize().x);
    auto* held = scene.Find("HeldCardsRing")->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(held->Enabled());
    Keys({"Space", "Right"});
    EXPECT_TRUE(held->Enabled());
    EXPECT_TRUE(held->Bounds().Contains(C_(Ix(S, King))->Object().Position().XY()));
    // The pointer takes over: the ring goes.
    TouchAt(Column(5)->Position());
    Frames(1);
    Keys({"Escape"});
    engine::Input::Mutable().touches.clear();
    Frames(1);
    EXPECT_FALSE(Cursor().RingShown());
}

}  // namespace
