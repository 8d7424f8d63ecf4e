// Tapping the stock of the real game in each game type.
#include <cmath>
#include <set>

#include "CaseName.h"
#include "e2e/GameRun.h"

using namespace e2e;

namespace {
// One row of the game-type table. The numbers describe the 24 cards outside the columns: in {2, 9,
// 3}, three taps turn three cards each, so 9 lie face up, yet they occupy only 3 distinct x
// positions because older ones share a place. In {0, 3, 1} all three turned cards lie at one x.
struct TapCase {
    int deckType;
    int turned;  // after three taps
    int shown;
};

class StockTapTest : public GameRun, public ::testing::WithParamInterface<TapCase> {};

// The deck type is used directly as the array index, so a case with a new type needs its name
// added here at the same position.
std::string GameTypeName(const ::testing::TestParamInfo<TapCase>& info) {
    static const char* const names[] = {"OneOnOne", "OneOnThree", "ThreeOnThree"};
    return names[info.param.deckType];
}
}  // namespace

TEST_P(StockTapTest, ThreeTapsTurnAndFanByTheGameType) {
    const TapCase c = GetParam();
    // The folder must exist first, because opening an ofstream does not create directories, and
    // the settings must be on disk before RunScript starts the game.
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "settings.json") << R"({"DeckType":)" << c.deckType << "}";
    const std::string tap = TapStock() + "wait 0.5\n";
    ASSERT_EQ(RunScript("wait 2\n" + tap + tap + tap + "dump " + Path("stock.json").string() + "\nquit\n",
                        "--headless --seed 5 --size 1080x1920"),
              0)
        << Stderr();
    const auto dump = ReadJson(Path("stock.json"));
    for (const auto& slot : dump["slots"]) {
        if (slot["name"] != "KlondikeDeck") continue;
        const auto& cards = slot["cards"];
        // Turned cards stay in this slot's list, so the count is the same before and after the
        // taps: 52 minus the 28 dealt to the columns (1 + 2 + ... + 7).
        ASSERT_EQ(cards.size(), 24u);
        int faceUp = 0, touchable = 0;
        // A set merges only exactly equal floats, so cards count as one place when their x is
        // identical, not merely close.
        std::set<float> places;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Turned cards come first in the list, oldest to newest. With 9 turned, indices 0 to 8
            // are face up and index 8 is the one that can be touched.
            const bool turned = static_cast<int>(i) < c.turned;
            EXPECT_EQ(cards[i]["faceUp"], turned) << i;
            faceUp += cards[i]["faceUp"].get<bool>() ? 1 : 0;
            if (cards[i]["touchable"].get<bool>()) {
                ++touchable;
                EXPECT_EQ(static_cast<int>(i), c.turned - 1) << "only the newest turned card is playable";
            }
            if (turned) places.insert(cards[i]["world"][0].get<float>());
        }
        EXPECT_EQ(faceUp, c.turned);
        // The check inside the loop runs only for touchable cards and would pass if there were
        // none; this count rules that out.
        EXPECT_EQ(touchable, 1);
        EXPECT_EQ(static_cast<int>(places.size()), c.shown) << "fanned places of the waste";
    }
}

INSTANTIATE_TEST_SUITE_P(GameTypes, StockTapTest,
                         ::testing::Values(TapCase{0, 3, 1}, TapCase{1, 3, 3}, TapCase{2, 9, 3}),
                         GameTypeName);

namespace {
struct MarkCase {
    const char* why;
    bool threePasses;
    const char* markWhenGoneThrough;
    int passesLeft;  // -1: no count under this rule
    // GoogleTest finds this by argument-dependent lookup and prints the reason instead of the raw
    // bytes of the struct.
    friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.why; }
};

class StockMarkTest : public GameRun, public ::testing::WithParamInterface<MarkCase> {};
}  // namespace

// Gone through once, three cards at a time: the empty stock shows the recycle sign, which under
// the three-passes rule counts the passes left; the empty foundations show their faint Ace.
TEST_P(StockMarkTest, TheEmptyStockShowsItsMarkAndTheEmptyFoundationsTheirs) {
    const MarkCase c = GetParam();
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "settings.json")
        << R"({"DeckType":2,"ThreeFlips":)" << (c.threePasses ? "true" : "false") << "}";
    const std::string tap = TapStock() + "wait 0.4\n";
    std::string script = "wait 2\ndump " + Path("dealt.json").string() + "\n";
    // At three cards a tap, 8 taps turn all 24 and leave the stock empty. The ninth tap, added
    // below between the last two dumps, puts them back.
    for (int i = 0; i < 8; ++i) script += tap;
    script += "dump " + Path("through.json").string() + "\n" + tap + "dump " + Path("again.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --seed 5 --size 1080x1920"), 0) << Stderr();

    const auto dealt = ReadJson(Path("dealt.json")), through = ReadJson(Path("through.json")),
               again = ReadJson(Path("again.json"));
    EXPECT_EQ(dealt["stock"]["mark"], "");
    EXPECT_EQ(through["stock"]["mark"], c.markWhenGoneThrough);
    EXPECT_EQ(again["stock"]["mark"], "") << "the turned cards are back in the stock";
    if (c.passesLeft < 0) {
        EXPECT_TRUE(through["stock"]["passesLeft"].is_null());
    } else {
        // Going through the stock uses up one pass: the three-passes case expects 3 after the deal
        // and 2 once the stock is empty, matching the 2 in the mark's name.
        EXPECT_EQ(dealt["stock"]["passesLeft"], c.passesLeft + 1);
        EXPECT_EQ(through["stock"]["passesLeft"], c.passesLeft);
    }
    int foundations = 0;
    for (const auto& slot : through["slots"])
        if (slot["name"].get<std::string>().rfind("FreeSlot_", 0) == 0) {
            ++foundations;
            EXPECT_EQ(slot["mark"], "default/foundation") << slot["name"];
        }
    // The mark is checked only for slots whose name starts with the prefix, so the count makes
    // sure that the four were really found.
    EXPECT_EQ(foundations, 4);
}

INSTANTIATE_TEST_SUITE_P(Rules, StockMarkTest,
                         ::testing::Values(MarkCase{"three passes", true, "default/recycle2", 2},
                                           MarkCase{"no pass limit", false, "default/recycle", -1}),
                         testcase::ReadableName());
