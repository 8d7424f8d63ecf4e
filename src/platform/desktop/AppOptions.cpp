/*
 * Turns the command line into an AppOptions value and settles the folder the game keeps its data
 * in. ParseArguments walks the arguments once, left to right, and gives one it does not know to
 * the application's parser, if there is one. PrepareDataDir is a separate step because it creates
 * folders. Failures come back as null or false with a reason for the caller to show; nothing is
 * printed here.
 */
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
// The whole text must be the number: "12a" stops at the 'a', so ptr falls short of end and it is
// refused. from_chars also refuses leading spaces, a plus sign, a minus for an unsigned T and a
// value T cannot hold.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" as the
// height and fails. w may already be written when the result is false.
bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= AppOptions::MaxSide && h <= AppOptions::MaxSide;
}

std::nullopt_t Fail(std::string& error, const std::string& reason) {
    error = reason;
    return std::nullopt;
}
}  // namespace

std::optional<AppOptions> AppOptions::ParseArguments(int argc, const char* const* argv, std::string& error,
                                                     const ExtraArgument& extra) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps the loop's own index past the value, so it is not read again as an option. The
        // next argument is taken as it stands: "--script --verbose" names a script called
        // "--verbose".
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
        } else if (arg == "--version") {
            o.version = true;
            return o;
        } else if (arg == "--verbose") {
            o.verbose = true;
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
        } else if (!extra) {
            return Fail(error, "unknown argument " + arg);
        } else if (!extra(arg, value, error)) {
            return std::nullopt;
        }
    }
    return o;
}

bool AppOptions::PrepareDataDir(std::string& error) {
    if (dataDir.empty()) {
        if (dataFolderName.empty()) {
            error = "no data folder given and no name for the default one";
            return false;
        }
        dataDir = DefaultDataDir(dataFolderName);
        if (dataDir.empty()) {
            error = "no data folder: HOME is not set and XDG_DATA_HOME is not an absolute path; give one with "
                    "--data-dir";
            return false;
        }
    }
    // Every check reports instead of throwing: a folder behind a symlink loop, a missing
    // permission or an unreadable home is the player's situation, not a crash.
    std::error_code ec;
    // A failure here is not tested by itself: the check below decides, whether the folder is new
    // or was there before.
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir, ec)) {
        error = "cannot use the data folder " + dataDir + (ec ? ": " + ec.message() : "");
        return false;
    }
    // Creating files in a folder takes search permission (X_OK) as well as write permission.
    if (::access(dataDir.c_str(), R_OK | W_OK | X_OK) != 0) {
        error = "cannot write in the data folder " + dataDir + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string AppOptions::DefaultDataDir(const std::string& name) {
    // A relative folder would depend on where the game was started from: such a value is ignored,
    // as the XDG rule says for XDG_DATA_HOME.
    auto absolute = [](const char* variable) -> const char* {
        const char* value = std::getenv(variable);
        // An unset, empty or relative value all give null, so the next choice is tried.
        return value && value[0] == '/' ? value : nullptr;
    };
    if (const char* xdg = absolute("XDG_DATA_HOME")) return std::string(xdg) + "/" + name;
    if (const char* home = absolute("HOME")) return std::string(home) + "/.local/share/" + name;
    return "";
}

}  // namespace engine
