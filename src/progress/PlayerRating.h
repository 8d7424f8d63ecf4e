#pragma once
// The player's rating and stage. Until the rating is built its tuning records count as assigned
// and the stage changes are not kept.
namespace klondike {

enum class GameStage { Win, Lose, Reset };

class PlayerRating {
public:
    static inline bool isAssigned = true;
    static void SetGameStage(GameStage, double /*seconds*/) {}
};

}  // namespace klondike
