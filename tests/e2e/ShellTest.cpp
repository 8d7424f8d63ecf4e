// The real binary, headless, driven by scripts: exit codes, the pictures it saves and the state
// it dumps.
#include "CaseName.h"
#include "e2e/GameRun.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/desktop/Script.h"

namespace fs = std::filesystem;

using ShellTest = e2e::GameRun;
using e2e::PngSize;
namespace fs = std::filesystem;

// Commands run in the order they are written, and the checks rest on that: the first picture and
// the dump come before the resize and show 360 by 640, the second picture comes after it and shows
// 640 by 360. The full-line comment, the blank line and the trailing comment must all be accepted,
// or the exit code would not be 0.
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
    // With the last argument false, broken JSON gives a discarded value instead of an exception,
    // so the next assertion can report it in words.
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << "the dump is JSON";
    // This has to stop the test: on a const JSON object, operator[] with a key that is absent is
    // undefined behaviour.
    ASSERT_TRUE(dump.contains("canvasTexts"));
    EXPECT_TRUE(dump["canvasTexts"].is_array());
    for (const auto& text : dump["canvasTexts"]) EXPECT_TRUE(text.is_string());
    EXPECT_EQ(dump["screen"]["width"], 360);
    EXPECT_EQ(dump["screen"]["height"], 640);
    EXPECT_TRUE(fs::is_directory(Path("data")));
}

TEST_F(ShellTest, TheScriptEndingWithoutQuitStillQuits) {
    // The script has no quit, so an exit code of 0 shows that running out of lines ends the game
    // normally.
    ASSERT_EQ(RunScript("wait 0.05\nscreenshot " + Path("end.png").string() + "\n"), 0) << Stderr();
    EXPECT_EQ(PngSize(Path("end.png")), (std::pair<std::uint32_t, std::uint32_t>{1080, 1920}));
}

TEST_F(ShellTest, ScreenshotWithoutAScriptSavesTheSettledTable) {
    ASSERT_EQ(Run("--headless --size 300x500 --screenshot '" + Path("shot.png").string() + "'"), 0) << Stderr();
    EXPECT_EQ(PngSize(Path("shot.png")), (std::pair<std::uint32_t, std::uint32_t>{300, 500}));
}

// A type of its own around the string lets GoogleTest find this PrintTo by argument-dependent
// lookup and print the bare script line as the parameter.
struct BadLine {
    std::string line;
    friend void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }
};

// ShellTest already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class ShellMalformedScriptTest : public ShellTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ShellMalformedScriptTest, ExitsTwoNamingTheLine) {
    const std::string bad = GetParam().line;
    const std::string shot = Path("never.png").string();
    EXPECT_EQ(RunScript("wait 0.1\n# fine so far\n" + bad + "\nscreenshot " + shot + "\n"), 2);
    EXPECT_NE(Stderr().find(":3:"), std::string::npos) << Stderr();
    EXPECT_NE(Stderr().find(bad), std::string::npos) << Stderr();
    EXPECT_FALSE(fs::exists(shot)) << "nothing of a malformed script runs";
}

// The cases range from an unknown command and missing or non-numeric arguments to values out of
// range. For example, 3000000000 is above 2147483647, the largest signed 32-bit number, and would
// turn into -1294967296 if it wrapped.
INSTANTIATE_TEST_SUITE_P(Lines, ShellMalformedScriptTest,
                         ::testing::Values(BadLine{"jump 1 2"}, BadLine{"tap 10"}, BadLine{"tap 10 x"},
                                           BadLine{"drag 1 2 3 4"}, BadLine{"wait -1"}, BadLine{"key NoSuchKey"},
                                           BadLine{"resize 0 100"}, BadLine{"screenshot"}, BadLine{"move 1 2 3"},
                                           // Numbers beyond what the app can do: out of range, not wrapped.
                                           BadLine{"resize 100000 100000"}, BadLine{"resize 3000000000 100"},
                                           BadLine{"drag 1 2 3 4 1e8"}, BadLine{"wait 1e9"}, BadLine{"tap 1e30 5"}),
                         testcase::ReadableName());

// 4294967296 is 2 to the power 32, one more than an unsigned 32-bit seed can hold; wrapped, it
// would pass as seed 0. Exit code 2 is shared with bad scripts and unusable data folders, so the
// usage text is what tells this refusal apart.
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
        // The command is put together here because it names its own data folder. Its error output
        // goes to the file that Stderr() reads back.
        const std::string command = "SDL_VIDEODRIVER=dummy '" + _binary + "' --headless --data-dir '" + folder +
                                    "' --screenshot '" + Path("shot.png").string() + "' 2>'" +
                                    Path("stderr").string() + "'";
        // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as
        // 512. WEXITSTATUS has a meaning only once WIFEXITED holds.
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
    // A fresh data folder brings up the consent question over the table when advertisements are
    // on; --no-ads keeps it away from the stock tap.
    ASSERT_EQ(RunScript(script, "--headless --size 360x640 --seed 5 --no-ads"), 0) << Stderr();
    // Reads two digits of minutes, skips the separator and reads two digits of seconds: "01:07"
    // gives 67.
    const auto seconds = [](const nlohmann::json& dump) {
        const std::string t = dump["time"];
        return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
    };
    const auto paused = e2e::ReadJson(Path("paused.json")), later = e2e::ReadJson(Path("later.json")),
               back = e2e::ReadJson(Path("back.json"));
    // Without this, a clock that never started would pass the equality checks below as 0 against
    // 0.
    ASSERT_GT(seconds(paused), 0) << "the clock ran before the pause";
    EXPECT_EQ(later["frame"], paused["frame"]);
    EXPECT_EQ(seconds(later), seconds(paused));
    EXPECT_TRUE(fs::exists(Path("data") / "states.json")) << "the pause saved the game";
    // Back in front, it runs on from where it stood.
    EXPECT_GE(seconds(back) - seconds(later), 1);
    // The clock shows whole seconds, so 1.5 seconds in front add 1 or 2: from 2.2 to 3.7 it moves
    // by 1, from 2.9 to 4.4 by 2. Had the five seconds in the background been added on resuming,
    // the difference would be at least 6.
    EXPECT_LE(seconds(back) - seconds(later), 2);
}

