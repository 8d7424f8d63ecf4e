// The stock and waste: turning, fanning, recycling, the three-passes rule, undo and saving.
#include <algorithm>

#include "CaseName.h"
#include "play/DeckMove.h"
#include "scene/TableFixture.h"
#include "table/Card.h"
#include "theme/ThemeManager.h"

using namespace klondike;
using namespace klondike::testing;

// A table started with chosen stock rules. Cards are named by their place in the deal, and since
// the stock takes the first 24, Dealt(0) is the first card a tap turns. Tests tap the stock and
// compare its cursor, fan and pass count with those places.
struct StockTest : TableFixture {
    // The choices go into the settings before the scene is built, as the start-up reads them from
    // the file. With animations off, the table is ready without waiting for cards to move.
    void StartWith(GameType type, ScoreType score = ScoreType::Standard, bool threeFlips = false) {
        Build([=](SettingsData& d) {
            d.BgAnimEnabled = false;
            d.DeckType = type;
            d.ScoreType = score;
            d.ThreeFlips = threeFlips;
        });
        ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    }
    KlondikeDeck& Deck() { return *Controller().Deck(); }
    // Looks in the dealt order, not in the stock, so a position keeps meaning the same card after
    // cards have left the stock.
    Card* Dealt(int position) { return table.cards->ShuffledCards[static_cast<std::size_t>(position)]; }
    // Calls the stock's click handler directly, with no touch and no frame between taps, so the
    // results checked are those in place when the call returns.
    void Tap(int times = 1) {
        for (int i = 0; i < times; ++i) Controller().ProcessDeckClick();
    }
    // The end is not included: Dealt(3, 6) gives the cards at 3, 4 and 5.
    std::vector<Card*> Dealt(int from, int to) {
        std::vector<Card*> v;
        for (int p = from; p < to; ++p) v.push_back(Dealt(p));
        return v;
    }
};

// step is how many cards a tap turns and shown is how many the waste fans out at most. tapsPerPass
// follows from the 24 cards: 24 / 1 is 24 and 24 / 3 is 8.
struct TapCase {
    GameType type;
    int step, shown, tapsPerPass;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << GameTypeName(c.type); }
struct StockTapTest : StockTest, ::testing::WithParamInterface<TapCase> {};

TEST_P(StockTapTest, EachGameTypeTurnsAndShowsItsCountTapByTap) {
    const TapCase c = GetParam();
    StartWith(c.type);
    for (int tap = 1; tap <= c.tapsPerPass; ++tap) {
        Tap();
        const int turned = std::min(24, tap * c.step);
        // The cursor counts the cards turned so far, except that a fully turned stock reads -1.
        // Turning three at a time, tap 2 gives 6 and tap 8 gives -1.
        EXPECT_EQ(Deck().Cursor(), turned == 24 ? -1 : turned) << "tap " << tap;
        // The fan is the newest cards, fewer at first. With step 1 and three shown, tap 2 shows
        // positions 0 and 1, and tap 5 shows 2 to 4.
        EXPECT_EQ(Deck().Shown(), Dealt(std::max(0, turned - c.shown), turned)) << "tap " << tap;
        EXPECT_EQ(Deck().CurrentActiveCard(), Dealt(turned - 1));
        for (Card* card : Deck().Shown()) {
            EXPECT_TRUE(card->IsUp);
            // Of the fanned cards only the newest may be played; the others are face up but
            // inactive.
            EXPECT_EQ(card->Active(), card == Deck().CurrentActiveCard());
        }
    }
    // The pass is counted by the tap that turns the last card. The recycle that follows does not
    // count again, so the number is still 1 after it.
    EXPECT_EQ(Deck().Flips(), 1);
    EXPECT_TRUE(Deck().Icon().Object().ActiveSelf());
    EXPECT_EQ(Deck().Icon().sprite, ThemeManager::RecycleSprite());
    Tap();  // the recycle
    EXPECT_EQ(Deck().Cursor(), 0);
    EXPECT_TRUE(Deck().Shown().empty());
    EXPECT_EQ(Deck().Flips(), 1);
    for (Card* card : Deck().Cards()) {
        EXPECT_FALSE(card->IsUp);
        EXPECT_EQ(card->Object().Position(), Deck().Position());
    }
    EXPECT_EQ(Deck().Cards(), Dealt(0, 24));  // the recycle keeps the order
    // The recycle is one history entry like a tap, however many cards it moves, so one undo takes
    // it back.
    EXPECT_EQ(static_cast<int>(Controller().History().size()), c.tapsPerPass + 1);
}

