// The whole game from the keyboard in the real binary: a deal of the base won by keys alone and
// the next one started from the finish window; the first moves of the same deal by keys leave
// the table exactly as the same moves by drags and taps do.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/WonFirstDeal.h"

using namespace e2e;

namespace {
bool UsesThePointer(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        for (const char* pointer : {"tap ", "drag ", "down ", "move ", "up "})
            if (line.rfind(pointer, 0) == 0) return true;
    return false;
}
}  // namespace

TEST_F(GameRun, ADealOfTheBaseIsWonFromTheKeysAlone) {
    const WonDeal won = PlayFirstDeal([this](const std::string& n) { return Path(n); }, false, PlayInput::Keys);
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(UsesThePointer(won.script));
    // Enter is the finish window's main answer: the next deal.
    const std::string script = won.script + "wait 1.5\nscreenshot " + Path("win.png").string() + "\ndump " +
                               Path("win.json").string() + "\nkey Return\nwait 2\ndump " + Path("next.json").string() +
                               "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 3 --deal " + won.dealList), 0) << Stderr();

    const auto next = ReadJson(Path("next.json"));
    ExpectWonThenDealtAgain(ReadJson(Path("win.json")), next);
    EXPECT_TRUE(next["history"].empty());
    KeepForLooking("win.png", "klondike-keys-win.png");
}

TEST_F(GameRun, TheFirstMovesByKeysLeaveTheTableTheDragsLeave) {
    constexpr std::size_t Moves = 40;
    const auto path = [this](const std::string& n) { return Path(n); };
    const WonDeal byPointer = PlayFirstDeal(path, false, PlayInput::Pointer, Moves);
    const WonDeal byKeys = PlayFirstDeal(path, false, PlayInput::Keys, Moves);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(byKeys.dealList, byPointer.dealList);
    ASSERT_TRUE(UsesThePointer(byPointer.script));
    ASSERT_FALSE(UsesThePointer(byKeys.script));
    const std::string settings = Path("data").string() + "/settings.json";
    std::ifstream in(settings);
    const std::string settingsText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    nlohmann::json dumps[2];
    const WonDeal* runs[] = {&byPointer, &byKeys};
    for (int i = 0; i < 2; ++i) {
        // Each run in a fresh data folder with the same settings: no saved game carries over.
        fs::remove_all(Path("data"));
        fs::create_directories(Path("data"));
        std::ofstream(settings) << settingsText;
        const std::string dump = Path("run" + std::to_string(i) + ".json").string();
        ASSERT_EQ(RunScript(runs[i]->script + "wait 0.5\ndump " + dump + "\nquit\n",
                            "--headless --size 1080x1920 --seed 3 --deal " + byPointer.dealList),
                  0)
            << Stderr();
        dumps[i] = ReadJson(dump);
    }
    ASSERT_EQ(dumps[0]["history"].size(), Moves) << "every move made and recorded";
    for (const char* part : {"slots", "score", "history", "stock"}) EXPECT_EQ(dumps[1][part], dumps[0][part]) << part;
    EXPECT_TRUE(dumps[1]["cursor"]["held"].empty());
}

