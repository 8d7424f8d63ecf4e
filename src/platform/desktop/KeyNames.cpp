/*
 * Makes the strings for live key events and for keys written in scripts from the same SDL name
 * table, so that the two compare equal.
 */
#include "platform/desktop/KeyNames.h"

namespace engine {
namespace {
constexpr const char* CtrlPrefix = "Ctrl+";
}

std::string KeyName(const SDL_Keysym& key) {
    std::string name = (key.mod & KMOD_SHIFT) && key.sym == SDLK_SLASH ? "?" : SDL_GetKeyName(key.sym);
    // SDL counts a pressed Control key among its own modifiers; without this check it would be
    // called "Ctrl+Left Ctrl".
    const bool isCtrl = key.sym == SDLK_LCTRL || key.sym == SDLK_RCTRL;
    return (key.mod & KMOD_CTRL) && !isCtrl ? CtrlPrefix + name : name;
}

bool KeyRepeats(const SDL_Keysym& key) {
    return key.sym == SDLK_LEFT || key.sym == SDLK_RIGHT || key.sym == SDLK_UP || key.sym == SDLK_DOWN;
}

std::optional<std::string> ScriptKeyName(const std::string& written) {
    std::string rest = written;
    std::string prefix;
    const std::string ctrl = CtrlPrefix;
    // "ctrl+z" comes back as "Ctrl+Z"; a bare "Ctrl+" is not split and goes to SDL whole.
    if (rest.size() > ctrl.size() && SDL_strncasecmp(rest.c_str(), ctrl.c_str(), ctrl.size()) == 0) {
        prefix = ctrl;
        rest = rest.substr(ctrl.size());
    }
    const SDL_Keycode code = SDL_GetKeyFromName(rest.c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    return prefix + SDL_GetKeyName(code);  // "escape" and "Escape" reach the game alike
}

}  // namespace engine