INSTANTIATE_TEST_SUITE_P(GameTypes, StockTapTest,
                         ::testing::Values(TapCase{GameType::OneOnOne, 1, 1, 24},
                                           TapCase{GameType::OneOnThree, 1, 3, 24},
                                           TapCase{GameType::ThreeOnThree, 3, 3, 8}),
                         testcase::ReadableName());

TEST_F(StockTest, WasteFansToTheLeftOfTheStockInPortrait) {
    StartWith(GameType::OneOnThree);
    Tap(3);
    const float w = ThemeManager::CardSize().x;
    const engine::Vec3 stock = Deck().Position();
    // The newest card lies one card width plus a gap of 0.2 widths left of the stock, and each
    // older one half a width further: 1.2, 1.7 and 2.2 widths.
    EXPECT_FLOAT_EQ(Dealt(2)->Object().Position().x, stock.x - w - 0.2f * w);
    EXPECT_FLOAT_EQ(Dealt(1)->Object().Position().x, stock.x - w - 0.2f * w - 0.5f * w);
    EXPECT_FLOAT_EQ(Dealt(0)->Object().Position().x, stock.x - w - 0.2f * w - w);
    // The cards overlap, so the newer one must be drawn above the older.
    EXPECT_GT(Dealt(2)->sr->sortingOrder, Dealt(1)->sr->sortingOrder);
}

struct RecycleCase {
    ScoreType score;
    GameType type;
    std::vector<int> costs;  // of the first, second and third recycle
};
void PrintTo(const RecycleCase& c, std::ostream* os) {
    *os << GameTypeName(c.type) << (c.score == ScoreType::Windows ? " timed" : " standard");
}
struct RecycleCostTest : StockTest, ::testing::WithParamInterface<RecycleCase> {};

TEST_P(RecycleCostTest, RecycleCostsByScoreRuleAndGameType) {
    const RecycleCase& c = GetParam();
    StartWith(c.type, c.score);
    const int taps = c.type == GameType::ThreeOnThree ? 8 : 24;
    for (int cost : c.costs) {
        // Read again in each round, so the cost checked is that of one recycle; three at -100 take
        // 300 off in all.
        const int before = Controller().Score();
        Tap(taps);
        EXPECT_EQ(Controller().Score(), before) << "turning is free";
        Tap();
        EXPECT_EQ(Controller().Score(), before + cost);
        // The price has the opposite sign of the score change: a recycle that takes 100 points is
        // stored with a price of 100.
        EXPECT_EQ(Controller().History().back()->Price(), -cost);
    }
}

// Timed scoring charges 100 for each recycle when cards turn singly. Turning three, the first two
// are free and the third costs 20. Standard scoring charges nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, RecycleCostTest,
    ::testing::Values(RecycleCase{ScoreType::Windows, GameType::OneOnOne, {-100, -100, -100}},
                      RecycleCase{ScoreType::Windows, GameType::OneOnThree, {-100, -100, -100}},
                      RecycleCase{ScoreType::Windows, GameType::ThreeOnThree, {0, 0, -20}},
                      RecycleCase{ScoreType::Standard, GameType::OneOnOne, {0, 0, 0}},
                      RecycleCase{ScoreType::Standard, GameType::ThreeOnThree, {0, 0, 0}}),
                         testcase::ReadableName());

