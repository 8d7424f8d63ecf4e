// The settings screen of the real game: a new game type chosen with taps or with the keyboard,
// confirmed, and dealt; the screen's state and the rules in the dump.
#include "e2e/GameRun.h"

using namespace e2e;

namespace {
// Screen points at 1080 x 1920, where the canvas has the size of its 1080 x 1920 reference.
const std::string SettingsButton = "tap 694 1845\n";  // the fifth of seven in the bottom bar
// The screen's box is 1000 x 1560 in the middle; the deal-mode toggles are a row of three,
// 224 below its top and 100 high.
const std::string DrawThree = "tap 840 444\n";
// The question's box is 900 x 560 in the middle; its yes button sits 50 in and 40 up.
const std::string Yes = "tap 325 1135\n";

int CardsIn(const nlohmann::json& dump, const std::string& slot) {
    for (const auto& s : dump["slots"])
        if (s["name"] == slot) return static_cast<int>(s["cards"].size());
    return -1;
}

class SettingsScreenRun : public GameRun {
protected:
    void Change(const std::string& steps) {
        const std::string script = "wait 2\n" + SettingsButton + "wait 1.2\ndump " + Path("open.json").string() + "\n" +
                                   steps + "wait 1.2\ndump " + Path("asked.json").string() + "\n" + "__ANSWER__";
        answerAt = script.find("__ANSWER__");
        base = script.substr(0, answerAt);
    }
    void Run(const std::string& answer) {
        const std::string script = base + answer + "wait 2\ndump " + Path("dealt.json").string() + "\nquit\n";
        ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 4"), 0) << Stderr();
    }
    void ExpectThreeCardGame() {
        const auto open = ReadJson(Path("open.json"));
        EXPECT_TRUE(open["settings"]["open"].get<bool>());
        EXPECT_EQ(open["gameType"], "OneOnOne");
        const auto asked = ReadJson(Path("asked.json"));
        EXPECT_TRUE(asked["dialogOpen"].get<bool>());
        EXPECT_EQ(asked["settings"]["deckType"], "OneOnOne") << "nothing changes before the yes";
        const auto dealt = ReadJson(Path("dealt.json"));
        EXPECT_FALSE(dealt["settings"]["open"].get<bool>());
        EXPECT_FALSE(dealt["dialogOpen"].get<bool>());
        EXPECT_EQ(dealt["settings"]["deckType"], "ThreeOnThree");
        EXPECT_EQ(dealt["gameType"], "ThreeOnThree");
        EXPECT_TRUE(dealt["playable"].get<bool>());
        EXPECT_EQ(CardsIn(dealt, "KlondikeDeck"), 24);
        EXPECT_EQ(CardsIn(dealt, "Stack_6"), 7);
        const auto settings = nlohmann::json::parse(std::ifstream(Path("data") / "settings.json"));
        EXPECT_EQ(settings["DeckType"], 2);
    }
    std::string base;
    std::size_t answerAt = 0;
};
}  // namespace

TEST_F(SettingsScreenRun, AGameTypeChosenWithTapsAndConfirmedIsDealt) {
    Change(DrawThree);
    Run(Yes);
    ExpectThreeCardGame();
}

TEST_F(SettingsScreenRun, TheKeyboardDoesTheSame) {
    // Tab walks to the third toggle and Return turns it on; in the question Tab reaches yes.
    Change("key Tab\nkey Tab\nkey Tab\nkey Return\n");
    Run("key Tab\nkey Return\n");
    ExpectThreeCardGame();
}

TEST_F(SettingsScreenRun, EscapeClosesTheScreenAndTheTableComesBack) {
    const std::string script = "wait 2\n" + SettingsButton + "wait 1.2\nkey Escape\nwait 0.5\ndump " +
                               Path("closed.json").string() + "\nkey Escape\nwait 0.5\ndump " + Path("quit.json").string() +
                               "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 4"), 0) << Stderr();
    const auto closed = ReadJson(Path("closed.json"));
    EXPECT_FALSE(closed["settings"]["open"].get<bool>());
    EXPECT_FALSE(closed["dialogOpen"].get<bool>());
    // The next Escape is the table's again: the quit question.
    EXPECT_TRUE(ReadJson(Path("quit.json"))["dialogOpen"].get<bool>());
}
