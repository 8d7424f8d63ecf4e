// The program as a user meets it: its help, a quiet log unless asked, and an installed copy
// that finds its assets beside itself.
#include "app/KeyList.h"
#include "e2e/GameRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

using InstallTest = e2e::GameRun;

namespace {
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST_F(InstallTest, HelpPrintsTheUsageAndLeavesWithoutStarting) {
    for (const std::string flag : {"--help", "-h", "--headless --help"}) {
        EXPECT_EQ(Run(flag), 0) << flag;
        const std::string out = ReadFile(Path("stdout"));
        EXPECT_EQ(out.rfind("usage: klondike", 0), 0u) << flag << ": " << out;
        EXPECT_NE(out.find("--verbose"), std::string::npos);
        // Every key the game binds, with what it does.
        for (const klondike::KeyHelp& k : klondike::GameKeys()) {
            EXPECT_NE(out.find(std::string("  ") + k.keys + " "), std::string::npos) << k.keys;
            EXPECT_NE(out.find(k.fallback), std::string::npos) << k.fallback;
        }
        EXPECT_EQ(Stderr(), "") << flag;
    }
}

TEST_F(InstallTest, TheLogSaysOnlyWarningsAndErrorsUnlessVerbose) {
    const std::string shot = "--headless --size 360x640 --screenshot '" + Path("shot.png").string() + "'";
    ASSERT_EQ(Run(shot), 0) << Stderr();
    EXPECT_EQ(Stderr().find("[info]"), std::string::npos) << Stderr();
    ASSERT_EQ(Run("--verbose " + shot), 0) << Stderr();
    EXPECT_NE(Stderr().find("[info] resources from "), std::string::npos) << Stderr();
    EXPECT_NE(Stderr().find("1: load app settings"), std::string::npos) << Stderr();
}

TEST_F(InstallTest, AnInstalledCopyRunsFromItsOwnFolders) {
    // The build tree the binary under test came from: <build>/src/klondike.
    const std::string build = fs::path(_binary).parent_path().parent_path().string();
    const fs::path prefix = Path("prefix");
    const std::string install = "cmake --install '" + build + "' --prefix '" + prefix.string() +
                                "' >'" + Path("install.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << ReadFile(Path("install.log"));

    const fs::path resources = prefix / "share" / "klondike" / "resources";
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "applications" / "klondike.desktop"));
    for (const char* file : {"languages.xml", "Shuffles/playable_OneOnOne_v1.json", "fonts/DejaVuSans.ttf",
                             "cards/European/00.png", "back/Blue.png"})
        EXPECT_TRUE(fs::is_regular_file(resources / file)) << file;

    _binary = (prefix / "bin" / "klondike").string();
    ASSERT_EQ(Run("--verbose --headless --size 360x640 --screenshot '" + Path("shot.png").string() + "'"), 0)
        << Stderr();
    EXPECT_NE(Stderr().find("resources from " + fs::canonical(resources).string()), std::string::npos) << Stderr();
    EXPECT_EQ(e2e::PngSize(Path("shot.png")), (std::pair<std::uint32_t, std::uint32_t>{360, 640}));
}
