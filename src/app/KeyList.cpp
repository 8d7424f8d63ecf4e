#include "app/KeyList.h"

#include <algorithm>

namespace klondike {

const std::vector<KeyHelp>& GameKeys() {
    static const std::vector<KeyHelp> keys = {
        {"Left, Right", "keyPlaces", "move along the stock, waste, foundations and columns"},
        {"Up, Down", "keyRun", "take more or fewer cards of a column"},
        {"1 ... 7", "keyColumn", "go to a column"},
        {"Space, Enter", "keyPick", "turn the stock, pick up or drop cards"},
        {".", "keyTap", "send the card to its best place"},
        {"Escape", "keyBack", "put cards back, close a window, or quit"},
        {"Tab", "keyTab", "between the table and the bar"},
        {"Z, Ctrl+Z, Backspace", "keyUndo", "undo"},
        {"H", "keyHint", "hint"},
        {"N, F2", "keyNewGame", "new game"},
        {"F1, ?", "keyHelp", "this list of keys"},
    };
    return keys;
}

std::string KeysUsage() {
    std::string text = "keys:\n";
    for (const KeyHelp& k : GameKeys()) {
        std::string keys = k.keys;
        keys.resize(std::max<std::size_t>(keys.size() + 1, 22), ' ');
        text += "  " + keys + k.fallback + "\n";
    }
    return text;
}

}  // namespace klondike