TEST_F(StockTest, ThreePassesRuleShowsTheStopIconAndDeadensTheStock) {
    StartWith(GameType::ThreeOnThree, ScoreType::Standard, true);
    // 26 taps: three times eight turns and the two recycles between them, which leaves the last
    // pass fully turned.
    Tap(8 * 3 + 2);  // three passes and two recycles
    EXPECT_EQ(Deck().Flips(), 3);
    EXPECT_EQ(Deck().Cursor(), -1);
    EXPECT_FALSE(Deck().CanBeFlipped());
    EXPECT_EQ(Deck().Icon().sprite, ThemeManager::StopSprite());
    EXPECT_TRUE(Deck().Icon().Object().ActiveSelf());
    const auto history = Controller().History().size();
    Card* active = Deck().CurrentActiveCard();
    Tap(3);
    // The dead taps must leave no history entry, or an undo would take back a move that changed
    // nothing.
    EXPECT_EQ(Controller().History().size(), history);
    EXPECT_EQ(Deck().Cursor(), -1);
    EXPECT_EQ(Deck().CurrentActiveCard(), active);
    EXPECT_TRUE(active->Active());
    // Only the active card can still be reached.
    EXPECT_EQ(Deck().AvailableCards(), std::vector<Card*>{active});
}

TEST_F(StockTest, PlayingTheActiveCardBringsBackTheNewestFlushedCard) {
    StartWith(GameType::ThreeOnThree);
    Tap(2);
    ASSERT_EQ(Deck().Shown(), Dealt(3, 6));
    // The second tap had pushed positions 0 to 2 out of the fan. Taking 5 away leaves room for one
    // card, so 2 returns on the left and 4 becomes active.
    Deck().RemoveCard(Dealt(5));
    EXPECT_EQ(Deck().Shown(), (std::vector<Card*>{Dealt(2), Dealt(3), Dealt(4)}));
    // Was 6: the card left from before the cursor, so the cursor drops by one and the next card to
    // turn stays the same.
    EXPECT_EQ(Deck().Cursor(), 5);
    EXPECT_EQ(Deck().CurrentActiveCard(), Dealt(4));
    EXPECT_TRUE(Dealt(4)->Active());
    EXPECT_EQ(Deck().Size(), 23);
}

TEST_F(StockTest, UndoOfATapTurnsItsCardsBack) {
    StartWith(GameType::ThreeOnThree);
    Tap(2);
    Controller().UndoLastMove();
    EXPECT_EQ(Deck().Cursor(), 3);
    // Undoing the tap also brings back the three cards that it had pushed out of the fan.
    EXPECT_EQ(Deck().Shown(), Dealt(0, 3));
    for (Card* c : Dealt(3, 6)) {
        EXPECT_FALSE(c->IsUp);
        EXPECT_EQ(c->Object().Position(), Deck().Position());
    }
    Controller().UndoLastMove();
    EXPECT_EQ(Deck().Cursor(), 0);
    EXPECT_TRUE(Deck().Shown().empty());
    // An undo removes its entry and adds none, so two taps and two undos leave the history empty.
    EXPECT_TRUE(Controller().History().empty());
}

TEST_F(StockTest, UndoOfThePassEndingTapLowersThePassCount) {
    StartWith(GameType::OneOnOne);
    Tap(24);
    ASSERT_EQ(Deck().Flips(), 1);
    Controller().UndoLastMove();
    // The pass was counted by the tap now undone, so the count must fall too, or the three-passes
    // rule would end the game's turning early.
    EXPECT_EQ(Deck().Flips(), 0);
    EXPECT_EQ(Deck().Cursor(), 23);
    EXPECT_EQ(Deck().CurrentActiveCard(), Dealt(22));
    EXPECT_FALSE(Dealt(23)->IsUp);
}

