#pragma once
// Finds one possible move on the current table, in a fixed order of searches, and shows it.
// A hint is an ordinary Move made for the purpose; it is never executed or recorded.
#include <memory>

#include "play/Move.h"

namespace klondike {

class KlondikeController;

class HintEngine {
public:
    explicit HintEngine(KlondikeController& controller) : controller(controller) {}

    void SearchPossibleMove();
    void ShowHint(bool playerRequest);
    void ShowCurrentHint();
    void ShowLoseHint();
    void HideHint();
    void ClearHint() { hint.reset(); }

    const Move* CurrentHint() const { return hint.get(); }
    bool HasHint() const { return hint != nullptr; }
    bool HasValidHint() const { return hint && hint->IsPossible(); }

private:
    bool SearchRunsBetweenColumns();
    bool SearchHeadsToFoundations();
    bool SearchFreeingForFoundation();
    bool SearchFoundationBackDown();
    bool SearchStock(const std::vector<Card*>& available);
    void Found(Slot* from, const CardGroup& group, Slot* to);

    KlondikeController& controller;
    std::unique_ptr<Move> hint;
};

}  // namespace klondike
