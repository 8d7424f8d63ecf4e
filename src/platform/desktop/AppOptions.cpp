#include "platform/desktop/AppOptions.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= AppOptions::MaxSide && h <= AppOptions::MaxSide;
}

bool ParseDeal(const std::string& text, std::vector<int>& cards) {
    cards.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int card = 0;
        if (!ParseNumber(text.substr(start, comma - start), card) || card < 0 || card > 51) return false;
        cards.push_back(card);
        start = comma + 1;
    }
    // A deal must hold every card once; anything else would put one card in two places.
    if (cards.size() != 52) return false;
    std::vector<bool> seen(52, false);
    for (int c : cards) {
        if (seen[static_cast<std::size_t>(c)]) return false;
        seen[static_cast<std::size_t>(c)] = true;
    }
    return true;
}

std::nullopt_t Fail(std::string& error, const std::string& reason) {
    error = reason;
    return std::nullopt;
}
}  // namespace

const char* AppOptions::Usage() {
    return "usage: klondike [--data-dir DIR] [--headless] [--size WxH] [--seed N]\n"
           "                [--screenshot FILE] [--script FILE] [--deal LIST] [--celebration NAME]\n"
           "                [--no-ads] [--verbose] [--help]\n"
           "  --data-dir DIR     folder for settings, saved game and statistics\n"
           "  --headless         draw off-screen with the software renderer (1080x1920 by default)\n"
           "  --size WxH         window or picture size in pixels (720x1280 by default)\n"
           "  --seed N           seed of the random generator, for a repeatable run\n"
           "  --screenshot FILE  run about 90 frames, save the picture as PNG and quit\n"
           "  --script FILE      drive the app with the commands of FILE, one frame at 1/60 s\n"
           "  --deal LIST        comma separated card indices 0..51 of the deal to play\n"
           "  --celebration NAME the win celebration to show: Salute, Bubbles or OldSchool\n"
           "  --no-ads           no advertisements and no question about them\n"
           "  --verbose          log information lines too (warnings and errors only by default)\n"
           "  --help             print this text and leave\n";
}

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, std::string& error) {
    auto options = ParseArguments(argc, argv, error);
    if (options && !options->help && !options->PrepareDataDir(error)) return std::nullopt;
    return options;
}

std::optional<AppOptions> AppOptions::ParseArguments(int argc, const char* const* argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Nothing else matters then, not even a data folder that cannot be made.
            o.help = true;
            return o;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--no-ads") {
            o.noAds = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) return Fail(error, "empty --data-dir");
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) return Fail(error, "malformed --size " + v);
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            std::uint32_t seed = 0;
            if (!ParseNumber(v, seed)) return Fail(error, "malformed --seed " + v);
            o.seed = seed;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (arg == "--celebration") {
            if (!value(o.celebration)) return std::nullopt;
        } else if (arg == "--deal") {
            if (!value(o.deal)) return std::nullopt;
            if (!ParseDeal(o.deal, o.dealCards)) return Fail(error, "malformed --deal " + o.deal);
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    return o;
}

bool AppOptions::PrepareDataDir(std::string& error) {
    if (dataDir.empty()) dataDir = DefaultDataDir();
    if (dataDir.empty()) {
        error = "no data folder: HOME is not set and XDG_DATA_HOME is not an absolute path; give one with --data-dir";
        return false;
    }
    // Every check reports instead of throwing: a folder behind a symlink loop, a missing
    // permission or an unreadable home is the player's situation, not a crash.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir, ec)) {
        error = "cannot use the data folder " + dataDir + (ec ? ": " + ec.message() : "");
        return false;
    }
    if (::access(dataDir.c_str(), R_OK | W_OK | X_OK) != 0) {
        error = "cannot write in the data folder " + dataDir + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string AppOptions::DefaultDataDir() {
    // A relative folder would depend on where the game was started from: such a value is ignored,
    // as the XDG rule says for XDG_DATA_HOME.
    auto absolute = [](const char* name) -> const char* {
        const char* value = std::getenv(name);
        return value && value[0] == '/' ? value : nullptr;
    };
    if (const char* xdg = absolute("XDG_DATA_HOME")) return std::string(xdg) + "/klondike";
    if (const char* home = absolute("HOME")) return std::string(home) + "/.local/share/klondike";
    return "";
}

}  // namespace engine
