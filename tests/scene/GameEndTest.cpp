// The end of a game: wins, the continue question, losses and auto-play.
#include "progress/KlondikeStatistics.h"
#include "lang/LocalizationManager.h"
#include "scene/TableFixture.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

// Lays out prepared end positions and checks what follows a win, a loss and the continue question.
// Set-up starts a game, readies touch input and empties the table, so the piles a test fills
// decide which moves exist; play is then switched on by hand. Tests act by drag, tap, stock click
// or the auto-play task and then step frames, because the finish window opens after a delay. Win
// and loss records are read through static calls rather than from the table, so tests reset them
// or compare with an earlier value.
struct GameEndTest : TouchTable {
    void SetUp() override {
        StartGame();
        SetUpTouch();
        ClearTable();
        Controller().IsGamePlayable = true;
    }
    // Foundations complete up to `top` (value index) for each suit.
    void FoundationsUpTo(const std::array<int, 4>& top) {
        // The ace leads the list although its value index, 12, is the highest, so it is exempt
        // from the limit that ends the pile. With Ten (8) the pile is the ace and 0 to 8, ten
        // cards. A negative top leaves the foundation unfilled.
        for (int s = 0; s < 4; ++s) {
            std::vector<int> pile;
            for (int v : {Ace, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
                if (v != Ace && v > top[static_cast<std::size_t>(s)]) break;
                pile.push_back(Ix(s, v));
            }
            if (top[static_cast<std::size_t>(s)] >= 0) FillFoundation(s, pile);
        }
    }
};

TEST_F(GameEndTest, FourthKingWinsByDragAndByTap) {
    int won = 0;
    Controller().OnGameWon.Subscribe([&] { ++won; });
    for (bool drag : {true, false}) {
        won = 0;
        SCOPED_TRACE(drag ? "drag" : "tap");
        // The second pass follows a finished game, so the win flag, a question left open and both
        // play flags are put back before the piles are laid.
        ClearTable();
        PlayerController::SetIsLastGameWin(false);
        if (QuestionOpen()) Answer(false);
        Controller().IsGamePlayable = true;
        Controller().IsGamePaused = false;
        // 51 cards are home, three suits of 13 and 12 spades, so the spade king alone decides the
        // game.
        FoundationsUpTo({King, King, King, Queen});
        FillColumn(2, {Ix(S, King)}, 0);
        EXPECT_FALSE(Controller().IsWin());
        if (drag)
            DragTo(C_(Ix(S, King)), Controller().Foundation()[3]->Position());
        else
            Tap(C_(Ix(S, King)));
        EXPECT_TRUE(Controller().IsWin());
        EXPECT_TRUE(PlayerController::IsLastGameWin());
        EXPECT_TRUE(Controller().IsGamePaused);
        EXPECT_FALSE(Controller().IsGamePlayable);
        Frames(25);  // 0.42 s
        EXPECT_FALSE(Finish().IsOpen());
        // Now 35 frames, 0.58 s, after the win: the window has opened somewhere between the two
        // checks.
        Frames(10);
        EXPECT_TRUE(Finish().IsOpen());
        EXPECT_EQ(Finish().msg->text, LocalizationManager::GetText("winText"));
        EXPECT_EQ(won, 1);
        Finish().NewGame(true);
        Frames(2);
    }
}

TEST_F(GameEndTest, ThreeFoundationsAndAQueenAreNoWin) {
    FoundationsUpTo({King, King, King, Queen});
    Controller().CheckGame();
    EXPECT_FALSE(Controller().IsWin());
    EXPECT_FALSE(PlayerController::IsLastGameWin());
}

// Neither the nine of clubs nor the jack of hearts fits the seven of diamonds, and no ace is
// about, so no move exists. Still the question waits for the click that turns the second and last
// card.
TEST_F(GameEndTest, ContinueQuestionComesWithTheTapThatTurnsTheLastCardAndNotAfterYes) {
    FillColumn(0, {Ix(D, 5)}, 0);
    FillStock({Ix(C, 7), Ix(H, 9)});
    Controller().ProcessDeckClick();
    EXPECT_FALSE(QuestionOpen());
    Controller().ProcessDeckClick();
    ASSERT_TRUE(QuestionOpen());
    EXPECT_EQ(QuestionText(), LocalizationManager::GetText("continueDialog"));
    EXPECT_EQ(ButtonText(true), LocalizationManager::GetText("continue"));
    EXPECT_EQ(ButtonText(false), LocalizationManager::GetText("restart"));
    // A missing phrase gives back its key, so the comparison with GetText would hold even without
    // a language file. The capital letter proves that the text was read.
    EXPECT_EQ(ButtonText(true), "Continue");  // the English file is read at start-up
    Answer(true);
    EXPECT_TRUE(PlayerController::IsContinueGame());
    EXPECT_FALSE(table.layout->IsHintButtonEnabled());
    Controller().ProcessDeckClick();  // recycle
    Controller().ProcessDeckClick();
    Controller().ProcessDeckClick();
    EXPECT_FALSE(QuestionOpen());
}

TEST_F(GameEndTest, NoShowsTheLossWindowAfterSixTenthsOfASecond) {
    FillColumn(0, {Ix(D, 5)}, 0);
    FillStock({Ix(C, 7)});
    // The total may carry losses from earlier games, so the test checks the difference.
    const int losses = PlayerController::TotalLoses();
    Controller().ProcessDeckClick();
    ASSERT_TRUE(QuestionOpen());
    Answer(false);
    EXPECT_EQ(PlayerController::TotalLoses(), losses + 1);
    EXPECT_EQ(C_(Ix(D, 5))->Layer(), 3);  // the table is hidden
    Frames(33);                            // 0.55 s
    EXPECT_FALSE(Finish().IsOpen());
    Frames(5);
    EXPECT_TRUE(Finish().IsOpen());
    EXPECT_EQ(Finish().msg->text, LocalizationManager::GetText("loseText"));
    // The player had tapped the stock, so the game counts, as a loss.
    EXPECT_EQ(KlondikeStatistics::Read("gamesOneOnOne"), 1);
    EXPECT_EQ(KlondikeStatistics::Read("winsOneOnOne"), 0);
}

TEST_F(GameEndTest, AutoPlayMovesACardEveryFifteenHundredthsScoresAndWins) {
    // 11, 11, 12 and 10 cards make 44 at home. The columns hold the other eight, all face up.
    FoundationsUpTo({Jack, Jack, Queen, Ten});
    FillColumn(0, {Ix(D, King), Ix(D, Queen)}, 0);
    FillColumn(3, {Ix(H, King), Ix(S, Queen)}, 0);
    FillColumn(5, {Ix(H, Queen)}, 0);
    FillColumn(6, {Ix(S, King), Ix(C, King), Ix(S, Jack)}, 0);
    ASSERT_TRUE(Controller().CanAutoPlay());
    ClearSounds();
    const int before = Controller().Score();
    auto onFoundations = [this] {
        int n = 0;
        for (auto* f : Controller().Foundation()) n += f->Size();
        return n;
    };
    const int start = onFoundations();
    Controller().StartTask(Controller().AutoPlay());
    EXPECT_FALSE(Controller().IsGamePlayable);
    EXPECT_EQ(onFoundations(), start + 1);  // the first card goes at once
    int moved = 0;
    std::vector<double> times;
    double t0 = scene.Time().time;
    while (onFoundations() < 52 && scene.Time().time - t0 < 5) {
        const int n = onFoundations();
        // Steps of 5 ms time a move far more finely than a 60 Hz frame. The first card went before
        // the loop, so seven times are recorded and six gaps compared; the tolerance is just over
        // two steps.
        scene.Step(0.005f);
        if (onFoundations() != n) times.push_back(scene.Time().time - t0);
    }
    moved = onFoundations() - start;
    EXPECT_EQ(moved, 8);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.15, 0.011) << i;
    Frames(30);
    EXPECT_EQ(Controller().Score(), before + 10 * moved);
    EXPECT_TRUE(Controller().IsWin());
    EXPECT_TRUE(PlayerController::IsLastGameWin());
    int fives = 0;
    for (const auto& s : SoundsPlayed()) fives += s.id == 5 ? 1 : 0;
    EXPECT_EQ(fives, 4);  // the 1st, 3rd, 5th and 7th move
    EXPECT_TRUE(Controller().History().empty());
}
