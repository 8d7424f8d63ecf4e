#pragma once
// The game's command line:
//   klondike [--data-dir DIR] [--headless] [--size WxH] [--seed N] [--screenshot FILE]
//            [--script FILE] [--deal LIST|CODE] [--celebration NAME] [--no-ads] [--verbose] [--version]
//            [--help]
// The engine reads its own options (engine::AppOptions); the game's are read here, and the usage
// of both is written here, so a new option of the game is added in this one place.
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/AppOptions.h"

namespace app {

// What the game takes from the command line beyond the engine's options.
struct GameOptions {
    std::vector<int> dealCards;  // --deal: the card indices of the first deal, in deal order
    std::optional<int> dealId;   // --deal with a deal code naming a deal of the base: its Id
    std::string celebration;     // --celebration: the name of one win celebration; empty: any
    bool noAds = false;          // --no-ads: no house advertisements and no consent question
};

struct CommandLine {
    static constexpr const char* Title = "Klondike";
    static constexpr const char* DataFolderName = "klondike";

    engine::AppOptions engine;
    GameOptions game;

    // Null on unknown or malformed arguments, with the reason in `error`; then makes sure the
    // data folder can be used (unless the usage or the version was asked for).
    static std::optional<CommandLine> Parse(int argc, const char* const* argv, std::string& error);
    // The arguments alone: touches no file.
    static std::optional<CommandLine> ParseArguments(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
};

}  // namespace app
