// The program as a user meets it: its help (with the keys) and version, a quiet log unless
// asked, a clear word where no window can open, and an installed copy that finds its assets
// beside itself.
#include "app/KeyList.h"
#include "e2e/GameRun.h"

#include "app/Version.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

using InstallTest = e2e::GameRun;

namespace {
// A file that cannot be opened gives an empty string rather than an error, so a failed assertion
// that prints a log shows nothing when the log is absent.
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

TEST_F(InstallTest, VersionPrintsTheProjectVersionAndLeaves) {
    EXPECT_EQ(Run("--version"), 0);
    EXPECT_EQ(ReadFile(Path("stdout")), std::string("klondike ") + app::Version + "\n");
    EXPECT_EQ(Stderr(), "");
    EXPECT_FALSE(fs::exists(Path("data"))) << "--version makes no data folder";
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_NE(ReadFile(Path("stdout")).find("--version"), std::string::npos);
}

TEST_F(InstallTest, AWindowWithoutADisplayIsOneLineAndStatusOne) {
    // No display named and no driver chosen: what a start from a text console or over ssh has.
    environment = "SDL_VIDEODRIVER= DISPLAY= WAYLAND_DISPLAY=";
    EXPECT_EQ(Run("--size 360x640"), 1);
    const std::string err = Stderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("klondike: no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    // The same start off-screen is fine.
    EXPECT_EQ(Run("--headless --size 360x640 --screenshot '" + Path("shot.png").string() + "'"), 0) << Stderr();
}

TEST_F(InstallTest, TheSoundLibrariesSpeakOnlyThroughTheVerboseLog) {
    // The sound device for real: on a machine without one ALSA and OpenAL Soft have much to say.
    environment = "SDL_AUDIODRIVER=";
    const std::string shot = "--headless --size 360x640 --screenshot '" + Path("shot.png").string() + "'";
    ASSERT_EQ(Run(shot), 0) << Stderr();
    std::istringstream lines(Stderr());
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.rfind("[warning] ", 0) == 0 || line.rfind("[error] ", 0) == 0) << "not the game's: " << line;
    ASSERT_EQ(Run("--verbose " + shot), 0) << Stderr();
    EXPECT_EQ(Stderr().find("ALSA lib "), std::string::npos) << Stderr();
}

TEST_F(InstallTest, TheLogSaysOnlyWarningsAndErrorsUnlessVerbose) {
    const std::string shot = "--headless --size 360x640 --screenshot '" + Path("shot.png").string() + "'";
    ASSERT_EQ(Run(shot), 0) << Stderr();
    EXPECT_EQ(Stderr().find("[info]"), std::string::npos) << Stderr();
    // Each Run overwrites the stderr file, so the checks below read the verbose run alone.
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

    const fs::path share = prefix / "share";
    const fs::path resources = share / "klondike" / "resources";
    for (const char* file : {"applications/org.klondike.solitaire.desktop", "metainfo/org.klondike.solitaire.metainfo.xml",
                             "icons/hicolor/scalable/apps/klondike.svg", "doc/klondike/copyright"})
        EXPECT_TRUE(fs::is_regular_file(share / file)) << file;
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const fs::path icon = share / "icons" / "hicolor" / (side + "x" + side) / "apps" / "klondike.png";
        EXPECT_EQ(e2e::PngSize(icon), (std::pair<std::uint32_t, std::uint32_t>(size, size))) << icon;
    }
    for (const char* file : {"languages.xml", "Shuffles/playable_OneOnOne_v1.json", "cards/European/00.png",
                             "back/Blue.png", "icon/klondike.png"})
        EXPECT_TRUE(fs::is_regular_file(resources / file)) << file;
    // The system's fonts serve an installed copy; it carries no copies of them.
    EXPECT_FALSE(fs::exists(resources / "fonts"));

    // Started from another folder, as a desktop launcher would.
    _binary = (prefix / "games" / "klondike").string();
    const std::string command = "cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + _binary + "' --data-dir '" +
                                Path("data").string() + "' --verbose --headless --size 360x640 --screenshot '" +
                                Path("shot.png").string() + "' 2>'" + Path("stderr").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << Stderr();
    EXPECT_NE(Stderr().find("resources from " + fs::canonical(resources).string()), std::string::npos) << Stderr();
    EXPECT_EQ(e2e::PngSize(Path("shot.png")), (std::pair<std::uint32_t, std::uint32_t>{360, 640}));
}
