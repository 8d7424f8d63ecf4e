// What the game does to the player record and the rating: new games, wins, losses, restarts,
// undos and hints, each through the controller as the player causes it.
#include <climits>

#include "platform/store/KeyValueStore.h"
#include "progress/KlondikeStatistics.h"
#include "progress/PlayerKeys.h"
#include "progress/PlayerRating.h"
#include "scene/TableFixture.h"
#include "ui/UI_LabeledDialog.h"

using namespace klondike;
using namespace klondike::testing;
using R = PlayerRating;
using P = PlayerController;

namespace {

// Plays out the events that change the player record and checks the stored counts, the rating and
// the stage after them. The fixture deals a first game before a test begins, so that game is
// already counted. The two helpers replace the table with a position one action away from a loss
// or a win, and the controller then does the counting. The values are static and outlive a single
// game, so a test sets those it depends on before the event and reads them afterwards.
struct PlayerProgressTest : TouchTable {
    void SetUp() override {
        StartGame();
        SetUpTouch();
    }
    // Leaves one column card and one stock card, so that a single stock tap brings up the
    // question; answering it with no is what counts as the loss. A failed ASSERT here ends the
    // helper but not the test that called it.
    void LoseByTheQuestion() {
        ClearTable();
        Controller().IsGamePlayable = true;
        FillColumn(0, {Ix(D, 5)}, 0);
        FillStock({Ix(C, 7)});
        Controller().ProcessDeckClick();
        ASSERT_TRUE(QuestionOpen());
        Answer(false);
    }
    void WinByTheLastKing() {
        ClearTable();
        Controller().IsGamePlayable = true;
        for (int s = 0; s < 4; ++s) {
            std::vector<int> pile;
            // The ace comes first because a foundation is built up from it, while value 0 is the
            // two. The king of spades is held back, so 51 cards lie on the foundations and one tap
            // finishes the game.
            for (int v : {Ace, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
                if (!(s == S && v == King)) pile.push_back(Ix(s, v));
            FillFoundation(s, pile);
        }
        FillColumn(2, {Ix(S, King)}, 0);
        Tap(C_(Ix(S, King)));
        ASSERT_TRUE(Controller().IsWin());
    }
};

TEST_F(PlayerProgressTest, NewGamesCountFromTheFirstAndGamesToWinFromTheEleventh) {
    EXPECT_EQ(P::TotalGames(), 1);
    EXPECT_EQ(P::GamesToWin(), 1);
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 12; ++i) {
        Controller().NewGame(true, AdsCase::None);
        seen.emplace_back(P::TotalGames(), P::GamesToWin());
    }
    // Games to win stays at 1 up to a total of ten and then grows with the total: 11 gives 2 and
    // 13 gives 4, which is the total less nine.
    const std::vector<std::pair<int, int>> expected = {{2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},
                                                       {8, 1},  {9, 1},  {10, 1}, {11, 2}, {12, 3}, {13, 4}};
    EXPECT_EQ(seen, expected);
}

TEST_F(PlayerProgressTest, AWinLowersTheRatingAndSendsTheStageBackToOne) {
    R::SetPlayerStage(3);
    P::SetGamesToWin(6);
    WinByTheLastKing();
    EXPECT_EQ(R::RatingPoints(), 487);
    EXPECT_EQ(R::RatingPointsV2(), 487);
    EXPECT_EQ(R::PlayerStage(), 1);
    // One win gives 2 here, so the count stood at 1 before it; the loss test shows the same for
    // losses.
    EXPECT_EQ(P::TotalWins(), 2);
    EXPECT_EQ(P::GamesToWin(), 1);
    EXPECT_TRUE(P::IsLastGameWin());
}

TEST_F(PlayerProgressTest, ALossRaisesTheRatingAndTheStage) {
    LoseByTheQuestion();
    EXPECT_EQ(R::RatingPointsV2(), 505);
    EXPECT_EQ(R::RatingPoints(), 505);
    EXPECT_EQ(R::PlayerStage(), 2);
    EXPECT_EQ(P::TotalLoses(), 2);
}

TEST_F(PlayerProgressTest, ARestartRaisesTheStageOnlyAfterALongGame) {
    struct Case {
        long long seconds;
        int stage;
    };
    // The two cases sit on either side of the limit: at 98 seconds the stage stays at 1, at 99 it
    // becomes 2.
    for (const Case c : {Case{98, 1}, {99, 2}}) {
        SCOPED_TRACE(c.seconds);
        R::SetPlayerStage(1);
        Controller().SetGameTime(TimeSpan::FromSeconds(c.seconds));
        const int resets = P::TotalResets();
        Controller().OnRestartClicked(true);
        ASSERT_TRUE(table.layout->labeledDialog->IsOpen());
        table.layout->labeledDialog->Confirm();
        EXPECT_EQ(R::PlayerStage(), c.stage);
        EXPECT_EQ(P::TotalResets(), resets + 1);
        EXPECT_EQ(R::RatingPointsV2(), 500) << "a restart leaves the rating";
        // The restart deals again over several frames; the next case must not set its clock and
        // click before that deal is done.
        ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    }
}

TEST_F(PlayerProgressTest, EachUndoAndEachHintAddOne) {
    ClearTable();
    Controller().IsGamePlayable = true;
    FillColumn(0, {Ix(S, Ace)}, 0);
    FillColumn(1, {Ix(H, 5)}, 0);
    // Two rounds of move and undo take the rating from 500 to 502, so the move itself adds
    // nothing. The 30 frames let the card get back before it is moved again.
    for (int i = 0; i < 2; ++i) {
        Controller().MoveCardsBetweenSlots(Column(0), Column(0)->GetGroup(C_(Ix(S, Ace))), Foundation(0));
        Controller().UndoLastMove();
        Frames(30);
    }
    EXPECT_EQ(R::RatingPointsV2(), 502);
    table.layout->OnHintClicked();
    EXPECT_EQ(R::RatingPointsV2(), 503);
    EXPECT_EQ(R::RatingPoints(), 503);
    EXPECT_EQ(P::HintCountPerGame, 1);
}

}  // namespace

namespace {
// A record that reached the int's limit (stored by hand, or by a very long life): each count,
// the score and the rating stayed signed overflows (undefined; a release build wrapped them to
// negative numbers).
TEST_F(PlayerProgressTest, CountsTheScoreAndTheRatingAtTheIntsLimitStayThere) {
    auto& store = engine::KeyValueStore::Instance();
    const std::string type = GameSettings::TypePrefix();
    for (const std::string& key : {std::string(Constants::Player::TotalGames), std::string(Constants::Player::TotalWins),
                                  std::string(Constants::Player::GamesToWin), std::string(Constants::Player::TotalResets),
                                  std::string(KlondikeStatistics::GAMES_KEY) + type,
                                  std::string(KlondikeStatistics::WINS_KEY) + type,
                                  std::string(KlondikeStatistics::GAMES_TODAY_KEY)})
        store.SetInt(key, INT_MAX);
    R::SetRatingPointsV2(INT_MAX);
    Controller().SetScore(INT_MAX);
    WinByTheLastKing();
    EXPECT_EQ(Controller().Score(), INT_MAX);
    EXPECT_EQ(P::TotalWins(), INT_MAX);
    EXPECT_EQ(store.GetInt(std::string(KlondikeStatistics::GAMES_KEY) + type, 0), INT_MAX);
    EXPECT_EQ(store.GetInt(std::string(KlondikeStatistics::WINS_KEY) + type, 0), INT_MAX);
    // Games and wins both stand at the limit, which makes 100 percent; multiplying the wins by 100
    // as an int would overflow. The default of -1 tells a missing key from a real percentage.
    EXPECT_EQ(store.GetInt(std::string(KlondikeStatistics::WIN_PRC_KEY) + type, -1), 100);
    EXPECT_EQ(store.GetInt(KlondikeStatistics::GAMES_TODAY_KEY, 0), INT_MAX);
    EXPECT_EQ(R::RatingPointsV2(), PlayerRating::irData.load()->Max) << "pulled back into the rating's range";

    // The win has just pulled the rating down to its maximum, so it is put at the limit again for
    // the new game.
    R::SetRatingPointsV2(INT_MAX);
    P::SetGamesToWin(INT_MAX);  // the win set it back to one
    Controller().NewGame(true, AdsCase::None);
    EXPECT_EQ(P::TotalGames(), INT_MAX);
    EXPECT_EQ(P::GamesToWin(), INT_MAX);
    EXPECT_GE(P::ShuffleDifficulty(), 0);
    EXPECT_LE(P::ShuffleDifficulty(), PlayerRating::MaxDifficulty);
}
}  // namespace
