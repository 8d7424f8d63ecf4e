// The file writer and reader: whole files or nothing, and no trust in what lies on disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {
struct FilesTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test's name give each test a folder of its own, so that test
        // processes running side by side do not meet.
        dir = fs::temp_directory_path() / ("klondike-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that broke off may have left under the same name, as process ids come
        // round again.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string P(const std::string& name) const { return (dir / name).string(); }
    // The names directly in the folder, without descending. They are sorted because a directory
    // iterator promises no order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FilesTest, AWriteReplacesTheFileWholeAndLeavesNothingBehind) {
    ASSERT_TRUE(Files::WriteAll(P("a.json"), "first"));
    ASSERT_TRUE(Files::WriteAll(P("a.json"), "second, longer"));
    EXPECT_EQ(Files::ReadAll(P("a.json")), std::optional<std::string>("second, longer"));
    // An empty text over a longer one: the file must exist and hold nothing, with no bytes of the
    // old text. Reading it gives an empty string, which is not the same as no result.
    ASSERT_TRUE(Files::WriteAll(P("a.json"), ""));
    EXPECT_EQ(Files::ReadAll(P("a.json")), std::optional<std::string>(""));
    EXPECT_EQ(Names(), std::vector<std::string>{"a.json"});
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(Files::WriteAll(P("a.json"), "old"));
    fs::create_directory(P("b.json"));
    fs::create_directory(P("b.json/inside"));
    EXPECT_FALSE(Files::WriteAll(P("b.json"), "new"));  // a folder that is not empty cannot be replaced
    // The missing folder is not created for the write; the list of names below would show it, as
    // it would a temporary file left by either failure.
    EXPECT_FALSE(Files::WriteAll(P("missing/a.json"), "new"));
    EXPECT_EQ(Files::ReadAll(P("a.json")), std::optional<std::string>("old"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.json", "b.json"}));
}

// Writing through the link would change the file it points to. The write puts a regular file in
// the link's place instead, and the target keeps its text.
TEST_F(FilesTest, ALinkAtTheFilesPlaceIsReplacedNotFollowed) {
    ASSERT_TRUE(Files::WriteAll(P("elsewhere"), "not the game's"));
    fs::create_symlink(P("elsewhere"), P("a.json"));
    ASSERT_TRUE(Files::WriteAll(P("a.json"), "game"));
    EXPECT_FALSE(fs::is_symlink(P("a.json")));
    EXPECT_EQ(Files::ReadAll(P("a.json")), std::optional<std::string>("game"));
    EXPECT_EQ(Files::ReadAll(P("elsewhere")), std::optional<std::string>("not the game's"));
}

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
    ASSERT_EQ(::mkfifo(P("pipe").c_str(), 0600), 0);  // no writer: a blocking open would hang
    fs::create_symlink("/dev/zero", P("zero"));       // endless: reading it whole would eat memory
    fs::create_directory(P("folder"));
    ASSERT_TRUE(Files::WriteAll(P("big"), std::string(2000, 'x')));
    struct Case {
        std::string name;
        std::size_t limit;
        bool read;
    };
    // The limit includes its own value: the 2000 bytes of "big" are refused at 1999 and read at
    // 2000. A reason is given exactly when there are no bytes.
    for (const Case& c : {Case{"pipe", 100, false}, Case{"zero", 100, false}, Case{"folder", 100, false},
                          Case{"missing", 100, false}, Case{"big", 1999, false}, Case{"big", 2000, true}}) {
        std::string why;
        const auto bytes = Files::ReadAll(P(c.name), c.limit, &why);
        EXPECT_EQ(bytes.has_value(), c.read) << c.name;
        EXPECT_EQ(why.empty(), c.read) << c.name << ": " << why;
    }
}

// A child process saves two files over and over and is killed at a random moment, many times;
// after every kill both files are whole: the old text or the new one, never a torn one.
TEST_F(FilesTest, OnlyOldTemporaryFilesOfUnfinishedWritesAreRemoved) {
    // Two hours is well past the ten minutes given below, so the files made old are refused or
    // removed by their name alone.
    const auto hoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    const auto make = [&](const std::string& name, bool old) {
        std::ofstream(P(name)) << "x";
        if (old) fs::last_write_time(P(name), hoursAgo);
    };
    make("states.json.tmp.123.4.567", true);  // the one to go
    // Has the name of a temporary file, but is too young to be removed.
    make("settings.json.tmp.99.0.1", false);  // a write going on now
    make("states.json", true);
    make("notes.tmp.txt", true);
    // From here on the files are old enough but their names do not fit: two numbers in place of
    // three, then a last part that is no number, then no file name before ".tmp.".
    make("states.json.tmp.1.2", true);
    make("states.json.tmp.1.2.x", true);
    make(".tmp.1.2.3", true);
    fs::create_directories(dir / "elsewhere");
    make("elsewhere/kept", true);
    // The link's name fits and its target is old, yet both must stay: only regular files are
    // removed.
    fs::create_symlink(dir / "elsewhere" / "kept", dir / "link.tmp.1.2.3");

    EXPECT_EQ(Files::RemoveUnfinishedWrites(dir.string(), std::chrono::minutes(10)), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{".tmp.1.2.3", "elsewhere", "link.tmp.1.2.3", "notes.tmp.txt",
                                                 "settings.json.tmp.99.0.1", "states.json", "states.json.tmp.1.2",
                                                 "states.json.tmp.1.2.x"}));
    EXPECT_TRUE(fs::exists(dir / "elsewhere" / "kept"));
    // A folder that does not exist counts as nothing to remove.
    EXPECT_EQ(Files::RemoveUnfinishedWrites((dir / "missing").string(), std::chrono::minutes(10)), 0);
}

TEST_F(FilesTest, AKillDuringSavesNeverLeavesATornFile) {
    const std::string a = P("settings.json"), b = P("states.json");
    // JSON makes a torn file easy to detect: the closing brace comes last, so a text cut short is
    // not accepted.
    auto text = [](int n, int size) {
        nlohmann::json j = {{"n", n}, {"padding", std::string(static_cast<std::size_t>(size), 'p')}};
        return j.dump();
    };
    // The fixed seed repeats the same waits in each run, but where a kill lands still depends on
    // how the processes are scheduled.
    std::mt19937 random(12345);
    int killedWhileWriting = 0;
    for (int round = 0; round < 150; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child never returns into the test runner; only the kill
            // stops it. The second file is far larger, which gives a kill more time to land inside
            // a write.
            for (int n = 0;; ++n) {
                Files::WriteAll(a, text(n, 200 + n % 50));
                Files::WriteAll(b, text(n, 60000 + n % 5000));
            }
        }
        // Waits between 0 and 3999 microseconds, so that some kills come before the first save and
        // others in the middle of one.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        // The child is waited for before the files are read, so nothing writes to them during the
        // check.
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const std::string& path : {a, b}) {
            const auto bytes = Files::ReadAll(path);
            if (!bytes) continue;  // killed before the first save of this file
            EXPECT_TRUE(nlohmann::json::accept(*bytes)) << path << " torn in round " << round;
        }
        // Files left by earlier rounds stay in the folder and are counted again, so the sum tells
        // whether writes were cut off, not how many.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".tmp.") != std::string::npos) ++killedWhileWriting;
    }
    // The kills did land inside writes (a temporary file was left behind) and still nothing tore.
    EXPECT_GT(killedWhileWriting, 0);
}

}  // namespace
