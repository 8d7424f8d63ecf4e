#pragma once
// An entry of the move history: a card move or a stock action that can undo itself and be
// written to, and read back from, the saved game.
#include <string>

#include <nlohmann/json.hpp>

namespace klondike {

class IUndoableUserMove {
public:
    virtual ~IUndoableUserMove() = default;
    virtual void Undo() = 0;
    virtual bool CanUndo() const { return true; }
    // Points added to the score when the move is undone.
    virtual int Price() const = 0;
    virtual std::string ToJSON() = 0;
    // Throws when the entry names cards that do not exist or has values of the wrong kind.
    virtual void FromJSON(const nlohmann::json& data) = 0;
    virtual std::string AsString() const = 0;
};

}  // namespace klondike
