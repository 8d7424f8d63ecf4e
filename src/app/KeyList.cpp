/*
 * Holds the one table of keys and turns it into aligned plain text. KeysUsage walks the same list
 * that GameKeys hands out, so an entry added there also appears in the printed text.
 */
#include "app/KeyList.h"

#include <algorithm>

namespace klondike {

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<KeyHelp>& GameKeys() {
    static const std::vector<KeyHelp> keys = {
        {"Left, Right", "keyPlaces", "Move along the stock, waste, foundations and columns"},
        {"Up, Down", "keyRun", "Take more or fewer cards of a column"},
        {"1 ... 7", "keyColumn", "Go to a column"},
        {"Space, Enter", "keyPick", "Turn the stock, pick up or drop cards"},
        {".", "keyTap", "Send the card to its best place"},
        {"Escape", "keyBack", "Put cards back, close a window, or quit"},
        {"Tab", "keyTab", "Between the table and the bar"},
        {"Z, Ctrl+Z, Backspace", "undo", "Undo"},
        {"H", "hint", "Hint"},
        {"W", "winnableAsk", "Still winnable?"},
        {"N, F2", "newGame", "New game"},
        {"F1, ?", "keyHelp", "This list of keys"},
        {"F11, Alt+Enter", "keyFullscreen", "Fullscreen and back"},
    };
    return keys;
}

std::string KeysUsage() {
    std::string text = "keys:\n";
    for (const KeyHelp& k : GameKeys()) {
        std::string keys = k.keys;
        // Pads to 22 characters, or to one more than the name's length if that is greater, so a
        // space always follows: "H" gets 21 spaces, a 25-character name would get one.
        keys.resize(std::max<std::size_t>(keys.size() + 1, 22), ' ');
        text += "  " + keys + k.fallback + "\n";
    }
    return text;
}

}  // namespace klondike
