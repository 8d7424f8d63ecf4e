// The game's command line: the engine's options and the game's read in one pass, in the order
// given, with the reason of every refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/CommandLine.h"

namespace app {
namespace {

// Every card once: `front` first, then the others in index order.
std::string WholeDeck(const std::vector<int>& front = {}) {
    // The front cards keep the order they are given in: {51, 0, 1} yields "51,0,1,2,3" and so on
    // up to 50. The loop below looks cards up in `front`, which does not change while `cards`
    // grows.
    std::vector<int> cards = front;
    for (int c = 0; c < 52; ++c)
        if (std::find(front.begin(), front.end(), c) == front.end()) cards.push_back(c);
    std::string list;
    for (int c : cards) list += (list.empty() ? "" : ",") + std::to_string(c);
    return list;
}

// Runs the parser on arguments written without the program name. An empty optional means refusal,
// with the reason left in `error`.
std::optional<CommandLine> Read(std::vector<std::string> args, std::string& error) {
    // The name has to go in before the pointers are taken: inserting moves the strings, and
    // pointers from c_str() taken earlier would no longer be valid.
    args.insert(args.begin(), "klondike");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return CommandLine::ParseArguments(static_cast<int>(argv.size()), argv.data(), error);
}

// One refused command line: a label for the case, the arguments without the program name, and the
// whole text of the expected reason.
struct Refusal {
    const char* name;
    std::vector<std::string> args;
    std::string error;
};

// GoogleTest finds this by argument type and prints a failing case by its label instead of dumping
// the bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class CommandLineRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(CommandLineRefusalTest, SaysWhy) {
    std::string error;
    EXPECT_FALSE(Read(GetParam().args, error));
    EXPECT_EQ(error, GetParam().error);
}

// The bad decks are cut from "0,1,...,51". Dropping everything from the last comma leaves 51
// cards; putting "1" in place of the leading "0" gives 52 entries with card 1 twice and card 0
// missing; "52" in that place is one past the highest index. The last two cases hold the same two
// faults in opposite order, and the one given first is the one reported, whether it belongs to the
// engine or the game.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusalTest,
    ::testing::Values(
        Refusal{"unknown", {"--headless", "--bogus"}, "unknown argument --bogus"},
        Refusal{"deal without value", {"--deal"}, "--deal needs a value"},
        Refusal{"celebration without value", {"--celebration"}, "--celebration needs a value"},
        Refusal{"deal short of a card",
                {"--deal", WholeDeck().substr(0, WholeDeck().rfind(','))},
                "malformed --deal " + WholeDeck().substr(0, WholeDeck().rfind(','))},
        Refusal{"deal with a card twice",
                {"--deal", "1" + WholeDeck().substr(1)},
                "malformed --deal 1" + WholeDeck().substr(1)},
        Refusal{"deal with an empty place", {"--deal", "," + WholeDeck()}, "malformed --deal ," + WholeDeck()},
        Refusal{"deal beyond the deck",
                {"--deal", "52" + WholeDeck().substr(1)},
                "malformed --deal 52" + WholeDeck().substr(1)},
        Refusal{"deal code naming no deal",
                {"--deal", "x1"},
                "--deal x1 names no deal (52 card indices, a deal Id, or a deal code of 72 characters)"},
        Refusal{"engine fault before a game option", {"--size", "0x5", "--deal", "1,2"}, "malformed --size 0x5"},
        Refusal{"game fault before an engine option", {"--deal", "1,2", "--size", "0x5"}, "malformed --deal 1,2"}),
    testcase::ReadableName{});

TEST(CommandLineTest, EngineAndGameOptionsMixInAnyOrder) {
    std::string error;
    // Must list the same cards as the WholeDeck call below, since it is compared with the first
    // three cards read.
    const std::vector<int> front{51, 0, 1};
    const auto line = Read({"--no-ads", "--size", "300x400", "--deal", WholeDeck({51, 0, 1}), "--celebration",
                            "Bubbles", "--data-dir", "/tmp/x", "--seed", "7"},
                           error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->game.noAds);
    EXPECT_EQ(line->game.celebration, "Bubbles");
    // Stops the test on a wrong size, because the next check takes begin() + 3 and needs at least
    // three cards.
    ASSERT_EQ(line->game.dealCards.size(), 52u);
    EXPECT_EQ(std::vector<int>(line->game.dealCards.begin(), line->game.dealCards.begin() + 3), front);
    EXPECT_EQ(line->engine.width, 300);
    EXPECT_EQ(line->engine.height, 400);
    EXPECT_EQ(line->engine.dataDir, "/tmp/x");
    EXPECT_EQ(line->engine.seed, 7u);
    // No argument above sets the title or the data folder name, so both must come from the game's
    // own constants.
    EXPECT_EQ(line->engine.title, CommandLine::Title) << "the window is the game's";
    EXPECT_EQ(line->engine.dataFolderName, CommandLine::DataFolderName);
}

TEST(CommandLineTest, HelpAndVersionEndTheReadingBeforeALaterFault) {
    for (const std::string ask : {"--help", "--version"}) {
        std::string error;
        // The trailing --bogus is refused when it is reached, as the table of refusals shows, so
        // getting a result at all proves that reading stopped at `ask`. The option before it still
        // counts.
        const auto line = Read({"--no-ads", ask, "--deal", "1", "--bogus"}, error);
        ASSERT_TRUE(line) << ask << ": " << error;
        EXPECT_EQ(line->engine.help, ask == "--help");
        EXPECT_EQ(line->engine.version, ask == "--version");
        EXPECT_TRUE(line->game.noAds) << "read before " << ask;
        EXPECT_TRUE(line->game.dealCards.empty()) << "not read after " << ask;
    }
}

TEST(CommandLineTest, WithoutOptionsTheGameKeepsItsDefaults) {
    std::string error;
    const auto line = Read({}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_FALSE(line->game.noAds);
    EXPECT_TRUE(line->game.celebration.empty());
    EXPECT_TRUE(line->game.dealCards.empty());
    EXPECT_TRUE(line->engine.dataDir.empty()) << "filled in by Parse, not by reading the arguments";
}

}  // namespace
}  // namespace app
