// The rating, the stage and the difficulty of the next deal drawn from them, with the built-in
// tuning.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/system/Random.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"

namespace klondike {
namespace {

using R = PlayerRating;

// Exercises the static rating code through its public calls: tests store a rating or stage, apply
// game events or draw levels, and read the result back. The values live in the key-value store and
// the tuning in shared pointers, so both outlive a test. SetUp therefore drops the store instance
// and installs default tuning, and TearDown does the same again so that nothing carries over into
// later tests.
struct PlayerRatingTest : ::testing::Test {
    void SetUp() override {
        engine::KeyValueStore::SetInstance(nullptr);
        R::irData = std::make_shared<const IRData>();
        R::mstData = std::make_shared<const MSTData>();
    }
    void TearDown() override { SetUp(); }
    static void Apply(GamePointsCase c, int times) {
        for (int i = 0; i < times; ++i) R::SetPlayerPoints(c);
    }
    // The levels drawn for the stored rating and stage over many draws.
    static std::vector<int> Levels(int rating, int stage) {
        // Only the V2 rating and the stage are set, because the draw depends on these. The fixed
        // seed makes the list repeatable. Many draws are needed because the outermost levels cover
        // a narrower slice: with draws from 0.3 to 0.9, level 3 gets only those up to 0.35, half
        // the width of level 4.
        R::SetRatingPointsV2(rating);
        R::SetPlayerStage(stage);
        engine::Random::InitState(11);
        std::vector<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int d = R::PlayerShuffleDifficulty();
            if (std::find(seen.begin(), seen.end(), d) == seen.end()) seen.push_back(d);
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }
};

TEST_F(PlayerRatingTest, WinsLowerBothRatingsDownToTheMinimum) {
    EXPECT_EQ(R::RatingPoints(), 500);
    Apply(GamePointsCase::Win, 10);
    // Ten wins take off 130, or 13 each on average. Forty more at that pace would take off 520,
    // well past the bottom, so the rating stops at 1.
    EXPECT_EQ(R::RatingPoints(), 370);
    EXPECT_EQ(R::RatingPointsV2(), 370);
    Apply(GamePointsCase::Win, 40);
    EXPECT_EQ(R::RatingPoints(), 1);
    EXPECT_EQ(R::RatingPointsV2(), 1);
}

TEST_F(PlayerRatingTest, LossesUndosAndHintsRaiseTheRatingUpToTheMaximum) {
    Apply(GamePointsCase::UndoMove, 2);
    Apply(GamePointsCase::TakeHint, 1);
    EXPECT_EQ(R::RatingPointsV2(), 503);
    EXPECT_EQ(R::RatingPoints(), 503);
    R::SetRatingPoints(998);
    R::SetRatingPointsV2(998);
    R::SetPlayerPoints(GamePointsCase::Lose);
    EXPECT_EQ(R::RatingPoints(), 1000);
    EXPECT_EQ(R::RatingPointsV2(), 1000);
}

TEST_F(PlayerRatingTest, AStoredRatingOutOfRangeIsPulledBackAtTheNextChangeOnly) {
    R::SetRatingPointsV2(5000);
    // The setter stores the number unchecked, and the limit is applied when points are next added
    // or removed. Even a win, which lowers the rating, leaves 5000 far above the limit, so it ends
    // at 1000.
    EXPECT_EQ(R::RatingPointsV2(), 5000);
    R::SetPlayerPoints(GamePointsCase::Win);
    EXPECT_EQ(R::RatingPointsV2(), 1000);
    // This is 7 below the largest 32-bit int. A sum that wrapped round to a negative number would
    // be pulled to the minimum instead of to 1000.
    R::SetRatingPoints(2147483640);
    R::SetPlayerPoints(GamePointsCase::Lose);
    EXPECT_EQ(R::RatingPoints(), 1000);
}

TEST_F(PlayerRatingTest, TheStageClimbsToFiveAndAWinSendsItBackToOne) {
    struct Step {
        GameCase gameCase;
        double seconds;
        int stageAfter;
    };
    // The steps build on each other, each starting from the stage the one before left. A loss or a
    // replay climbs whatever the time, while a reset climbs only after long enough play: 98.5 s
    // leaves stage 3 and 98.6 s moves it to 4.
    const std::vector<Step> steps = {
        {GameCase::Lose, 0, 2},    {GameCase::Replay, 0, 3}, {GameCase::Reset, 98.5, 3}, {GameCase::Reset, 98.6, 4},
        {GameCase::Lose, 0, 5},    {GameCase::Lose, 0, 5},   {GameCase::Reset, 500, 5},  {GameCase::Win, 0, 1},
        {GameCase::Reset, 10, 1},
    };
    EXPECT_EQ(R::PlayerStage(), 1);
    for (const auto& s : steps) {
        R::SetGameStage(s.gameCase, s.seconds);
        EXPECT_EQ(R::PlayerStage(), s.stageAfter) << "case " << static_cast<int>(s.gameCase) << " after " << s.seconds << " s";
    }
}

TEST_F(PlayerRatingTest, AStoredStageOutOfRangeDrawsAsStageOneAndStaysUntilAWin) {
    R::SetPlayerStage(7);
    R::SetGameStage(GameCase::Lose, 0);
    EXPECT_EQ(R::PlayerStage(), 7);
    // Levels reseeds the generator on each call, so two stages that draw from the same range give
    // identical lists.
    EXPECT_EQ(Levels(500, 7), Levels(500, 1));
    R::SetGameStage(GameCase::Win, 0);
    EXPECT_EQ(R::PlayerStage(), 1);
}

TEST_F(PlayerRatingTest, ADrawBecomesTheNearestLevelWithHalvesToEvenWithinZeroToSeventeen) {
    struct Case {
        float draw;
        int level;
    };
    // The draw times ten is rounded, then limited: 0.25 gives 2.5 and goes to the even 2, 0.35
    // gives 3.5 and goes to 4, 0.45 gives 4.5 and also goes to 4. 1.8 would be 18 and is held at
    // 17.
    for (const Case c : {Case{0.25f, 2}, {0.35f, 4}, {0.45f, 4}, {0.3f, 3}, {0.949f, 9}, {-0.2f, 0}, {-0.04f, 0},
                         {1.8f, 17}, {2.4f, 17}, {0.0f, 0}})
        EXPECT_EQ(R::DifficultyOfDraw(c.draw), c.level) << c.draw;
}

TEST_F(PlayerRatingTest, TheRatingAndStagePickTheLevelsOfTheNextDeals) {
    struct Case {
        int rating, stage;
        std::vector<int> levels;
    };
    // At rating 1000 and stage 5 every draw reaches the upper limit, which leaves the single level
    // 17.
    const std::vector<Case> cases = {
        {500, 1, {3, 4, 5, 6, 7, 8, 9}},
        {1000, 1, {7, 8, 9, 10, 11, 12, 13}},
        {1000, 5, {17}},
        {1, 1, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(Levels(c.rating, c.stage), c.levels) << c.rating << " at stage " << c.stage;
}

TEST_F(PlayerRatingTest, TheDrawIsKeptWithTheRangeItCameFrom) {
    engine::Random::InitState(5);
    // The call also stores the level, the draw and the range text, which the checks below read
    // back. With an empty store it works from rating 500 and stage 1.
    const int level = R::PlayerShuffleDifficulty();
    EXPECT_EQ(PlayerController::ShuffleDifficulty(), level);
    const float draw = R::PlayerRandomInInkWl();
    EXPECT_GE(draw, 0.3f - 1e-6f);
    EXPECT_LE(draw, 0.9f + 1e-6f);
    EXPECT_EQ(level, R::DifficultyOfDraw(draw));
    // The text states a range wider than the draw's: base minus and plus the width.
    const std::string range = PlayerController::DifficultyRange();
    const auto colon = range.find(':');
    // Stops the test here, since the substr calls below need a real position.
    ASSERT_NE(colon, std::string::npos) << range;
    // The ends -0.3 and 0.9 mean a base of 0.3 and a width of 0.6, while the draw itself runs from
    // the base up to 0.9.
    EXPECT_NEAR(std::stof(range.substr(0, colon)), -0.3f, 1e-5f);
    EXPECT_NEAR(std::stof(range.substr(colon + 1)), 0.9f, 1e-5f);
}

}  // namespace
}  // namespace klondike
