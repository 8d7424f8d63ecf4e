#pragma once
// The packaged deal files: one JSON object whose members are the difficulty levels
// "0".."17", each an array of deals, a deal an array of 53 integers: its Id, then the
// 52 card indexes in deal order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Cards.h"
#include "solver/GameRules.h"
#include "solver/Solver.h"

namespace solver {

constexpr int LevelCount = 18;

struct DealEntry {
    int level = 0;
    int id = 0;
    Deal cards{};
    size_t position = 0;  // index within its level, for messages
};

struct ParsedDealFile {
    std::vector<DealEntry> deals;     // the well-formed deals, in file order
    std::vector<std::string> errors;  // one line per fault, naming the deal
    bool Ok() const { return errors.empty(); }
};

// Never throws: malformed text, wrong shapes, bad levels, bad or repeated cards and
// repeated Ids all come back as messages.
ParsedDealFile ParseDealFile(std::string_view text);

// levels[l] holds the deals of level l, each with its Id.
std::string WriteDealFile(const std::vector<std::vector<DealEntry>>& levels);

// Where a deal sits, for messages: "level 3, deal 5 (Id 123)".
std::string DealLabel(const DealEntry& deal);

struct VerifyOptions {
    GameType type = GameType::OneOnOne;
    size_t sampleEvery = 1;  // check every n-th deal of the file
    SolveLimits limits{.maxStates = 20'000'000, .maxSeconds = 0};
    int threads = 1;
};

struct VerifyReport {
    size_t deals = 0;    // well-formed deals in the file
    size_t checked = 0;  // deals re-solved
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

// Re-solves the deals under the three-passes rule and replays each solution on the
// plain game model; any format fault, any deal not proved winnable and any solution
// that does not replay to a win is an error.
VerifyReport VerifyDealFile(std::string_view text, const VerifyOptions& options);

// The game type a deal file is for, from its name ("playable_ThreeOnThree_v1.json").
std::optional<GameType> GameTypeFromFileName(std::string_view name);

}  // namespace solver
