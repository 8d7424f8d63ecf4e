// The desktop picture picker's listing and where it starts: folders before pictures, hidden
// and other files left out, the parent of a folder, and the pictures folder of the XDG setup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/FolderBrowser.h"
#include "unit/TestPictures.h"

using engine::FolderBrowser;
using testpictures::TempDir;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        // An unset variable leaves _old empty, which the destructor reads as "unset it again"; a
        // variable that was set but empty is stored as an empty string and put back. The text is
        // copied because setenv may change or free what getenv pointed to.
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the object. The tests here pass
    // literals.
    const char* _name;
    std::optional<std::string> _old;
};

std::vector<std::string> Names(const FolderBrowser& b) {
    std::vector<std::string> names;
    // The slash puts an entry's kind into its name, so one comparison of strings checks kind,
    // order and content together.
    for (const auto& e : b.Entries()) names.push_back(e.folder ? e.name + "/" : e.name);
    return names;
}

TEST(FolderBrowserTest, ListsFoldersThenPicturesByNameAndNothingElse) {
    TempDir dir;
    // The files are created out of order, so the sorted result below can't come from the order of
    // creation. Folders appear because Write is given nested paths.
    for (const char* file : {"b.PNG", "a.jpeg", "c.jpg", "notes.txt", ".hidden.png", "zz/inner.png", "album/x.png",
                             ".cache/y.png"})
        dir.Write(file, "x");
    FolderBrowser browser;
    ASSERT_TRUE(browser.Open(dir.Path()));
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"album/", "zz/", "a.jpeg", "b.PNG", "c.jpg"}));
    // The expected parent is worked out from Folder(), so the test doesn't depend on Open keeping
    // the exact spelling of dir.Path().
    EXPECT_EQ(browser.Parent(), std::filesystem::path(browser.Folder()).parent_path().string());

    // The check above has shown that the first entry is album/, so this steps down into it by the
    // path the listing gave.
    ASSERT_TRUE(browser.Open(browser.Entries().front().path));
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"x.png"}));
}

TEST(FolderBrowserTest, AFileOrAMissingFolderIsNotOpenedAndTheListingStays) {
    TempDir dir;
    const std::string file = dir.Write("a.png", "x");
    FolderBrowser browser;
    ASSERT_TRUE(browser.Open(dir.Path()));
    EXPECT_FALSE(browser.Open(file));
    EXPECT_FALSE(browser.Open(dir.Path() + "/gone"));
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"a.png"}));
    FolderBrowser root;
    ASSERT_TRUE(root.Open("/"));
    // The root is its own parent, so going up repeatedly ends there and never gives an empty path.
    EXPECT_EQ(root.Parent(), "/");
}

TEST(FolderBrowserTest, ThePicturesFolderComesFromTheUserDirsFileThenTheHomeFolder) {
    TempDir home;
    home.Write("Bilder/a.png", "x");
    home.Write("Pictures/b.png", "x");
    ScopedEnv homeVar("HOME", home.Path());
    // This is set as well as HOME so that a configuration folder of the machine running the test
    // isn't read.
    ScopedEnv config("XDG_CONFIG_HOME", home.Path() + "/.config");
    EXPECT_EQ(FolderBrowser::PicturesFolder(), home.Path() + "/Pictures");

    home.Write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Both Bilder and Pictures exist, so this answer shows that the configured folder wins over
    // the fallback.
    EXPECT_EQ(FolderBrowser::PicturesFolder(), home.Path() + "/Bilder");

    // A configured folder that is gone falls back.
    home.Write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(FolderBrowser::PicturesFolder(), home.Path() + "/Pictures");
}

}  // namespace
