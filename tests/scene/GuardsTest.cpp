// What no input may do to the table: undo while auto-play runs or behind the finish window,
// a quit question dropped with its pause left behind, and the deal's shadows.
#include <map>

#include "scene/TableFixture.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

namespace {
struct GuardsTest : TouchTable {
    void SetUp() override {
        StartGame();
        SetUpTouch();
        ClearTable();
        Controller().IsGamePlayable = true;
    }
    // One recorded move, then a table that auto-play finishes.
    void NearlyWon() {
        const std::array<int, 4> top{Jack, Jack, Queen, Ten};
        for (int s = 0; s < 4; ++s) {
            std::vector<int> pile{Ix(s, Ace)};
            for (int v = 0; v <= top[static_cast<std::size_t>(s)]; ++v) pile.push_back(Ix(s, v));
            FillFoundation(s, pile);
        }
        FillColumn(0, {Ix(D, King), Ix(D, Queen)}, 0);
        FillColumn(3, {Ix(H, King), Ix(S, Queen)}, 0);
        FillColumn(5, {Ix(H, Queen)}, 0);
        FillColumn(6, {Ix(S, King), Ix(C, King), Ix(S, Jack)}, 0);
        Controller().MoveCardsBetweenSlots(Column(5), Column(5)->GetGroup(C_(Ix(H, Queen))), Column(1));
        ASSERT_EQ(Controller().History().size(), 1u);
        ASSERT_TRUE(Controller().CanAutoPlay());
    }
    std::map<int, int> Places() {
        std::map<int, int> places;
        for (auto& [name, slot] : Controller().Slots())
            for (Card* c : slot->Cards()) places[c->Index] += 1;
        return places;
    }
    int Home() {
        int n = 0;
        for (auto* f : Controller().Foundation()) n += f->Size();
        return n;
    }
};
}  // namespace

TEST_F(GuardsTest, UndoWaitsOutAutoPlayAndTheFinishWindow) {
    NearlyWon();
    Controller().StartTask(Controller().AutoPlay());
    Frames(20);  // a few cards gone home, more to come
    ASSERT_LT(Home(), 52);
    Controller().UndoLastMove();
    ASSERT_TRUE(RunUntil([this] { return Finish().IsOpen(); }, 900));
    Controller().UndoLastMove();
    Frames(30);
    for (const auto& [card, count] : Places()) EXPECT_EQ(count, 1) << "card " << card;
    EXPECT_EQ(Places().size(), 52u);
    EXPECT_EQ(Home(), 52);
    EXPECT_TRUE(Controller().IsWin());
}

TEST_F(GuardsTest, AQuitQuestionDroppedForAnOpenOneLeavesNoPause) {
    Controller().AskToContinue();
    ASSERT_TRUE(QuestionOpen());
    table.layout->OnCloseClicked();  // dropped: the continue question is on screen
    EXPECT_FALSE(Controller().IsGamePaused);
    Answer(true);  // continue playing
    Frames(2);
    EXPECT_FALSE(Controller().IsGamePaused);
}

struct DealShadowTest : TableFixture, ::testing::WithParamInterface<bool> {};

TEST_P(DealShadowTest, TheFaceDownPileOfEachColumnHasItsShadow) {
    StartGame(GetParam());
    Frames(30);
    for (auto* column : Controller().Stacks()) {
        const auto& cards = column->Cards();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // The bottom card shadows the face-down pile; the face-up card has its own.
            const bool wanted = i == 0 || cards[i]->IsUp;
            EXPECT_EQ(cards[i]->shadow->Enabled(), wanted) << column->Name() << " card " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Deal, DealShadowTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Animated" : "Instant"); });
