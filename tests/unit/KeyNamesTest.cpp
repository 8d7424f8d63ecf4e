// The names keys reach the game by, from the keyboard and from scripts: the Control key as a
// prefix, the question mark whatever the layout needs for it, the keys that repeat while held,
// and names a script may not use.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/desktop/KeyNames.h"

namespace {

struct PressCase {
    SDL_Keycode sym;
    Uint16 mod;
    const char* name;
    bool repeats = false;
};

TEST(KeyNames, AKeyGoingDownIsNamedWithTheControlKeyAndTheQuestionMark) {
    const PressCase cases[] = {
        {SDLK_z, KMOD_NONE, "Z"},
        {SDLK_z, KMOD_LCTRL, "Ctrl+Z"},
        {SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, "Ctrl+Z"},
        {SDLK_SLASH, KMOD_LSHIFT, "?"},
        {SDLK_SLASH, KMOD_NONE, "/"},
        {SDLK_QUESTION, KMOD_NONE, "?"},
        {SDLK_PERIOD, KMOD_NONE, "."},
        {SDLK_LCTRL, KMOD_LCTRL, "Left Ctrl"},  // the Control key itself is no shortcut
        {SDLK_F1, KMOD_NONE, "F1"},
        {SDLK_LEFT, KMOD_NONE, "Left", true},
        {SDLK_DOWN, KMOD_NONE, "Down", true},
        {SDLK_SPACE, KMOD_NONE, "Space"},
    };
    for (const PressCase& c : cases) {
        SDL_Keysym key{};
        key.sym = c.sym;
        key.mod = c.mod;
        EXPECT_EQ(engine::KeyName(key), c.name) << c.name;
        EXPECT_EQ(engine::KeyRepeats(key), c.repeats) << c.name;
    }
}

TEST(KeyNames, AScriptNamesKeysAsTheKeyboardDoes) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"escape", "Escape"}, {"ctrl+z", "Ctrl+Z"}, {"Ctrl+Backspace", "Ctrl+Backspace"}, {"?", "?"},
        {".", "."},           {"F2", "F2"},         {"Ctrl+", std::nullopt},              {"Ctrl+Nothing", std::nullopt},
        {"Nothing", std::nullopt},
    };
    for (const auto& [written, name] : cases) EXPECT_EQ(engine::ScriptKeyName(written), name) << written;
}

}  // namespace
