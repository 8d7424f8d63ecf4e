// The game left and started again: moves by script, the app sent to the background, quit, a new
// start that shows the same table, and undo back to the deal.
#include <signal.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "e2e/GameRun.h"

using namespace e2e;

namespace {
class SaveRestoreTest : public GameRun {
protected:
    static constexpr const char* Args = "--headless --seed 5 --size 1080x1920";

    // A deal whose first column (the Eight of hearts) fits on the second column's Nine of spades.
    static std::string KnownDeal() {
        const int eightOfHearts = 13 + 6, nineOfSpades = 39 + 7;
        std::vector<int> rest;
        for (int i = 0; i < 52; ++i)
            if (i != eightOfHearts && i != nineOfSpades) rest.push_back(i);
        std::vector<int> deal(rest.begin(), rest.begin() + 24);
        deal.insert(deal.end(), {eightOfHearts, rest[24], nineOfSpades});
        deal.insert(deal.end(), rest.begin() + 25, rest.end());
        std::string text;
        for (int c : deal) text += (text.empty() ? "" : ",") + std::to_string(c);
        return text;
    }
    static const nlohmann::json& SlotOf(const nlohmann::json& dump, const std::string& name) {
        for (const auto& slot : dump["slots"])
            if (slot["name"] == name) return slot;
        throw std::runtime_error("no slot " + name);
    }
    static std::string At(const nlohmann::json& point) {
        return std::to_string(point[0].get<float>()) + " " + std::to_string(point[1].get<float>());
    }
    // What undo can give back: every slot's cards with their faces, and the score.
    static nlohmann::json Table(const nlohmann::json& dump) {
        nlohmann::json t = {{"score", dump["score"]}, {"stock", dump["stock"]}};
        for (const auto& slot : dump["slots"]) {
            nlohmann::json cards = nlohmann::json::array();
            for (const auto& c : slot["cards"]) cards.push_back({c["index"], c["faceUp"]});
            t[slot["name"].get<std::string>()] = cards;
        }
        return t;
    }
    std::string Dump(const std::string& name) const { return "dump " + Path(name).string() + "\n"; }
    // A scripted run that waits a long time once its table is ready; its process id.
    pid_t StartWaitingGame() const {
        std::ofstream(Path("script.txt")) << "wait 2\n" << Dump("ready.json") << "wait 3000\n";
        const std::string dataDir = Path("data").string(), script = Path("script.txt").string();
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::execl(_binary.c_str(), _binary.c_str(), "--data-dir", dataDir.c_str(), "--headless", "--size",
                    "1080x1920", "--script", script.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }
};

TEST_F(SaveRestoreTest, TheGameLeftIsTheGameFoundAndUndoesToItsDeal) {
    const std::string deal = " --deal " + KnownDeal();
    ASSERT_EQ(RunScript("wait 2\n" + Dump("dealt.json") + "quit\n", Args + deal), 0) << Stderr();
    const auto dealt = ReadJson(Path("dealt.json"));
    const std::string stock = At(SlotOf(dealt, "KlondikeDeck")["screen"]);
    const std::string from = At(SlotOf(dealt, "Stack_0")["cards"][0]["screen"]);
    const std::string to = At(SlotOf(dealt, "Stack_1")["cards"][1]["screen"]);

    const std::string tap = "tap " + stock + "\nwait 0.5\n";
    ASSERT_EQ(RunScript("wait 2\n" + tap + tap + "drag " + from + " " + to + " 0.3\nwait 1\n" + tap +
                            "wait 2\npause\n" + Dump("left.json") + "quit\n",
                        Args),
              0)
        << Stderr();
    auto left = ReadJson(Path("left.json"));
    ASSERT_EQ(left["history"].size(), 4u) << "three taps and the card move were played";
    ASSERT_EQ(SlotOf(left, "Stack_1")["cards"].size(), 3u);
    ASSERT_TRUE(fs::exists(Path("data") / "states.json"));

    std::string undo;
    for (int i = 0; i < 4; ++i) undo += "key Z\nwait 1\n";
    ASSERT_EQ(RunScript("wait 2\n" + Dump("found.json") + undo + Dump("undone.json") + "quit\n", Args), 0) << Stderr();
    auto found = ReadJson(Path("found.json"));
    // The same table, seen the same way; only the frame count and the app's pause differ.
    for (auto* d : {&left, &found}) {
        d->erase("frame");
        d->erase("paused");
    }
    EXPECT_EQ(found, left);

    const auto undone = ReadJson(Path("undone.json"));
    EXPECT_EQ(undone["history"].size(), 0u);
    EXPECT_EQ(Table(undone), Table(dealt));
}

TEST_F(SaveRestoreTest, TheRestoredGameNamesTheDealItWasDealtFrom) {
    // A deal from the base carries its level and id into the next start; one given on the command
    // line comes from no base, before and after.
    for (const bool fromBase : {true, false}) {
        fs::remove_all(Path("data"));
        const std::string deal = fromBase ? "" : " --deal " + KnownDeal();
        ASSERT_EQ(RunScript("wait 2\n" + TapStock() + "wait 0.5\n" + Dump("left.json") + "quit\n", Args + deal), 0)
            << Stderr();
        ASSERT_EQ(RunScript("wait 2\n" + Dump("found.json") + "quit\n", Args), 0) << Stderr();
        const auto left = ReadJson(Path("left.json"))["deal"], found = ReadJson(Path("found.json"));
        ASSERT_EQ(found["history"].size(), 1u) << "the game was restored";
        EXPECT_EQ(left["id"].is_null(), !fromBase) << left;
        EXPECT_EQ(left["level"].is_null(), !fromBase) << left;
        EXPECT_EQ(found["deal"], left);
    }
}

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

// Sends `signal` and waits for the end; the exit code, or -1 when the game did not end by itself.
int StopWith(pid_t child, int signal) {
    ::kill(child, signal);
    int status = 0;
    bool reaped = false;
    if (!WaitFor([&] { return reaped = reaped || ::waitpid(child, &status, WNOHANG) == child; })) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SaveRestoreTest, TheEndOfTheSessionSavesTheGame) {
    // A signal while a scripted run waits a long time: the game leaves at once through its quit
    // path, saves and exits cleanly. A closed terminal (HUP) and Ctrl+\ (QUIT) lost the moves.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(::strsignal(signal));
        fs::remove_all(Path("data"));
        fs::remove(Path("ready.json"));
        const pid_t child = StartWaitingGame();
        ASSERT_GE(child, 0);
        EXPECT_TRUE(WaitFor([&] { return fs::exists(Path("ready.json")); }));
        EXPECT_FALSE(fs::exists(Path("data") / "states.json")) << "nothing saves before the app is paused";
        ASSERT_EQ(StopWith(child, signal), 0) << "the game did not end cleanly";
        const auto saved = ReadJson(Path("data") / "states.json");
        EXPECT_EQ(saved["statesArray"].size(), 12u);
    }
}

// Two copies on one data folder lost statistics, and the one that quit last replaced the other's
// saved game.
TEST_F(SaveRestoreTest, ASecondCopyOnTheSameDataFolderSaysTheGameIsRunningAndTouchesNothing) {
    const pid_t first = StartWaitingGame();
    ASSERT_GE(first, 0);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Path("ready.json")); }));
    EXPECT_EQ(RunScript(Dump("second.json")), 1);
    EXPECT_NE(Stderr().find("the game is already running on the data folder"), std::string::npos) << Stderr();
    EXPECT_FALSE(fs::exists(Path("second.json")));
    EXPECT_FALSE(fs::exists(Path("data") / "states.json")) << "the second copy saved no game of its own";
    EXPECT_EQ(StopWith(first, SIGTERM), 0);
    // Once the first has gone, the folder is free again.
    EXPECT_EQ(RunScript(Dump("second.json")), 0) << Stderr();
    EXPECT_TRUE(fs::exists(Path("second.json")));
}
}  // namespace
