#pragma once
// The player's rating and stage. Until the rating is built its tuning records count as assigned
// and the stage changes are not kept.
namespace klondike {

enum class GameStage { Win, Lose, Reset };
// What moved the rating: the rating itself is not kept yet.
enum class RatingChange { Win, Lose, UndoMove, TakeHint };

class PlayerRating {
public:
    static inline bool isAssigned = true;
    static void SetGameStage(GameStage, double /*seconds*/) {}
    static void SetPlayerPoints(RatingChange) {}
};

}  // namespace klondike
