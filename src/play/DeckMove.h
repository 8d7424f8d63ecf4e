#pragma once
// A stock action: one tap that turned cards or recycled the waste.
#include <optional>
#include <vector>

#include "table/IUndoableUserMove.h"

namespace klondike {

class Card;

class DeckMove : public IUndoableUserMove {
public:
    DeckMove() = default;
    explicit DeckMove(int score) : _price(-score) {}

    void Undo() override;
    int Price() const override { return _price; }
    std::string ToJSON() override;
    void FromJSON(const nlohmann::json& data) override;
    std::string AsString() const override { return "ShowDeck"; }
    void FormFromData();

    int CursorState = 0;
    std::vector<Card*> ShownState;

private:
    std::optional<std::vector<int>> showStateIndexes;
    int _price = 0;
};

}  // namespace klondike
