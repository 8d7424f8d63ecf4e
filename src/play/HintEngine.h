#pragma once
// Finds one possible move on the current table, in a fixed order of searches, and shows it.
// A hint is an ordinary Move made for the purpose; it is never executed or recorded.
#include <functional>
#include <memory>

#include "play/Move.h"
#include "solver/SolutionMove.h"

namespace klondike {

class KlondikeController;

class HintEngine {
public:
    explicit HintEngine(KlondikeController& controller) : controller(controller) {}

    void SearchPossibleMove();
    // What the hint control does: counts the request (rating, allowance, analytics) and shows
    // the hint.
    void AnswerPlayerRequest();
    // The solver's hint: counted the same way, it outlines the given step of a winning line
    // instead of the move the searches below would find.
    void AnswerSolverRequest(const solver::SolutionMove& step);
    void ShowHint(bool playerRequest);
    void ShowCurrentHint();
    void ShowLoseHint();
    void HideHint();
    void ClearHint() { hint.reset(); }

    const Move* CurrentHint() const { return hint.get(); }
    bool HasHint() const { return hint != nullptr; }
    bool HasValidHint() const { return hint && hint->IsPossible(); }
    // The solver's step last shown, until the hint is hidden; kept apart so that the hint
    // control goes on showing what its own searches find.
    const Move* SolverHint() const { return solverHint.get(); }

private:
    bool SearchRunsBetweenColumns();
    bool SearchHeadsToFoundations();
    bool SearchFreeingForFoundation();
    bool SearchFoundationBackDown();
    bool SearchStock(const std::vector<Card*>& available);
    void Found(Slot* from, const CardGroup& group, Slot* to);
    void CountRequest(const std::function<void()>& show);
    bool SetSolverHint(const solver::SolutionMove& step);

    KlondikeController& controller;
    std::unique_ptr<Move> hint;
    std::unique_ptr<Move> solverHint;
    bool solverTapShown = false;
};

}  // namespace klondike
