#pragma once
// An entry of the move history: a card move or a stock action that can undo itself and be
// written to, and read back from, the saved game.
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files/JsonInt.h"

namespace klondike {

// A whole number of a saved entry, `fallback` when absent. A fraction, a huge number or another
// kind throws: converting them would be undefined, and no game of ours writes them.
inline int SavedInt(const nlohmann::json& value) {
    const auto whole = engine::JsonInt(value);
    if (!whole) throw std::invalid_argument("a saved number that is not a whole number of the game's size");
    return *whole;
}
inline int SavedInt(const nlohmann::json& data, const char* key, int fallback) {
    const auto it = data.find(key);
    return it == data.end() ? fallback : SavedInt(*it);
}
inline std::vector<int> SavedInts(const nlohmann::json& data, const char* key) {
    const auto it = data.find(key);
    if (it == data.end()) return {};
    if (!it->is_array()) throw std::invalid_argument(std::string(key) + " is not a list");
    std::vector<int> out;
    for (const auto& v : *it) out.push_back(SavedInt(v));
    return out;
}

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
