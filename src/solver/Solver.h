#pragma once
// Full-information solver: it sees every card, face down or not, and answers whether
// a deal can be won under the given rules, with a solution the game can replay.
//
//   solver::Solver s({solver::GameType::ThreeOnThree, /*threePasses=*/true});
//   solver::SolveResult r = s.Solve(deal, {.maxStates = 2'000'000, .maxSeconds = 1.0});
//   if (r.verdict == solver::Verdict::Winnable) replay(r.solution);
//
// The search is a depth-first search over a packed state with a transposition table
// keyed by a hash that ignores the order of the columns. Cards that can never be
// needed in the tableau go up to the foundations at once; the stock is not searched
// tap by tap but as "play the card that n taps make active"; moves that cannot lead
// anywhere new (a King that already lies on an empty column moving to another one,
// part of a run moving without freeing a card for the foundations) are not tried.
#include <cstdint>
#include <memory>

#include "solver/Cards.h"
#include "solver/GameRules.h"
#include "solver/SolutionMove.h"

namespace solver {

enum class Verdict { Winnable, NotWinnable, Undecided };
const char* VerdictName(Verdict verdict);

struct SolveLimits {
    uint64_t maxStates = 5'000'000;  // distinct states examined before giving up
    double maxSeconds = 0;           // wall-clock limit; 0 for none (keeps results reproducible)
};

struct SolveResult {
    Verdict verdict = Verdict::Undecided;
    Solution solution;     // filled when winnable: every tap and move, in order
    uint64_t states = 0;   // distinct states examined: the solver's effort
    double seconds = 0;
};

class Solver {
public:
    explicit Solver(GameRules rules);
    ~Solver();
    Solver(Solver&&) noexcept;
    Solver& operator=(Solver&&) noexcept;

    // A solver keeps its tables between deals, so one per thread serves many deals.
    SolveResult Solve(const Deal& deal, const SolveLimits& limits = {});

    const GameRules& Rules() const { return _rules; }

private:
    struct Impl;
    GameRules _rules;
    std::unique_ptr<Impl> _impl;
};

// One-shot convenience.
SolveResult Solve(const Deal& deal, GameRules rules, const SolveLimits& limits = {});

}  // namespace solver
