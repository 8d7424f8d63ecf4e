// The real game asked "still winnable?" with the W key about a deal played by its code, the
// solver's next move taken from the answer, the indicator, the settings screen's entry and
// button, and a code that names no deal.
#include <algorithm>

#include "e2e/GameRun.h"
#include "platform/files/Files.h"
#include "solver/DealFile.h"
#include "table/CardManager.h"

using namespace e2e;

namespace {
// Gives an empty vector when no deal could be parsed, so each test asserts 52 cards before it uses
// the result.
std::vector<int> FirstShippedDeal() {
    const auto text = engine::Files::ReadAll(std::string(KLONDIKE_SOURCE_RESOURCES) + "/Shuffles/playable_OneOnOne_v1.json");
    const auto parsed = solver::ParseDealFile(text.value_or(""));
    if (parsed.deals.empty()) return {};
    return std::vector<int>(parsed.deals.front().cards.begin(), parsed.deals.front().cards.end());
}

// Looks for a text equal to the whole of the given one; a longer text that merely contains it
// doesn't count.
bool Shows(const nlohmann::json& dump, const std::string& text) {
    const auto& texts = dump["canvasTexts"];
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

using WinnableRunTest = GameRun;
}  // namespace

TEST_F(WinnableRunTest, TheWKeyAnswersAboutADealPlayedByItsCodeAndShowsTheNextMove) {
    const std::vector<int> deal = FirstShippedDeal();
    ASSERT_EQ(deal.size(), 52u);
    const std::string code = klondike::CardManager::ShuffleToEncodedString(deal);
    // The first dump is taken with the answer on the screen. Return then accepts the offer to show
    // the next move, and the second dump finds the dialog closed and the hint set.
    ASSERT_EQ(RunScript("wait 2\nkey W\nwait 2\ndump " + Path("asked.json").string() + "\nscreenshot " +
                            Path("asked.png").string() + "\nkey Return\nwait 0.5\ndump " + Path("hint.json").string() +
                            "\nquit\n",
                        "--headless --seed 4 --deal " + code),
              0)
        << Stderr();
    KeepForLooking("asked.png", "winnable-asked.png");
    const auto asked = ReadJson(Path("asked.json"));
    std::vector<int> dealt = asked["dealt"];
    EXPECT_EQ(dealt, deal) << "the code deals its deal";
    EXPECT_EQ(asked["winnable"]["dealCode"], code);
    EXPECT_EQ(asked["winnable"]["answer"], "winnable");
    EXPECT_TRUE(Shows(asked, "This game can still be won"));
    EXPECT_TRUE(Shows(asked, "Show me the next move"));
    const std::string next = asked["winnable"]["nextMove"];

    const auto hint = ReadJson(Path("hint.json"));
    EXPECT_FALSE(hint["dialogOpen"]);
    ASSERT_FALSE(hint["winnable"]["solverHint"].is_null()) << "next move " << next;
    // The move's text starts with the name of the pile it leaves, so the part before the first
    // space must equal the hint's source.
    EXPECT_EQ(next.substr(0, next.find(' ')), hint["winnable"]["solverHint"]["from"]);
    // A move shown by the solver is counted as a hint used in this game.
    EXPECT_EQ(hint["player"]["HintCountPerGame"], 1);
}

TEST_F(WinnableRunTest, ACodeThatIsNoWholeDeckIsSaidAndTheGameDoesNotStart) {
    std::vector<int> deal = FirstShippedDeal();
    ASSERT_EQ(deal.size(), 52u);
    // The list still has 52 entries, so its length alone doesn't give the mistake away.
    deal[1] = deal[0];  // one card twice, another missing
    const std::string bad = klondike::CardManager::ShuffleToEncodedString(deal);
    // The script would write bad.json after two seconds of play; its absence below shows that the
    // code was turned down before any step ran.
    EXPECT_NE(RunScript("wait 2\ndump " + Path("bad.json").string() + "\nquit\n", "--headless --seed 4 --deal " + bad), 0);
    EXPECT_NE(Stderr().find("--deal " + bad + " names no deal"), std::string::npos) << Stderr();
    EXPECT_FALSE(fs::exists(Path("bad.json"))) << "no game ran";
}

TEST_F(WinnableRunTest, TheIndicatorKeepsTheAnswerOnTheTopBarAndTheWKeyWaitsWhileAWindowCovers) {
    // An ofstream doesn't create folders, and the setting must be on disk before the game's first
    // start.
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "settings.json") << R"({"WinnableIndicator":true})";
    const std::vector<int> deal = FirstShippedDeal();
    ASSERT_EQ(deal.size(), 52u);
    // W is not pressed until the settings screen is open, so the answer in the first dump comes
    // from the indicator alone. The tap on the stock makes one move, and the answer is read after
    // it.
    ASSERT_EQ(RunScript("wait 2\n" + TapStock() + "wait 2\nscreenshot " + Path("indicator.png").string() + "\ndump " +
                            Path("indicator.json").string() + "\ntap 694 1845\nwait 1.2\nkey W\nwait 1\ndump " +
                            Path("covered.json").string() + "\nquit\n",
                        "--headless --seed 4 --size 1080x1920 --deal " + klondike::CardManager::ShuffleToEncodedString(deal)),
              0)
        << Stderr();
    KeepForLooking("indicator.png", "winnable-indicator.png");
    const auto shown = ReadJson(Path("indicator.json"));
    EXPECT_EQ(shown["history"].size(), 1u);
    EXPECT_EQ(shown["winnable"]["answer"], "winnable");
    EXPECT_EQ(shown["winnable"]["indicator"], "Winnable");
    EXPECT_TRUE(Shows(shown, "Winnable"));
    EXPECT_FALSE(shown["dialogOpen"]) << "the indicator opens no window";

