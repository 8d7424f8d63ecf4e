// The real binary, headless, driven by scripts: exit codes, the pictures it saves and the state
// it dumps.
#include "CaseName.h"
#include "e2e/GameRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

using ShellTest = e2e::GameRun;
using e2e::PngSize;
namespace fs = std::filesystem;

TEST_F(ShellTest, AScriptTakesScreenshotsAndDumpsTheState) {
    const std::string script = "# a short session\n"
                               "wait 0.5\n"
                               "\n"
                               "tap 100 100   # anywhere\n"
                               "drag 100 900 300 1000 0.25\n"
                               "key Escape\n"
                               "screenshot " + Path("portrait.png").string() + "\n"
                               "dump " + Path("state.json").string() + "\n"
                               "resize 640 360\n"
                               "wait 0.1\n"
                               "screenshot " + Path("landscape.png").string() + "\n"
                               "quit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 360x640"), 0) << Stderr();
    EXPECT_EQ(PngSize(Path("portrait.png")), (std::pair<std::uint32_t, std::uint32_t>{360, 640}));
    EXPECT_EQ(PngSize(Path("landscape.png")), (std::pair<std::uint32_t, std::uint32_t>{640, 360}));

    std::ifstream in(Path("state.json"));
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << "the dump is JSON";
    ASSERT_TRUE(dump.contains("canvasTexts"));
    EXPECT_TRUE(dump["canvasTexts"].is_array());
    for (const auto& text : dump["canvasTexts"]) EXPECT_TRUE(text.is_string());
    EXPECT_EQ(dump["screen"]["width"], 360);
    EXPECT_EQ(dump["screen"]["height"], 640);
    EXPECT_TRUE(fs::is_directory(Path("data")));
}

TEST_F(ShellTest, TheScriptEndingWithoutQuitStillQuits) {
    ASSERT_EQ(RunScript("wait 0.05\nscreenshot " + Path("end.png").string() + "\n"), 0) << Stderr();
    EXPECT_EQ(PngSize(Path("end.png")), (std::pair<std::uint32_t, std::uint32_t>{1080, 1920}));
}

TEST_F(ShellTest, ScreenshotWithoutAScriptSavesTheSettledTable) {
    ASSERT_EQ(Run("--headless --size 300x500 --screenshot '" + Path("shot.png").string() + "'"), 0) << Stderr();
    EXPECT_EQ(PngSize(Path("shot.png")), (std::pair<std::uint32_t, std::uint32_t>{300, 500}));
}

struct BadLine {
    std::string line;
    friend void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }
};

class ShellMalformedScriptTest : public ShellTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ShellMalformedScriptTest, ExitsTwoNamingTheLine) {
    const std::string bad = GetParam().line;
    const std::string shot = Path("never.png").string();
    EXPECT_EQ(RunScript("wait 0.1\n# fine so far\n" + bad + "\nscreenshot " + shot + "\n"), 2);
    EXPECT_NE(Stderr().find(":3:"), std::string::npos) << Stderr();
    EXPECT_NE(Stderr().find(bad), std::string::npos) << Stderr();
    EXPECT_FALSE(fs::exists(shot)) << "nothing of a malformed script runs";
}

INSTANTIATE_TEST_SUITE_P(Lines, ShellMalformedScriptTest,
                         ::testing::Values(BadLine{"jump 1 2"}, BadLine{"tap 10"}, BadLine{"tap 10 x"},
                                           BadLine{"drag 1 2 3 4"}, BadLine{"wait -1"}, BadLine{"key NoSuchKey"},
                                           BadLine{"resize 0 100"}, BadLine{"screenshot"}, BadLine{"move 1 2 3"},
                                           // Numbers beyond what the app can do: out of range, not wrapped.
                                           BadLine{"resize 100000 100000"}, BadLine{"resize 3000000000 100"},
                                           BadLine{"drag 1 2 3 4 1e8"}, BadLine{"wait 1e9"}, BadLine{"tap 1e30 5"}),
                         testcase::ReadableName());

TEST_F(ShellTest, UnknownOrMalformedArgumentsPrintUsageAndExitTwo) {
    for (const std::string arguments : {"--frobnicate", "--size 12", "--size 0x10", "--size 16385x100", "--seed abc",
                                        "--seed 4294967296", "--seed -1", "--script"}) {
        EXPECT_EQ(Run("--headless " + arguments), 2) << arguments;
        EXPECT_NE(Stderr().find("usage:"), std::string::npos) << arguments;
    }
}

TEST_F(ShellTest, ADataFolderThatCannotBeUsedIsReportedWithExitTwo) {
    // A symlink loop: every check of the folder fails with an error instead of an answer.
    fs::create_symlink(Path("loop"), Path("loop"));
    fs::create_directories(Path("data"));
    std::ofstream(Path("file")) << "not a folder";
    for (const std::string& folder : {Path("loop").string() + "/sub", Path("file").string()}) {
        const std::string command = "SDL_VIDEODRIVER=dummy '" + _binary + "' --headless --data-dir '" + folder +
                                    "' --screenshot '" + Path("shot.png").string() + "' 2>'" +
                                    Path("stderr").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << folder;
        EXPECT_EQ(WEXITSTATUS(status), 2) << folder;
        EXPECT_NE(Stderr().find("data folder"), std::string::npos) << Stderr();
        EXPECT_FALSE(fs::exists(Path("shot.png")));
    }
}

TEST_F(ShellTest, TheAppInTheBackgroundGetsNoFramesAndItsClockStandsStill) {
    // A stock tap starts the clock; the app then goes to the background for five seconds.
    const std::string script = "wait 2\ntap 332 87\nwait 2.5\npause\ndump " + Path("paused.json").string() +
                               "\nwait 5\ndump " + Path("later.json").string() + "\nresume\nwait 1.5\ndump " +
                               Path("back.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 360x640 --seed 5 --no-ads"), 0) << Stderr();
    const auto seconds = [](const nlohmann::json& dump) {
        const std::string t = dump["time"];
        return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
    };
    const auto paused = e2e::ReadJson(Path("paused.json")), later = e2e::ReadJson(Path("later.json")),
               back = e2e::ReadJson(Path("back.json"));
    ASSERT_GT(seconds(paused), 0) << "the clock ran before the pause";
    EXPECT_EQ(later["frame"], paused["frame"]);
    EXPECT_EQ(seconds(later), seconds(paused));
    EXPECT_TRUE(fs::exists(Path("data") / "states.json")) << "the pause saved the game";
    // Back in front, it runs on from where it stood.
    EXPECT_GE(seconds(back) - seconds(later), 1);
    EXPECT_LE(seconds(back) - seconds(later), 2);
}
