#pragma once
// A card move: a group of cards from one slot to another, with the score it earned.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/IUndoableUserMove.h"
#include "table/CardGroup.h"

namespace klondike {

class Slot;

class Move : public IUndoableUserMove {
public:
    Move() = default;
    // Made before the table changes, so that the score and the uncovered card are seen.
    Move(Slot* from, const CardGroup* cards, Slot* to);

    void Undo() override;
    int Price() const override { return -score; }
    std::string ToJSON() override;
    void FromJSON(const nlohmann::json& data) override;
    std::string AsString() const override;

    int CalculateScore() const;
    int CalculateStandard() const;
    int CalculateWindows() const;
    void FormFromData();
    void RefreshCards();
    bool IsPossible() const;

    const CardGroup* Cards() const { return _cards ? &*_cards : nullptr; }
    CardGroup* Cards() { return _cards ? &*_cards : nullptr; }
    Slot* From() const { return _from; }
    Slot* To() const { return _to; }
    void SetFrom(Slot* s) { _from = s; }
    void SetTo(Slot* s) { _to = s; }
    bool ShowNewCard() const { return showNewCard; }
    int Score() const { return score; }
    bool WellFormed() const { return wellFormed; }

private:
    std::optional<CardGroup> _cards;
    Slot* _from = nullptr;
    Slot* _to = nullptr;
    int score = 0;
    bool showNewCard = false;
    bool wellFormed = false;
    int _rootId = -1;
    std::vector<int> _elemIds;
    std::string _fromName;
    std::string _toName;
};

}  // namespace klondike
