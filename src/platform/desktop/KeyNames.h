#pragma once
// The names keys reach the game by (Input::onKey): SDL's name of the key, "Ctrl+" before it
// while a Control key is held, and "?" for the question mark whether or not the layout needs
// Shift for it. Scripts name keys the same way.
#include <SDL_keyboard.h>

#include <optional>
#include <string>

namespace engine {

std::string KeyName(const SDL_Keysym& key);
// Whether a key held down goes on reaching the game as the keyboard repeats it: only the arrows,
// which walk a cursor or a focus; every other key acts once per press.
bool KeyRepeats(const SDL_Keysym& key);
// The game's name of a key written in a script ("escape", "Ctrl+z"), or none when SDL knows no
// such key.
std::optional<std::string> ScriptKeyName(const std::string& written);

}  // namespace engine
