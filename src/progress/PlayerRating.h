#pragma once
// The player's rating and stage, kept in the key-value store, and the difficulty of the next
// deal drawn from both. A win lowers the rating and sends the stage back to 1; losses, undos
// and hints raise the rating; losses and long abandoned games raise the stage.
//
// The tuning records are filled by the remote configuration from a worker thread before
// isAssigned turns true (release); the game reads them only after it saw the flag (acquire).
// A later replacement swaps a whole record atomically, so a reader never sees half of one.
#include <atomic>
#include <memory>

#include "progress/RatingRecords.h"

namespace klondike {

enum class GamePointsCase { Win = 0, Lose = 1, UndoMove = 2, TakeHint = 3 };
enum class GameCase { Win = 0, Lose = 1, Reset = 2, Replay = 3 };

class PlayerRating {
public:
    static inline std::atomic<bool> isAssigned = false;
    static inline std::atomic<std::shared_ptr<const IRData>> irData = std::make_shared<const IRData>();
    static inline std::atomic<std::shared_ptr<const MSTData>> mstData = std::make_shared<const MSTData>();
    static inline std::atomic<std::shared_ptr<const RateGameDialogData>> rateGameDialogData =
        std::make_shared<const RateGameDialogData>();

    static constexpr const char* RatingPointsKey = "ratingPoints";
    static constexpr const char* RatingPointsV2Key = "ratingPointsV2";
    static constexpr const char* PlayerStageKey = "playerStage";
    static constexpr const char* PlayerRandomInInkWlKey = "playerRandomInInkWl";
    static constexpr int MaxDifficulty = 17;
    // Seconds of play after which giving up a game counts like a loss for the stage.
    static constexpr double TimeToNewStage = 98.5;

    static void SetPlayerPoints(GamePointsCase pointsCase);
    // gameTime: the current game's play time in seconds.
    static void SetGameStage(GameCase gameCase, double gameTime);
    // Draws, stores and returns the difficulty level of the next deal, 0..MaxDifficulty.
    static int PlayerShuffleDifficulty();
    // The level a draw gives: ten times the draw, halves to the even level, within 0..17.
    static int DifficultyOfDraw(float draw);

    static int RatingPoints();
    static void SetRatingPoints(int value);
    static int RatingPointsV2();
    static void SetRatingPointsV2(int value);
    static int PlayerStage();
    static void SetPlayerStage(int value);
    static float PlayerRandomInInkWl();
    static void SetPlayerRandomInInkWl(float value);
};

}  // namespace klondike
