#pragma once
// Every key the game binds, with what it does: the help window shows it in the player's
// language, `--help` prints it in English.
#include <string>
#include <vector>

namespace klondike {

struct KeyHelp {
    const char* keys;
    const char* textKey;   // in the language file
    const char* fallback;  // English, and the text of `--help`
};

const std::vector<KeyHelp>& GameKeys();
// The list as `--help` prints it after the options.
std::string KeysUsage();

}  // namespace klondike
