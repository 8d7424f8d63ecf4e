#pragma once
// Full-information solver: it sees every card, face down or not, and answers whether
// a deal can be won under the given rules, with a solution the game can replay.
//
//   solver::Solver s({solver::GameType::ThreeOnThree, /*threePasses=*/true});
//   solver::SolveResult r = s.Solve(deal, {.maxStates = 2'000'000, .maxSeconds = 1.0});
//   if (r.verdict == solver::Verdict::Winnable) replay(r.solution);
//
// The search is a depth-first search over a packed state with a transposition table
// keyed by a hash that ignores the order of the columns (and, with unlimited passes,
// the cursor positions that taps alone lead back to); a state seen before is never
// searched again, which also rules out undoing the move just made; with three cards
// turned and no pass limit, nor is a state that one seen before reaches by taps alone,
// as it has no move that one lacks. Cards that no
// tableau card can ever need go up to the foundations at once (with one card turned and
// no pass limit also from anywhere in the stock, as every stock card stays in reach
// there and the cursor is no part of the state). The stock is not
// searched tap by tap but as "play the card that n taps make active". Moves that can
// wait without loss are not tried until they help: a King that already lies on an
// empty column does not move to another, a run is split only to free a card for the
// foundations (which then goes up at once), a card that uncovers nothing goes up only
// when that opens something, a foundation card comes down only for a card that could
// go on it or on a card under it, and, with one card turned and no pass limit, a waste
// card goes to the tableau only when a column card could end up on it and to a
// foundation only when the next card of its suit is in play. A move that only prepares
// another is made only right before it: a column is emptied just before a King goes
// there and, with one card turned and no pass limit, a waste or foundation card is laid
// on a column just before a card goes on it. Moves are tried in the
// order most likely to win: uncovering face-down cards from the tallest piles first.
// A table on which some column card can never leave its place is lost and is not
// searched further (see HeldCards.h). A long search starts again from the root every
// so often with the move order shuffled, keeping the states it has finished: a
// winnable deal the tuned order leads astray is often won early by another order (with
// three cards turned and no pass limit, one that leans towards waste moves that bring a
// wanted card within reach of taps), and a lost deal costs no more, as finished
// states are never searched twice. Under rules
// stricter than one card turned with no pass limit, a long search also makes quicker
// tries once: first that looser game itself, as a deal lost there is lost under every
// stricter rule (with three cards turned, held to the one order in which the first
// three stock cards can come out: third, second, first; and when it is won there,
// moves that lay a card where its winning line did are tried earlier); with one card
// turned, then a short search that tries those moves before all others, and within
// three passes a short search whose keys take no notice of the stock's cursor or the
// passes used; then the same game with the looser game's waste rules. The last two
// cannot prove a loss but win many deals sooner.
#include <atomic>
#include <cstdint>
#include <memory>

#include "solver/Cards.h"
#include "solver/GameModel.h"
#include "solver/GameRules.h"
#include "solver/SolutionMove.h"

namespace solver {

enum class Verdict { Winnable, NotWinnable, Undecided };
const char* VerdictName(Verdict verdict);

struct SolveLimits {
    uint64_t maxStates = 5'000'000;  // distinct states examined before giving up
    double maxSeconds = 0;           // wall-clock limit; 0 for none (keeps results reproducible)
    // Off: skip the move pruning that rests on reordering arguments (waste cards held
    // back until useful, foundation moves held back until they help, a split run
    // followed at once by its freed card going up) and the held-card proof of loss.
    // Slower; for checking that pruning.
    bool pruning = true;
    // States of the first run before the search starts again from the root with the
    // move order shuffled (each run 1.3 times longer than the last); 0 for one run only.
    // The quicker tries come at the first restart: the looser game on 90 % of the
    // budget left (with three cards turned and no pass limit, within the first run),
    // then with one card turned the guided try on at most 50,000 states and, within
    // three passes, the try that merges the stock's cursors on at most 200,000, then
    // the streamlined search on half of what is left after them (with one card turned,
    // at the first restart past 250,000 states; with three, within a run once the
    // search has spent a given number of states of its own).
    uint64_t firstRunStates = 50'000;
    // Set from another thread to end the search early, as Undecided (a player who moved on).
    const std::atomic<bool>* stop = nullptr;
};

struct SolveResult {
    Verdict verdict = Verdict::Undecided;
    Solution solution;     // filled when winnable: every tap and move, in order
    // Distinct states examined: the solver's effort. A state between a move that only
    // prepares another and that follow-up counts as part of the step, not on its own.
    uint64_t states = 0;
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
    // From a table met in play: the cards as they lie (face-down ones included), the
    // foundations, the stock's cursor and the passes used. The solution starts there.
    SolveResult Solve(const GameModel& position, const SolveLimits& limits = {});

    const GameRules& Rules() const { return _rules; }

private:
    struct Impl;
    GameRules _rules;
    std::unique_ptr<Impl> _impl;
};

// One-shot convenience.
SolveResult Solve(const Deal& deal, GameRules rules, const SolveLimits& limits = {});

}  // namespace solver
