#pragma once
// The command line:
//   klondike [--data-dir DIR] [--headless] [--size WxH] [--seed N] [--screenshot FILE]
//            [--script FILE] [--deal LIST] [--celebration NAME] [--no-ads] [--verbose] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    // The largest window or picture side, for --size and a script's resize alike.
    static constexpr int MaxSide = 16384;

    std::string dataDir;  // the user's data folder unless given; created if missing
    bool headless = false;
    int width = 0, height = 0;  // 0: the default for the mode (fitted to the display, 1080x1920 headless)
    std::optional<std::uint32_t> seed;
    std::string screenshot;
    std::string script;
    std::string deal;               // as given
    std::vector<int> dealCards;     // the card indices of `deal` (comma separated)
    bool noAds = false;             // no house advertisements and no consent question
    bool verbose = false;           // the log's information lines too, not only its warnings
    bool help = false;              // print the usage and leave
    std::string celebration;        // the game's name of one win celebration; empty: any

    bool SizeGiven() const { return width > 0 && height > 0; }
    // A fixed step of 1/60 s a frame makes scripted and headless runs repeatable.
    bool FixedStep() const { return headless || !script.empty() || !screenshot.empty(); }

    // Null on unknown or malformed arguments, with the reason in `error`; then makes sure the
    // data folder can be used (see PrepareDataDir).
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string& error);
    // The arguments alone: touches no file.
    static std::optional<AppOptions> ParseArguments(int argc, const char* const* argv, std::string& error);
    // Fills in the default data folder, creates it if missing and checks that it can be written;
    // false with the reason in `error` otherwise.
    bool PrepareDataDir(std::string& error);
    static const char* Usage();
    // $XDG_DATA_HOME/klondike, else ~/.local/share/klondike (else a folder in the working one).
    static std::string DefaultDataDir();
};

}  // namespace engine
