#pragma once
// Simulated players for grading deals. They see only what a person sees: the face-up
// cards of the columns, the active waste card, the foundations and whether the stock
// can be tapped. Each game they play is one randomised playout.
#include <cstdint>

#include "solver/Cards.h"
#include "solver/GameRules.h"
#include "solver/Random.h"

namespace solver {

enum class PlayerKind {
    // A casual player: any sensible card move, picked at random; the stock only
    // when no card can move. The reference for the difficulty levels.
    Reference,
    // A careful player: safe cards up first, then the moves that turn up a card from
    // the tallest pile of face-down cards, then the waste; a little randomness.
    Strong,
};

struct PlayoutResult {
    bool won = false;
    int steps = 0;
};

PlayoutResult PlayOut(const Deal& deal, GameRules rules, PlayerKind kind, Random& random);

// Share of `games` playouts won, each with its own random sequence from `seed`.
double WinRate(const Deal& deal, GameRules rules, PlayerKind kind, int games, uint64_t seed);

}  // namespace solver
