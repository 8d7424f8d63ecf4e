// The Debian package made of the build under test, as scripts/package makes it of the Release
// build: where its files go, what it depends on, and what lintian and the desktop's validators
// say of it. Only where Debian's packaging tools are.
#include "e2e/GameRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

using PackageTest = e2e::GameRun;

namespace {
// The shell's own lookup answers through its exit status, 0 when the tool is found. The name goes
// into the command unquoted, so pass a bare tool name.
bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// A file that can't be opened reads as an empty string, so a missing log leaves a failure message
// blank instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST_F(PackageTest, TheDebianPackageInstallsTheGameWhereADesktopLooksAndPassesTheValidators) {
    if (!OnPath("dpkg-deb") || !OnPath("cpack")) GTEST_SKIP() << "no dpkg-deb or cpack here";
    // Two steps up from the binary: its file name goes first, then the folder holding it, which
    // leaves the build tree where CPackConfig.cmake is looked for.
    const fs::path build = fs::path(_binary).parent_path().parent_path();
    const fs::path out = Path("package");
    // Output and errors share one log in the test's folder, for the failure messages and for the
    // steps that parse it. The result is 0 only when the command succeeded.
    const auto run = [&](const std::string& command, const std::string& log) {
        return std::system((command + " >'" + Path(log).string() + "' 2>&1").c_str());
    };
    ASSERT_EQ(run("cpack --config '" + (build / "CPackConfig.cmake").string() + "' -G DEB -B '" + out.string() + "'",
                  "cpack.log"),
              0)
        << ReadFile(Path("cpack.log"));
    // The package's file name carries details such as version and architecture, so it is found by
    // extension.
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty()) << ReadFile(Path("cpack.log"));

    ASSERT_EQ(run("dpkg-deb -c '" + deb.string() + "'", "contents.txt"), 0);
    std::set<std::string> files;
    std::istringstream listing(ReadFile(Path("contents.txt")));
    // Each line ends in the path, as in "-rw-r--r-- root/root 512 ... ./usr/games/klondike";
    // skipping the three characters of " ./" leaves "usr/games/klondike", the form listed below.
    for (std::string line; std::getline(listing, line);)
        if (const auto at = line.find(" ./"); at != std::string::npos) files.insert(line.substr(at + 3));
    for (const std::string file :
         {"usr/games/klondike", "usr/share/applications/org.klondike.solitaire.desktop",
          "usr/share/metainfo/org.klondike.solitaire.metainfo.xml", "usr/share/icons/hicolor/scalable/apps/klondike.svg",
          "usr/share/icons/hicolor/16x16/apps/klondike.png", "usr/share/icons/hicolor/512x512/apps/klondike.png",
          "usr/share/doc/klondike/copyright", "usr/share/doc/klondike/changelog.gz", "usr/share/man/man6/klondike.6.gz",
          "usr/share/klondike/resources/languages.xml", "usr/share/klondike/resources/cards/European/00.png",
          "usr/share/klondike/resources/Shuffles/playable_ThreeOnThree_v1.json"})
        EXPECT_EQ(files.count(file), 1u) << file;

    ASSERT_EQ(run("dpkg-deb -f '" + deb.string() + "' Depends", "depends.txt"), 0);
    const std::string depends = ReadFile(Path("depends.txt"));
    // A substring is enough, since an entry may carry a version bound, as in "libopenal1 (>=
    // 1.14)".
    for (const char* library : {"libsdl2-2.0-0", "libopenal1", "libsqlite3-0", "fonts-dejavu-core"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;

    // The validators read the files as the package holds them.
    const fs::path root = Path("root");
    // Unpacks the files only: nothing is installed and no maintainer script runs.
    ASSERT_EQ(run("dpkg-deb -x '" + deb.string() + "' '" + root.string() + "'", "extract.log"), 0);
    const std::string desktop = (root / "usr/share/applications/org.klondike.solitaire.desktop").string();
    const std::string metainfo = (root / "usr/share/metainfo/org.klondike.solitaire.metainfo.xml").string();
    // Unlike the packaging tools above, a missing validator fails the test instead of skipping it.
    ASSERT_TRUE(OnPath("lintian") && OnPath("desktop-file-validate") && OnPath("appstreamcli"))
        << "scripts/setup installs lintian, desktop-file-utils and appstream";
    // Lintian's warnings pass and only errors fail. These are EXPECTs, so one validator's
    // complaint doesn't hide the others'.
    EXPECT_EQ(run("lintian --fail-on error '" + deb.string() + "'", "lintian.log"), 0) << ReadFile(Path("lintian.log"));
    EXPECT_EQ(run("desktop-file-validate '" + desktop + "'", "desktop.log"), 0) << ReadFile(Path("desktop.log"));
    // Without the network, the result doesn't hang on whether the links in the metainfo can be
    // reached.
    EXPECT_EQ(run("appstreamcli validate --no-net --pedantic '" + metainfo + "'", "appstream.log"), 0)
        << ReadFile(Path("appstream.log"));
}
