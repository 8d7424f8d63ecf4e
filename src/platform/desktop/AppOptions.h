#pragma once
// The engine's options on the command line:
//   [--data-dir DIR] [--headless] [--size WxH] [--seed N] [--screenshot FILE] [--script FILE]
//   [--verbose] [--version] [--help]
// An argument the engine does not know goes to the application's own parser, when it has one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
    bool verbose = false;           // the log's information lines too, not only its warnings
    bool help = false;              // print the usage and leave
    bool version = false;           // print the version and leave
    // Set by the application: the window's title, and the name of its folder in the user's data
    // directory when no --data-dir is given.
    std::string title;
    std::string dataFolderName;

    bool SizeGiven() const { return width > 0 && height > 0; }
    // A fixed step of 1/60 s a frame makes scripted and headless runs repeatable.
    bool FixedStep() const { return headless || !script.empty() || !screenshot.empty(); }

    // The application's parser of an argument the engine does not know: takes the argument's
    // value through `value` when it has one (false, with the reason in `error`, when there is
    // none); false with the reason in `error` for an unknown or malformed argument.
    using ValueReader = std::function<bool(std::string& out)>;
    using ExtraArgument = std::function<bool(const std::string& arg, const ValueReader& value, std::string& error)>;

    // The arguments alone, in order: touches no file. Null on an unknown or malformed argument,
    // with the reason in `error`; --help and --version end the reading there.
    static std::optional<AppOptions> ParseArguments(int argc, const char* const* argv, std::string& error,
                                                    const ExtraArgument& extra = {});
    // Fills in the default data folder, creates it if missing and checks that it can be written;
    // false with the reason in `error` otherwise.
    bool PrepareDataDir(std::string& error);
    // $XDG_DATA_HOME/NAME, else ~/.local/share/NAME, each only from an absolute path; empty when
    // neither is one.
    static std::string DefaultDataDir(const std::string& name);
};

}  // namespace engine