TEST_F(StockTest, UndoOfARecycleRestoresTheWholeWasteAndItsCost) {
    StartWith(GameType::OneOnThree, ScoreType::Windows);
    Tap(24);
    // A copy taken before the recycle empties the fan, for comparison after the undo.
    const auto shown = Deck().Shown();
    const int score = Controller().Score();
    Tap();
    ASSERT_EQ(Controller().Score(), score - 100);
    Controller().UndoLastMove();
    EXPECT_EQ(Controller().Score(), score);
    EXPECT_EQ(Deck().Cursor(), -1);
    EXPECT_EQ(Deck().Shown(), shown);
    for (Card* c : Deck().Cards()) EXPECT_TRUE(c->IsUp);
    EXPECT_EQ(Deck().CurrentActiveCard(), Dealt(23));
}

TEST_F(StockTest, SavedStateReadBackGivesTheSameStockFanAndPasses) {
    StartWith(GameType::OneOnThree);
    // One full pass, the recycle, and five taps into the second pass, so that the cursor, the pass
    // count, the fan and the cards pushed out of it all hold something to save.
    Tap(24 + 1 + 5);
    const SlotState saved = Deck().GetState();
    ASSERT_TRUE(saved.Fields);
    std::vector<std::string> keys;
    for (auto it = saved.Fields->begin(); it != saved.Fields->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"cursor", "shownStep", "flips", "shownMaxCount", "flushedCards",
                                              "shownIndexes"}));
    // Taken before the stock is cleared, so the places after reading can be compared with the
    // original ones.
    std::vector<engine::Vec3> places;
    for (Card* c : Deck().Cards()) places.push_back(c->Object().Position());

    Deck().Clear();
    // Lowered while the saved state refills the stock, as the fixture's FillStock does, and raised
    // again before the checks.
    Deck().isReady = false;
    ASSERT_TRUE(Deck().SetState(saved));
    Deck().isReady = true;
    EXPECT_EQ(Deck().Cursor(), 5);
    EXPECT_EQ(Deck().Flips(), 1);
    EXPECT_EQ(Deck().Shown(), Dealt(2, 5));
    EXPECT_EQ(Deck().Cards(), Dealt(0, 24));
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(Deck().Cards()[i]->Object().Position(), places[i]) << i;
    EXPECT_TRUE(Dealt(4)->Active());
    EXPECT_FALSE(Dealt(3)->Active());
    EXPECT_EQ(Deck().GetState().Fields, saved.Fields);
}

TEST_F(StockTest, ASavedNumberBeyondAnIntIsRefusedNotWrapped) {
    StartWith(GameType::OneOnOne);
    Tap(5);
    // Each of these, cast down to an int, would wrap to a value the stock accepts.
    const std::vector<std::pair<const char*, nlohmann::ordered_json>> tampered = {
        {"cursor", 4294967296ull + 5}, {"flips", 4294967296ull + 1}, {"shownStep", -4294967296ll + 1},
        {"shownMaxCount", 18446744073709551615ull - 4294967294ull}};
    const SlotState original = Deck().GetState();
    // Kept to their low 32 bits, the values would be 5 for the cursor and 1 for each of the
    // others.
    for (const auto& [key, value] : tampered) {
        SlotState saved = original;
        (*saved.Fields)[key] = value;
        // Each try starts from an emptied stock, so the result of one does not lean on the one
        // before.
        Deck().Clear();
        Deck().isReady = false;
        EXPECT_FALSE(Deck().SetState(saved)) << key;
        Deck().isReady = true;
    }
}

TEST_F(StockTest, ReachableCardsAreTheActiveOneAndThoseThatComeUpLater) {
    StartWith(GameType::ThreeOnThree);
    Tap(1);
    // Active card 2, then 5, 8, … in this pass, then 2, 5, … again in the next one, and the last card.
    std::vector<Card*> expected;
    // Eight cards, 2, 5, 8 and on to 23. As 24 divides by three, the next pass stops at the same
    // cards and adds no new ones.
    for (int p = 2; p < 24; p += 3) expected.push_back(Dealt(p));
    EXPECT_EQ(Deck().AvailableCards(), expected);
    EXPECT_TRUE(Deck().ContainsCard(Dealt(23)));
    // Position 22 is always turned together with 23 on top of it, so it cannot be reached until a
    // card is played.
    EXPECT_FALSE(Deck().ContainsCard(Dealt(22)));
}