namespace {
// Written over a device node, a dump replaced the node with a regular file; a screenshot into a
// pipe waited for a reader for ever.
TEST_F(ShellTest, PicturesAndDumpsGoOnlyToRegularFilesOrNewPaths) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directories(Path("folder"));
    // A node like /dev/null's, made here so that a fault replaces nothing of the machine's.
    const bool device = ::mknod(Path("device").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
    std::vector<std::string> targets = {"pipe", "folder"};
    // Making a device node needs special rights on Linux. Where mknod is refused, the test goes on
    // with the pipe and the folder.
    if (device) targets.push_back("device");
    for (const std::string& target : targets)
        for (const std::string command : {"dump", "screenshot"}) {
            SCOPED_TRACE(command + " to a " + target);
            // Each run writes the same after.json, so one left by the run before would hide a
            // script that stopped early.
            fs::remove(Path("after.json"));
            // A refused target fails its own command but not the script: the later dump is still
            // written, and the exit code is 1, not the 2 of a script that is rejected before it
            // starts.
            EXPECT_EQ(RunScript("wait 0.1\n" + command + " " + Path(target).string() + "\ndump " +
                                Path("after.json").string() + "\n"),
                      1);
            EXPECT_NE(Stderr().find(Path(target).string() + ": not a regular file"), std::string::npos) << Stderr();
            EXPECT_TRUE(fs::exists(Path("after.json"))) << "the script goes on";
            // Looks at the node itself without opening it, so a pipe cannot block the check, and a
            // node replaced by a regular file shows up as a changed type.
            const auto status = fs::symlink_status(Path(target)).type();
            EXPECT_EQ(status, target == "pipe"     ? fs::file_type::fifo
                              : target == "folder" ? fs::file_type::directory
                                                   : fs::file_type::character);
        }
    // A regular file is replaced, a new path made.
    std::ofstream(Path("old.json")) << "old";
    EXPECT_EQ(RunScript("dump " + Path("old.json").string() + "\ndump " + Path("new.json").string() + "\n"), 0)
        << Stderr();
    // The text "old" is not JSON, so the file parses only if the dump replaced it rather than
    // adding to it.
    EXPECT_NO_THROW(e2e::ReadJson(Path("old.json")));
    EXPECT_TRUE(fs::exists(Path("new.json")));
}

// A folder, /dev/zero or a pipe as the script: read for ever (or waited on) instead of refused.
TEST_F(ShellTest, AScriptIsReadOnlyFromARegularFileOfABoundedSize) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directories(Path("folder"));
    // One byte over the limit and made up of '#', which starts a comment: the content gives no
    // cause for refusal, so the size alone must.
    std::ofstream(Path("huge.txt")) << std::string(engine::Script::MaxFileBytes + 1, '#');
    for (const std::string& script :
         {Path("folder").string(), std::string("/dev/zero"), Path("pipe").string(), Path("huge.txt").string()}) {
        EXPECT_EQ(Run("--headless --script '" + script + "'"), 2) << script;
        EXPECT_NE(Stderr().find("cannot read the script " + script), std::string::npos) << Stderr();
    }
}

// Without HOME, or with a relative XDG_DATA_HOME, the data went to a folder under wherever the
// game was started from.
TEST_F(ShellTest, TheDefaultDataFolderComesOnlyFromAbsolutePaths) {
    fs::create_directories(Path("cwd"));
    fs::create_directories(Path("home"));
    // Both variables are unset before the given ones are set, so the tester's own home folder
    // cannot slip in. The shell changes folder first, so the paths to the binary and the error
    // file must be absolute, while the relative shot.png lands in cwd. A run that did not exit
    // normally gives -1, which matches no expected code.
    auto runIn = [&](const std::string& environment) {
        const std::string command = "cd '" + Path("cwd").string() + "' && env -u HOME -u XDG_DATA_HOME " + environment +
                                    " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + _binary +
                                    "' --headless --no-ads --screenshot shot.png 2>'" + Path("stderr").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(runIn(""), 2);
    EXPECT_NE(Stderr().find("no data folder"), std::string::npos) << Stderr();
    EXPECT_EQ(runIn("XDG_DATA_HOME=relative/data"), 2);
    EXPECT_EQ(runIn("HOME=relative"), 2);

    // The relative XDG_DATA_HOME is passed over, not treated as an error, and the absolute HOME
    // then supplies the folder.
    EXPECT_EQ(runIn("XDG_DATA_HOME=relative/data HOME='" + Path("home").string() + "'"), 0) << Stderr();
    EXPECT_TRUE(fs::exists(Path("home") / ".local/share/klondike/prefs.db"));
    // Checked after all four runs, so a folder left behind by one of the refused relative paths
    // would be found here too.
    for (const auto& entry : fs::directory_iterator(Path("cwd")))
        EXPECT_EQ(entry.path().filename(), "shot.png") << "nothing else in the folder the game started from";
}
}  // namespace