TEST_F(GameRun, TabGoesRoundTheBarAndBackToTheTableAndAWindowGivesTheKeysBack) {
    std::string script = "wait 2\n";
    constexpr int Tabs = 12;
    for (int i = 0; i < Tabs; ++i) script += "key Tab\ndump " + Path("tab" + std::to_string(i) + ".json").string() + "\n";
    // From a control of the bar into the list of keys and out again.
    script += "key Tab\ndump " + Path("before.json").string() + "\nkey F1\nwait 1.2\ndump " + Path("help.json").string() + "\nkey Escape\nwait 0.5\ndump " +
              Path("closed.json").string() + "\nkey ?\nwait 1.2\ndump " + Path("again.json").string() + "\nkey F1\nwait 0.5\n" +
              "key 3\ndump " + Path("digit.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 3"), 0) << Stderr();

    std::vector<std::string> round;
    for (int i = 0; i < Tabs; ++i) {
        const auto dump = ReadJson(Path("tab" + std::to_string(i) + ".json"));
        const std::string focus = dump["keyboardFocus"];
        EXPECT_EQ(dump["cursor"]["ring"].get<bool>(), focus == "table") << "the ring shows where the keys go: " << focus;
        if (focus == "table") break;
        round.push_back(focus);
    }
    ASSERT_GE(round.size(), 5u);
    ASSERT_LT(round.size(), static_cast<std::size_t>(Tabs)) << "Tab came back to the table";
    EXPECT_EQ(round.front(), "NewGameButton");
    EXPECT_EQ(round.back(), "ThemeButton");
    EXPECT_EQ(std::set<std::string>(round.begin(), round.end()).size(), round.size()) << "each control once";

    const auto help = ReadJson(Path("help.json"));
    EXPECT_TRUE(help["helpOpen"].get<bool>());
    EXPECT_TRUE(help["paused"].get<bool>());
    EXPECT_EQ(help["keyboardFocus"], "window");
    const auto closed = ReadJson(Path("closed.json"));
    EXPECT_FALSE(closed["helpOpen"].get<bool>());
    EXPECT_FALSE(closed["paused"].get<bool>());
    const auto before = ReadJson(Path("before.json"));
    ASSERT_NE(before["keyboardFocus"], "table");
    EXPECT_EQ(closed["keyboardFocus"], before["keyboardFocus"]) << "the keys go back where they were";
    EXPECT_TRUE(ReadJson(Path("again.json"))["helpOpen"].get<bool>());
    const auto digit = ReadJson(Path("digit.json"));
    EXPECT_FALSE(digit["helpOpen"].get<bool>());
    EXPECT_EQ(digit["keyboardFocus"], "table");
    EXPECT_EQ(digit["cursor"]["place"], "Stack_2");
}

TEST_F(GameRun, TheShortcutsBesideTheBarDoWhatTheirControlsDo) {
    const std::string script = "wait 2\ndump " + Path("start.json").string() +
                               "\nkey Space\nwait 0.5\ndump " + Path("turned.json").string() +  // the cursor starts on the stock
                               "\nkey Ctrl+Z\nwait 0.5\ndump " + Path("undone.json").string() +
                               // A game begun is a loss: the new game control asks first.
                               "\nkey F2\nwait 1\ndump " + Path("asked.json").string() +
                               "\nkey Return\nwait 2.5\ndump " + Path("new.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 3"), 0) << Stderr();
    const auto start = ReadJson(Path("start.json"));
    const auto turned = ReadJson(Path("turned.json"));
    EXPECT_EQ(turned["history"].size(), 1u);
    EXPECT_NE(turned["stock"]["cursor"], start["stock"]["cursor"]);
    const auto undone = ReadJson(Path("undone.json"));
    EXPECT_TRUE(undone["history"].empty());
    EXPECT_EQ(undone["stock"], start["stock"]);
    EXPECT_TRUE(ReadJson(Path("asked.json"))["dialogOpen"].get<bool>());
    const auto fresh = ReadJson(Path("new.json"));
    EXPECT_NE(fresh["dealt"], start["dealt"]) << "a new deal";
    EXPECT_FALSE(fresh["dealing"].get<bool>());
}

TEST_F(GameRun, TheListOfKeysWaitsForTheTableToBeBuilt) {
    // Pressed in the first frame, before the start-up has built the table (it once opened the
    // window over slots not yet made, and the game fell over).
    const std::string script = "key ?\ndump " + Path("early.json").string() + "\nwait 2\nkey F1\nwait 1.2\ndump " +
                               Path("later.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 3"), 0) << Stderr();
    EXPECT_FALSE(ReadJson(Path("early.json"))["helpOpen"].get<bool>());
    EXPECT_TRUE(ReadJson(Path("later.json"))["helpOpen"].get<bool>());
}
