// The whole game from the keyboard in the real binary: a deal of the base won by keys alone and
// the next one started from the finish window; the first moves of the same deal by keys leave
// the table exactly as the same moves by drags and taps do.
#include <filesystem>
#include <fstream>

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

    const auto win = ReadJson(Path("win.json"));
    EXPECT_EQ(win["finishWindow"], "win");
    for (const auto& slot : win["slots"]) {
        const std::string name = slot["name"];
        EXPECT_EQ(slot["cards"].size(), name.rfind("FreeSlot_", 0) == 0 ? 13u : 0u) << name;
    }
    const auto next = ReadJson(Path("next.json"));
    EXPECT_EQ(next["finishWindow"], "");
    EXPECT_EQ(next["score"], 0);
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
