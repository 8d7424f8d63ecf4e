// The theme picker driven through the real game: a custom back made from a dropped picture is
// worn by every face-down card and again after a restart; the gallery walks folders and refuses
// a picture too small; a face style picked on the screen changes the faces and is saved.
#include <cstdlib>
#include <optional>
#include <string>

#include "CaseName.h"
#include "e2e/GameRun.h"
#include "platform/files/Files.h"
#include "platform/files/Images.h"
#include "unit/TestPictures.h"

namespace e2e {
namespace {

using namespace testpictures;

// Where the portrait screen (1080 x 1920) shows the controls these tests press.
constexpr const char* ThemeButton = "972 1845";
constexpr const char* FirstCustomBack = "224 1405";
constexpr const char* SecondFaceStyle = "434 705";
// Index 1 is the row that the gallery test taps, once to enter small/ and once more inside that
// folder to choose red.png, so in both listings it holds the first entry.
constexpr int GalleryRowY[] = {237, 345, 452};

class ThemePickerRun : public GameRun {
protected:
    // Top half orange, bottom half blue; a frame in the middle takes some of both.
    std::string WritePhoto(const std::string& relative) {
        // Rows 0 to 449 stay orange and the loop repaints rows 450 to 899 blue, which puts the
        // split exactly at half height.
        engine::Texture t = Solid(600, 900, {240, 140, 20, 255});
        for (int y = 450; y < 900; ++y)
            for (int x = 0; x < 600; ++x) SetPixel(t, x, y, {20, 60, 230, 255});
        const fs::path file = Path(relative);
        // The relative path may name folders that don't exist yet, as home/Pictures/photo.png
        // does.
        fs::create_directories(file.parent_path());
        engine::Files::WriteAll(file.string(), Png(t));
        return file.string();
    }
    // Changes the environment of the test process itself, which a started program inherits, so it
    // has to come before RunScript. One call per test: a second would remember the first test home
    // as the old one.
    void SetHome(const fs::path& home) {
        // Copied into a string before setenv runs, because the pointer from getenv may no longer
        // be valid afterwards.
        if (const char* old = std::getenv("HOME")) _oldHome = old;
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    }
    void TearDown() override {
        // Tests that never call SetHome have nothing saved here, and their HOME is left alone.
        if (_oldHome) ::setenv("HOME", _oldHome->c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        GameRun::TearDown();
    }
    // Gathers copies of the cards from all slots, in slot order and then pile order. The result is
    // empty when no card matches, and a loop of checks over it would then pass without testing a
    // thing, so callers assert that it isn't empty first.
    static std::vector<nlohmann::json> Cards(const nlohmann::json& dump, bool faceUp) {
        std::vector<nlohmann::json> cards;
        for (const auto& slot : dump["slots"])
            for (const auto& card : slot["cards"])
                if (card["faceUp"] == faceUp) cards.push_back(card);
        return cards;
    }

private:
    std::optional<std::string> _oldHome;
};

TEST_F(ThemePickerRun, ADroppedPictureBecomesTheBackOfEveryFaceDownCardAndStaysAfterARestart) {
    const std::string photo = WritePhoto("photo.png");
    // Return accepts the dropped picture but leaves the picker open. Escape then closes it, so
    // that the dump reports a closed picker and the screenshot shows the table.
    ASSERT_EQ(RunScript("wait 2\ndrop " + photo + "\nwait 0.5\nkey Return\nwait 0.5\nkey Escape\nwait 1\n"
                        "dump " + Path("made.json").string() + "\nscreenshot " + Path("made.png").string() + "\nquit\n"),
              0)
        << Stderr();
    // The 600 x 900 photo is not stored as it came: the saved back has the fixed size of 144 x
    // 220.
    EXPECT_EQ(PngSize(Path("data/customBack0.png")), (std::pair<std::uint32_t, std::uint32_t>{144, 220}));
    const nlohmann::json made = ReadJson(Path("made.json"));
    // Card back 4 and the file customBack0.png are the same back: the file number counts custom
    // backs from zero, the theme's index doesn't.
    EXPECT_EQ(made["theme"]["cardBack"], 4);
    EXPECT_FALSE(made["theme"]["pickerOpen"]);
    const auto faceDown = Cards(made, false);
    ASSERT_FALSE(faceDown.empty());
    for (const auto& card : faceDown) EXPECT_EQ(card["picture"], "customBack0.png") << card["name"];

    // On the screen: the stock's top card shows the orange top and the blue bottom of the frame.
    const auto screenshot = engine::Files::ReadAll(Path("made.png").string());
    ASSERT_TRUE(screenshot);
    const engine::TexturePtr shot = engine::Images::Decode(*screenshot);
    ASSERT_TRUE(shot);
    nlohmann::json stockTop;
    // The last card of a slot's list is its top one. With no such slot, or an empty stock,
    // stockTop stays null and the assertion below stops the test before its position is read.
    for (const auto& slot : made["slots"])
        if (slot["name"] == "KlondikeDeck" && !slot["cards"].empty()) stockTop = slot["cards"].back();
    ASSERT_FALSE(stockTop.is_null());
    // Points at the red byte of the pixel dy rows below the card's screen position, or above it
    // for a negative dy; blue is two bytes further on. Rows follow one another at four bytes a
    // pixel: in a picture 1080 wide, x 100 and y 200 give (200 * 1080 + 100) * 4 = 864400.
    const auto pixel = [&](int dy) {
        const int x = static_cast<int>(stockTop["screen"][0].get<float>());
        const int y = static_cast<int>(stockTop["screen"][1].get<float>()) + dy;
        return shot->pixels.data() + (static_cast<std::size_t>(y) * shot->width + x) * 4;
    };
    // The photo's orange is 240, 140, 20 and its blue 20, 60, 230. Limits of 200 and 60 tell them
    // apart and leave 30 to 40 levels for what scaling and drawing change.
    EXPECT_GT(pixel(-40)[0], 200);  // orange
    EXPECT_LT(pixel(-40)[2], 60);
    EXPECT_GT(pixel(40)[2], 200);  // blue
    EXPECT_LT(pixel(40)[0], 60);

    // Nothing is dropped in this second start, so the back can only come from what the first one
    // saved.
    ASSERT_EQ(RunScript("wait 2\ndump " + Path("again.json").string() + "\nquit\n"), 0) << Stderr();
    const nlohmann::json again = ReadJson(Path("again.json"));
    EXPECT_EQ(again["theme"]["customBacks"][0], true);
    for (const auto& card : Cards(again, false)) EXPECT_EQ(card["picture"], "customBack0.png") << card["name"];
}

TEST_F(ThemePickerRun, TheGalleryWalksIntoAFolderAndRefusesAPictureNoLargerThanABack) {
    SetHome(Path("home"));
    WritePhoto("home/Pictures/photo.png");
    const fs::path small = Path("home/Pictures/small/red.png");
    fs::create_directories(small.parent_path());
    // Wider than a back (200 against 144) but exactly as tall (220), so one side that isn't larger
    // is enough for a refusal.
    engine::Files::WriteAll(small.string(), Png(200, 220, {200, 0, 0, 255}));

    // One run with three dumps: the gallery as it opens on Pictures, the folder small/ after the
    // first row tap, and the state after the tap on red.png.
    const std::string script = std::string("wait 2\ntap ") + ThemeButton + "\nwait 1.5\ntap " + FirstCustomBack +
                               "\nwait 0.5\ndump " + Path("gallery.json").string() + "\ntap 400 " +
                               std::to_string(GalleryRowY[1]) + "\nwait 0.5\ndump " + Path("folder.json").string() +
                               "\ntap 400 " + std::to_string(GalleryRowY[1]) + "\nwait 0.5\ndump " +
                               Path("refused.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script), 0) << Stderr();

    const nlohmann::json gallery = ReadJson(Path("gallery.json"))["theme"]["gallery"];
    EXPECT_TRUE(gallery["open"]);
    // The paths are compared as text, so symbolic links in the test folder's path have to be
    // resolved first.
    EXPECT_EQ(gallery["folder"], fs::weakly_canonical(Path("home/Pictures")).string());
    // By name alone photo.png would come before small/; the expected order puts the folder ahead
    // of the file.
    EXPECT_EQ(gallery["entries"], (nlohmann::json{"small/", "photo.png"}));
    const nlohmann::json folder = ReadJson(Path("folder.json"))["theme"]["gallery"];
    EXPECT_EQ(folder["entries"], (nlohmann::json{"red.png"}));

    const nlohmann::json refused = ReadJson(Path("refused.json"))["theme"];
    EXPECT_FALSE(refused["gallery"]["open"]);
    EXPECT_FALSE(refused["preview"]["open"]);
    EXPECT_EQ(refused["cardBack"], 0);
    EXPECT_EQ(refused["selected"]["cardBack"], 0);
    EXPECT_FALSE(fs::exists(Path("data/customBack0.png")));
    // Ties the closed gallery to the size rule, since the checks above would also hold if it had
    // closed for another reason.
    EXPECT_NE(Stderr().find("not larger than a card back"), std::string::npos);
}

TEST_F(ThemePickerRun, AFaceStylePickedOnTheScreenChangesTheFacesAndIsSaved) {
    const std::string script = std::string("wait 2\ntap ") + ThemeButton + "\nwait 1.5\ntap " + SecondFaceStyle +
                               "\nwait 0.5\nkey Escape\nwait 1\ndump " + Path("style.json").string() + "\nscreenshot " +
                               Path("style.png").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script), 0) << Stderr();
    const nlohmann::json dump = ReadJson(Path("style.json"));
    EXPECT_EQ(dump["theme"]["cardStyle"], 1);
    const auto faceUp = Cards(dump, true);
    ASSERT_FALSE(faceUp.empty());
    // rfind with position 0 can match only at the very start, so this asks whether the picture's
    // path begins with the style's folder.
    for (const auto& card : faceUp)
        EXPECT_EQ(card["picture"].get<std::string>().rfind("cards/Slavic/", 0), 0u) << card["picture"];
    EXPECT_EQ(ReadJson(Path("data/settings.json"))["CardStyle"], 1);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {
struct OpenPickerCase {
    const char* why;
    std::string steps;  // after the picker has opened; the game then quits with it open
    // The key looked up in data/settings.json; it also decides which field of the dumped theme is
    // compared after the restart.
    const char* member;
    int value;
    // googletest finds this friend through its argument and prints the case's description in place
    // of its raw bytes.
    friend void PrintTo(const OpenPickerCase& c, std::ostream* os) { *os << c.why; }
};
}  // namespace

// WithParamInterface adds the parameter to a fixture that is already a Test; TestWithParam would
// bring in a second Test base.
class OpenPickerAtQuit : public ThemePickerRun, public ::testing::WithParamInterface<OpenPickerCase> {};

TEST_P(OpenPickerAtQuit, TheChoiceIsSavedAndWornAtTheNextStart) {
    const OpenPickerCase& c = GetParam();
    std::string steps = c.steps;
    // The cases are built before a fixture exists, so they can't know the photo's path. The
    // placeholder is filled in here, at its first occurrence only.
    if (const auto at = steps.find("PHOTO"); at != std::string::npos) steps.replace(at, 5, WritePhoto("photo.png"));
    ASSERT_EQ(RunScript("wait 2\n" + steps + "wait 0.5\ndump " + Path("open.json").string() + "\nquit\n"), 0) << Stderr();
    // Without this the test could pass on a save made when the picker closes, which is not the
    // path it is about.
    ASSERT_TRUE(ReadJson(Path("open.json"))["theme"]["pickerOpen"]) << "the picker is still open at the quit";
    ASSERT_TRUE(fs::exists(Path("data/settings.json")));
    EXPECT_EQ(ReadJson(Path("data/settings.json"))[c.member], c.value);

    ASSERT_EQ(RunScript("wait 2\ndump " + Path("again.json").string() + "\nquit\n"), 0) << Stderr();
    const nlohmann::json again = ReadJson(Path("again.json"))["theme"];
    // The wrap in std::string makes this compare the characters and not two pointers.
    EXPECT_EQ(again[c.member == std::string("CardBack") ? "cardBack" : "cardStyle"], c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenPickerAtQuit,
    ::testing::Values(OpenPickerCase{"a dropped picture accepted", "drop PHOTO\nwait 0.5\nkey Return\n", "CardBack", 4},
                      OpenPickerCase{"a face style picked", std::string("tap ") + ThemeButton + "\nwait 1.5\ntap " +
                                                                SecondFaceStyle + "\n",
                                     "CardStyle", 1}),
    testcase::ReadableName());

}  // namespace e2e

namespace e2e {
namespace {
struct CoveredDropCase {
    const char* why;
    std::string open;   // steps that open a window over the table
    std::string close;  // steps that close it again
    // True clears the fixture's default arguments for the run. The consent question then comes up
    // unasked, which is why that case has no opening steps.
    bool withAds;
    friend void PrintTo(const CoveredDropCase& c, std::ostream* os) { *os << c.why; }
};
}  // namespace

class DropUnderAWindow : public ThemePickerRun, public ::testing::WithParamInterface<CoveredDropCase> {};

TEST_P(DropUnderAWindow, IsRefusedAndTheGameResumesWhenTheWindowCloses) {
    const CoveredDropCase& c = GetParam();
    if (c.withAds) defaultArguments.clear();
    const std::string photo = WritePhoto("photo.png");
    ASSERT_EQ(RunScript("wait 2\n" + c.open + "wait 1.5\ndrop " + photo + "\nwait 1\n" + c.close + "wait 1.5\ndump " +
                        Path("closed.json").string() + "\nquit\n"),
              0)
        << Stderr();
    // Dumped only after the window has closed, so a picture held back and offered later would fail
    // here too, as would a game left paused.
    const nlohmann::json closed = ReadJson(Path("closed.json"));
    EXPECT_FALSE(closed["theme"]["pickerOpen"]);
    EXPECT_FALSE(closed["theme"]["preview"]["open"]);
    EXPECT_FALSE(closed["paused"]);
    EXPECT_FALSE(fs::exists(Path("data/customBack0.png")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropUnderAWindow,
    ::testing::Values(CoveredDropCase{"the settings screen", "tap 694 1845\n", "key Escape\n", false},
                      CoveredDropCase{"the statistics window", "tap 848 1845\n", "key Escape\n", false},
                      CoveredDropCase{"the list of keys", "key F1\n", "key Escape\n", false},
                      CoveredDropCase{"the consent question", "", "key Return\n", true}),
    testcase::ReadableName());

}  // namespace e2e
