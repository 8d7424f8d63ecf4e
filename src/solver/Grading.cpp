/*
 * Measures a deal by simulated play, orders deals by those measures and cuts the ordered pool into
 * levels. The two win rates come from separate runs, while solver effort and draw number are
 * passed in by the caller.
 */
#include "solver/Grading.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "solver/Player.h"

namespace solver {

DealGrade GradeDeal(const Deal& deal, GameType type, uint64_t solverStates, uint64_t order,
                    const GradingOptions& options, uint64_t seed) {
    const GameRules rules{type, /*threePasses=*/false};
    DealGrade grade;
    grade.referenceWinRate = WinRate(deal, rules, PlayerKind::Reference, options.referenceGames, SubSeed(seed, 1));
    grade.strongWinRate = WinRate(deal, rules, PlayerKind::Strong, options.strongGames, SubSeed(seed, 2));
    grade.solverStates = solverStates;
    grade.order = order;
    return grade;
}

bool EasierThan(const DealGrade& a, const DealGrade& b) {
    // Rates are compared exactly: treating close values as equal could make the order
    // inconsistent, which std::sort does not allow.
    if (a.referenceWinRate != b.referenceWinRate) return a.referenceWinRate > b.referenceWinRate;
    if (a.strongWinRate != b.strongWinRate) return a.strongWinRate > b.strongWinRate;
    if (a.solverStates != b.solverStates) return a.solverStates < b.solverStates;
    return a.order < b.order;
}

std::vector<std::vector<size_t>> AssignLevels(const std::vector<DealGrade>& pool, int levels, int perLevel) {
    assert(pool.size() == static_cast<size_t>(levels) * perLevel && "the pool must fill every level exactly");
    std::vector<size_t> order(pool.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return EasierThan(pool[a], pool[b]); });
    std::vector<std::vector<size_t>> result(levels);
    // With 100 deals per level, sorted place 250 falls in level 2. The second condition keeps the
    // index inside result even where the assert is compiled out.
    for (size_t i = 0; i < order.size() && i / perLevel < static_cast<size_t>(levels); ++i)
        result[i / perLevel].push_back(order[i]);
    return result;
}

}  // namespace solver
