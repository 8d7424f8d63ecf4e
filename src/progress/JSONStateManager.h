#pragma once
// The saved game as "states.json" in the persistent data folder: one compact JSON object whose
// nested values (the deal, the faces, each slot, each move) are JSON texts held in strings.
#include <string>

#include "progress/StateManager.h"

namespace klondike {

class MessageHandler;

class JSONStateManager : public StateManager {
public:
    static constexpr const char* FileName = "states.json";
    // Far above a long game's history; a larger file is not read.
    static constexpr std::size_t MaxFileBytes = 8u << 20;

    JSONStateManager(SavedTable& table, MessageHandler* messages) : StateManager(table), _messages(messages) {}

    engine::Task Init() override;
    bool HasState() const override { return jsonLoaded; }
    bool Write() override;
    void ClearStorage() override;
    engine::Task Read() override;

    // The file's text for the current capture; throws when a value cannot be written.
    std::string ToText() const;
    // Fills the capture from a file's text: true when it holds a game that can be restored;
    // throws on a malformed one.
    bool FromText(const std::string& text);

    std::string fileName;
    bool jsonLoaded = false;

private:
    MessageHandler* _messages = nullptr;
    bool _saveFailing = false;
};

}  // namespace klondike