    const auto covered = ReadJson(Path("covered.json"));
    EXPECT_TRUE(covered["settings"]["open"]);
    EXPECT_FALSE(covered["dialogOpen"]) << "W does nothing while the settings screen covers the table";
}

namespace {
// The centre of the canvas object of that name, as a script's "tap" line.
std::string TapOn(const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["canvas"])
        if (o["name"] == name) {
            // The rect holds left, top, width and height: 100, 200, 300, 50 gives the point 250,
            // 225. The first object with the name is taken.
            const float x = o["rect"][0].get<float>() + o["rect"][2].get<float>() / 2;
            const float y = o["rect"][1].get<float>() + o["rect"][3].get<float>() / 2;
            return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
        }
    // ADD_FAILURE marks the test failed and lets it go on, since the fatal assertions can't be
    // used in a function that returns a value. The script then simply lacks this tap.
    ADD_FAILURE() << "no " << name << " on the canvas";
    return "";
}
}  // namespace

TEST_F(WinnableRunTest, ACodeTypedOnTheSettingsScreenIsDealtAndItsButtonAsksTheSolver) {
    const std::string settings = "tap 694 1845\nwait 1.2\n";  // the fifth of seven in the bottom bar
    // This start only records where the controls are. The next one must use the same size, or the
    // taps worked out from the dump would miss.
    ASSERT_EQ(RunScript("wait 2\n" + settings + "dump " + Path("screen.json").string() + "\nquit\n",
                        "--headless --seed 4 --size 1080x1920"),
              0)
        << Stderr();
    const auto screen = ReadJson(Path("screen.json"));
    ASSERT_TRUE(screen["settings"]["open"]);
    std::vector<int> deal = FirstShippedDeal();
    ASSERT_EQ(deal.size(), 52u);
    // Reversing keeps each card exactly once, so the code still names a whole deck.
    std::reverse(deal.begin(), deal.end());  // a deal of no base, named by its encoded shuffle
    const std::string code = klondike::CardManager::ShuffleToEncodedString(deal);

    // The tap on the code field comes before the typing so that the text goes there. Play closes
    // the settings screen, so it is opened again before the solver's button can be pressed.
    ASSERT_EQ(RunScript("wait 2\n" + settings + TapOn(screen, "Code") + "type " + code + "\n" + TapOn(screen, "Play") +
                            "wait 2\ndump " + Path("dealt.json").string() + "\n" + settings + TapOn(screen, "StillWinnable") +
                            "wait 2\ndump " + Path("asked.json").string() + "\nquit\n",
                        "--headless --seed 4 --size 1080x1920"),
              0)
        << Stderr();
    const auto dealt = ReadJson(Path("dealt.json"));
    EXPECT_FALSE(dealt["settings"]["open"]);
    EXPECT_EQ(dealt["dealt"].get<std::vector<int>>(), deal);
    EXPECT_EQ(dealt["winnable"]["dealCode"], code);
    const auto asked = ReadJson(Path("asked.json"));
    EXPECT_FALSE(asked["settings"]["open"]);
    // Whether the reversed deal can be won isn't known here, so the test asks only that the solver
    // was started and has finished, whatever it found.
    EXPECT_NE(asked["winnable"]["answer"], "none");
    EXPECT_NE(asked["winnable"]["answer"], "thinking");
    EXPECT_TRUE(asked["dialogOpen"]);
    EXPECT_TRUE(Shows(asked, asked["winnable"]["text"].get<std::string>()));
}
