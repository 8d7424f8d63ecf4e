/*
 * Turns the argument list into engine options and game options. ParseArguments hands the engine's
 * parser a callback that takes the game's own arguments, stores them in a local GameOptions and
 * refuses the rest. Parse runs it first and then prepares the data folder. A deal may come as a
 * list of indices or as a code, and both forms end in `dealCards`.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "table/CardManager.h"

namespace app {
namespace {

// A deal must hold every card once; anything else would put one card in two places.
bool ParseDeal(const std::string& text, std::vector<int>& cards) {
    // A refused text leaves the cards read so far in `cards`, so the list counts only when the
    // result is true.
    cards.clear();
    std::vector<bool> seen(52, false);
    std::size_t start = 0;
    // The `<=` lets a trailing comma be seen: for "0,1," the third pass starts at 4, the size of
    // the text, finds an empty piece and refuses it. After a proper last piece `start` is size + 1
    // and the loop ends. An empty text is refused on the first pass.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int card = 0;
        const char* end = text.data() + comma;
        const auto [ptr, ec] = std::from_chars(text.data() + start, end, card);
        // from_chars stops at the first character it cannot use, so `ptr != end` refuses a piece
        // such as "12x"; it skips no leading spaces either. The range test has to come before
        // `seen` is indexed with the value.
        if (comma == start || ec != std::errc() || ptr != end || card < 0 || card > 51) return false;
        if (seen[static_cast<std::size_t>(card)]) return false;
        seen[static_cast<std::size_t>(card)] = true;
        cards.push_back(card);
        start = comma + 1;
    }
    // The values are distinct and within 0..51 by now, so a count of 52 means that each card is
    // there.
    return cards.size() == 52;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    auto line = ParseArguments(argc, argv, error);
    // Asking for the help or the version skips the folder, so both work even where it could not be
    // prepared.
    if (line && !line->engine.help && !line->engine.version && !line->engine.PrepareDataDir(error)) return std::nullopt;
    return line;
}

std::optional<CommandLine> CommandLine::ParseArguments(int argc, const char* const* argv, std::string& error) {
    GameOptions game;
    // Writes into the local `game` by reference, so it may run only before `game` is moved into
    // the result at the end.
    const auto gameArgument = [&game](const std::string& arg, const engine::AppOptions::ValueReader& value,
                                      std::string& error) {
        if (arg == "--no-ads") {
            game.noAds = true;
        } else if (arg == "--celebration") {
            if (!value(game.celebration)) return false;
        } else if (arg == "--deal") {
            std::string deal;
            if (!value(deal)) return false;
            // Card indices are comma separated; anything else is a deal code.
            if (deal.find(',') != std::string::npos) {
                if (!ParseDeal(deal, game.dealCards)) {
                    error = "malformed --deal " + deal;
                    return false;
                }
            } else if (const auto code = klondike::CardManager::ParseDealCode(deal)) {
                // A code sets the Id as well as the cards; the list form sets the cards alone.
                game.dealId = code->baseId;
                game.dealCards = code->cards;
            } else {
                error = "--deal " + deal + " names no deal (52 card indices, a deal Id, or a deal code of 72 characters)";
                return false;
            }
        } else {
            error = "unknown argument " + arg;
            return false;
        }
        return true;
    };
    auto engine = engine::AppOptions::ParseArguments(argc, argv, error, gameArgument);
    if (!engine) return std::nullopt;
    // The title and the folder name are filled in here, so they are in place by the time Parse
    // calls PrepareDataDir.
    engine->title = Title;
    engine->dataFolderName = DataFolderName;
    return CommandLine{std::move(*engine), std::move(game)};
}

const char* CommandLine::Usage() {
    // Written by hand, apart from the branches that read the arguments: a new game option needs a
    // branch there and both a mention and a line here.
    return "usage: klondike [--data-dir DIR] [--headless] [--size WxH] [--seed N]\n"
           "                [--screenshot FILE] [--script FILE] [--deal LIST|CODE] [--celebration NAME]\n"
           "                [--no-ads] [--verbose] [--version] [--help]\n"
           "  --data-dir DIR     folder for settings, saved game and statistics\n"
           "  --headless         draw off-screen with the software renderer (1080x1920 by default)\n"
           "  --size WxH         window or picture size in pixels (a window fitted to the display by default)\n"
           "  --seed N           seed of the random generator, for a repeatable run\n"
           "  --screenshot FILE  run about 90 frames, save the picture as PNG and quit\n"
           "  --script FILE      drive the app with the commands of FILE, one frame at 1/60 s\n"
           "  --deal LIST|CODE   comma separated card indices 0..51 of the deal to play, or its deal code\n"
           "  --celebration NAME the win celebration to show: Salute, Bubbles or OldSchool\n"
           "  --no-ads           no advertisements and no question about them\n"
           "  --verbose          log information lines too (warnings and errors only by default)\n"
           "  --version          print the version and leave\n"
           "  --help             print this text and leave\n";
}

}  // namespace app
