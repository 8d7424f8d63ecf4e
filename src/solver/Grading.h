#pragma once
// Difficulty of a winnable deal for a person, who sees only the face-up cards: the
// share of randomised games a casual simulated player wins, then the share a careful
// one wins, then the full-information solver's effort. Levels 0 (easiest) to 17 are
// equal slices of a pool of deals sorted by that order.
#include <cstdint>
#include <vector>

#include "solver/Cards.h"
#include "solver/GameRules.h"

namespace solver {

struct GradingOptions {
    int referenceGames = 600;  // playouts of the casual (reference) player per deal
    int strongGames = 300;     // playouts of the careful player per deal
};

struct DealGrade {
    double referenceWinRate = 0;
    double strongWinRate = 0;
    uint64_t solverStates = 0;  // effort of the three-passes proof
    uint64_t order = 0;         // the deal's draw number: the last tie-break, so levels are reproducible
};

// The players play the deal with the type's turn size and no pass limit, the
// game's default setting.
DealGrade GradeDeal(const Deal& deal, GameType type, uint64_t solverStates, uint64_t order,
                    const GradingOptions& options, uint64_t seed);

// True when `a` is the easier deal.
bool EasierThan(const DealGrade& a, const DealGrade& b);

// Sorts the pool easiest first and cuts it into `levels` slices of `perLevel` deals;
// result[l] holds the pool indexes of level l. The pool must hold levels * perLevel deals.
std::vector<std::vector<size_t>> AssignLevels(const std::vector<DealGrade>& pool, int levels, int perLevel);

}  // namespace solver
