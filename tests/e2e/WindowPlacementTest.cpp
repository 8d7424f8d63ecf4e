// The desktop window on a real X display (a virtual 1920 x 1080 one): it opens inside the
// screen, and the next start brings back where the player moved and sized it.
#include "GameRun.h"

namespace e2e {
namespace {

class WindowPlacementTest : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    }
    // One start of the game in a window on a virtual 1920 x 1080 display of its own (the same
    // size each time); returns the exit code.
    int StartWindowed(const std::string& script) {
        std::ofstream(Path("script.txt")) << script;
        const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1920x1080x24' '" +
                                    _binary + "' --no-ads --data-dir '" + Path("data").string() + "' --script '" +
                                    Path("script.txt").string() + "' >'" + Path("stdout").string() + "' 2>'" +
                                    Path("stderr").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Window(const std::string& dump) { return ReadJson(Path(dump))["window"]; }
};

}  // namespace

TEST_F(WindowPlacementTest, FirstWindowFitsTheScreenAndASecondStartRestoresAMovedResizedOne) {
    ASSERT_EQ(StartWindowed("wait 1\ndump " + Path("first.json").string() + "\nwindow 100 120\nresize 900 700\nwait 0.5\n" +
                    "dump " + Path("moved.json").string() + "\nquit\n"),
              0)
        << Stderr();
    const nlohmann::json first = Window("first.json");
    ASSERT_TRUE(first.is_object()) << "the dump says where the window is";
    EXPECT_GE(first["x"].get<int>(), 0);
    EXPECT_GE(first["y"].get<int>(), 0);
    EXPECT_LE(first["x"].get<int>() + first["width"].get<int>(), 1920);
    EXPECT_LE(first["y"].get<int>() + first["height"].get<int>(), 1080);
    // A landscape screen gets a landscape window that takes most of its height.
    EXPECT_GT(first["width"].get<int>(), first["height"].get<int>());
    EXPECT_GT(first["height"].get<int>(), 1080 * 8 / 10);
    const nlohmann::json moved = Window("moved.json");
    ASSERT_EQ(moved["width"], 900);
    ASSERT_EQ(moved["x"], 100);

    ASSERT_EQ(StartWindowed("wait 1\ndump " + Path("second.json").string() + "\nkey F11\nwait 0.5\ndump " +
                    Path("full.json").string() + "\nquit\n"),
              0)
        << Stderr();
    const nlohmann::json second = Window("second.json");
    EXPECT_EQ(second["x"], 100);
    EXPECT_EQ(second["y"], 120);
    EXPECT_EQ(second["width"], 900);
    EXPECT_EQ(second["height"], 700);
    EXPECT_EQ(second["fullscreen"], false);
    const nlohmann::json full = ReadJson(Path("full.json"));
    EXPECT_EQ(full["window"]["fullscreen"], true);
    EXPECT_EQ(full["screen"]["width"], 1920);
    EXPECT_EQ(full["screen"]["height"], 1080);

    // Fullscreen comes back too, and leaving it returns to the window as it was.
    ASSERT_EQ(StartWindowed("wait 1\ndump " + Path("third.json").string() + "\nkey F11\nwait 0.5\ndump " +
                    Path("left.json").string() + "\nquit\n"),
              0)
        << Stderr();
    EXPECT_EQ(Window("third.json")["fullscreen"], true);
    const nlohmann::json left = Window("left.json");
    EXPECT_EQ(left["fullscreen"], false);
    EXPECT_EQ(left["width"], 900);
    EXPECT_EQ(left["height"], 700);
}

TEST_F(WindowPlacementTest, AWindowKeptOffTheScreenOpensOnIt) {
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "settings.json")
        << R"({"WindowX":5000,"WindowY":-3000,"WindowWidth":4000,"WindowHeight":700,"WindowMaximized":false,"WindowFullscreen":false})";
    ASSERT_EQ(StartWindowed("wait 1\ndump " + Path("dump.json").string() + "\nquit\n"), 0) << Stderr();
    const nlohmann::json w = Window("dump.json");
    EXPECT_EQ(w["x"], 0);
    EXPECT_EQ(w["y"], 0);
    EXPECT_EQ(w["width"], 1920);
    EXPECT_EQ(w["height"], 700);
}

}  // namespace e2e
