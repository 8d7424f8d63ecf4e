#pragma once
// The rule variants a deal is played under.
#include <optional>
#include <string_view>

namespace solver {

// Same numbering as the game's own setting. The one-card fan of OneOnThree changes
// nothing in play: only the newest turned card is playable either way.
enum class GameType { OneOnOne = 0, OneOnThree = 1, ThreeOnThree = 2 };

struct GameRules {
    GameType type = GameType::OneOnOne;
    // At most three passes through the stock (the three-passes setting, which the
    // Windows score rule also forces); otherwise the waste may be recycled forever.
    bool threePasses = false;

    int TurnSize() const { return type == GameType::ThreeOnThree ? 3 : 1; }
};

std::string_view GameTypeName(GameType type);
std::optional<GameType> ParseGameType(std::string_view name);

}  // namespace solver
