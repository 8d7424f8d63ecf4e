#pragma once
// Builds a graded deal file: draws deals from a seed, keeps the ones proved winnable
// within three passes, grades them and cuts them into the difficulty levels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/DealFile.h"
#include "solver/Grading.h"
#include "solver/Solver.h"

namespace dealgen {

struct GenerateOptions {
    solver::GameType type = solver::GameType::OneOnOne;
    int perLevel = 100;
    uint64_t seed = 1;
    int threads = 2;
    // A node budget, never a clock, so the file does not depend on the machine.
    solver::SolveLimits limits{.maxStates = 1'500'000, .maxSeconds = 0};
    solver::GradingOptions grading;
};

struct LevelFigures {
    int level = 0;
    size_t deals = 0;
    double referenceWinRate = 0;  // means over the level
    double strongWinRate = 0;
    double minReference = 0, maxReference = 0;
    double solverStates = 0;
    size_t referenceNeverWins = 0;
};

struct GenerateResult {
    std::vector<std::vector<solver::DealEntry>> levels;
    std::vector<LevelFigures> figures;
    uint64_t drawn = 0, winnable = 0, notWinnable = 0, undecided = 0;
    double seconds = 0;
};

GenerateResult Generate(const GenerateOptions& options, const std::function<void(const std::string&)>& log);

// A Markdown table of the per-level figures.
std::string FiguresTable(const GenerateResult& result);

}  // namespace dealgen
