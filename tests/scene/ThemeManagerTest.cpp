// Themes: the start-up load and its order, the card back choice and its fallback, custom backs
// from the data folder, card style and background changes, symbols, and the average colour.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/files/ResourceStore.h"
#include "platform/scene/Scene.h"
#include "scene/TableFixture.h"
#include "table/Card.h"
#include "settings/GameSettings.h"
#include "theme/ThemeManager.h"
#include "unit/TestPictures.h"

using namespace klondike;
using namespace testpictures;

namespace {

// One sixtieth of a second per step. The tests count steps, so nothing here waits on a real clock.
constexpr float Dt = 1.0f / 60.0f;

// Builds a picture path with a two-digit, zero-padded index, as the resource names have it:
// ("cards/Slavic", 5) gives "cards/Slavic/05". The buffer takes seven characters and the
// terminator, and the indices used here stay below 52.
std::string Numbered(const std::string& folder, int i) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d", i);
    return folder + "/" + name;
}

// Collects the bare names into a set, because a directory iterator gives no fixed order and two
// listings must compare equal whenever the names do. Contents are not compared.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The settings and the theme manager alone, on the headless loop, with a throw-away data folder.
struct ThemeFixture : ::testing::Test {
    // Declared before the scene, so it is destroyed after it: the folder outlives the components
    // that use it.
    TempDir data;
    // Read by the member initialiser, which runs before the constructor body switches the path.
    // Reading it in the body after the switch would save the temporary folder and leave it set for
    // later tests.
    std::string previousDataPath = engine::Files::PersistentDataPath();
    // The store is a single shared instance, so the manager's loads and the tests' own lookups
    // meet in the same cache.
    engine::ResourceStore& store = engine::ResourceStore::Instance();
    engine::Scene scene;
    GameSettings* settings = nullptr;
    ThemeManager* theme = nullptr;

    // The path is switched before either component exists, so whatever they read or write from
    // creation on goes to the temporary folder.
    ThemeFixture() {
        engine::Files::SetPersistentDataPath(data.Path());
        settings = &scene.CreateObject("settings").AddComponent<GameSettings>();
        theme = &scene.CreateObject("theme").AddComponent<ThemeManager>();
    }
    // The two events are static and outlive the fixture, while the handlers in the tests capture
    // locals by reference. A handler left subscribed would touch dead variables when a later test
    // loads a theme. Tests must therefore pass this as the owner when they subscribe.
    ~ThemeFixture() override {
        ThemeManager::CardsLoaded.UnsubscribeOwner(this);
        ThemeManager::BackgroundLoaded.UnsubscribeOwner(this);
        engine::Files::SetPersistentDataPath(previousDataPath);
    }

    // The name ends in .png whatever the bytes are, so JPEG and broken content also go in under
    // it. Files for the start-up load must be written before RunInit.
    void WriteCustomBack(int i, const std::string& bytes) { data.Write("customBack" + std::to_string(i) + ".png", bytes); }
    // The start-up load to its end; the number of frames it took.
    int RunInit() {
        // Starts the load, then steps the scene until the task ends. The limit of 100 frames turns
        // a load that never finishes into a failed expectation instead of a hang.
        engine::TaskHandle init = theme->StartTask(ThemeManager::Init());
        int frames = 0;
        while (init.IsRunning() && frames < 100) {
            scene.Step(Dt);
            ++frames;
        }
        EXPECT_FALSE(init.IsRunning());
        return frames;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(Dt);
    }
    // Fetches a picture through the shared store, so an equal pointer shows that a sprite came
    // from exactly this path. The lookup may itself load the path, which is why tests that expect
    // a path to have left the cache never pass that path to Art.
    engine::TexturePtr Art(const std::string& path) { return store.LoadTexture(path); }
};

// ---- Start-up load -----------------------------------------------------------------------------

struct Expected {
    // Printed with a failure, since the loop over the table would otherwise not tell which row
    // broke.
    const char* what;
    // A plain function pointer, which takes static methods and lambdas without captures alike. It
    // is called in the loop after the load, so the row holds no sprite of its own.
    engine::Sprite (*get)();
    const char* path;
    float pixelsPerUnit;
};

TEST_F(ThemeFixture, InitLoadsEveryPictureFromItsPathForTheChosenStyleAndBackground) {
    // Style and background are set before the load and differ from the European faces and
    // background 0 that the other tests start with, so a load that ignored the settings would fail
    // here.
    settings->Data.CardStyle = static_cast<int>(CardsStyle::Eastern);
    settings->Data.Background = 3;
    RunInit();

    // Symbol indices 0 to 3 are the suits; from 4 on, the file number is the index less 4, so
    // index 15 is file 11 in the style's folder.
    const std::vector<Expected> table = {
        {"slot", &ThemeManager::SlotSprite, "default/slot", 360},
        {"glow", &ThemeManager::GlowSprite, "default/glow", 360},
        {"hint", &ThemeManager::HintSprite, "default/glowTip", 360},
        {"recycle", &ThemeManager::RecycleSprite, "default/recycle", 360},
        {"stop", &ThemeManager::StopSprite, "default/stop", 360},
        {"shadow", &ThemeManager::ShadowSprite, "default/shadow", 360},
        {"portrait", &ThemeManager::BGSpriteVert, "background/bg3Vert", ThemeManager::BackgroundPixelsPerUnit},
        {"landscape", &ThemeManager::BGSpriteHor, "background/bg3Hor", ThemeManager::BackgroundPixelsPerUnit},
        {"back 0", [] { return ThemeManager::GetSimpleSprite(0); }, "back/Green", 360},
        {"back 1", [] { return ThemeManager::GetSimpleSprite(1); }, "back/Blue", 360},
        {"back 2", [] { return ThemeManager::GetSimpleSprite(2); }, "back/Purple", 360},
        {"back 3", [] { return ThemeManager::GetSimpleSprite(3); }, "back/Orange", 360},
        {"suit 0", [] { return ThemeManager::SymbolSprite(0); }, "symbols/suits/00", ThemeManager::SymbolPixelsPerUnit},
        {"suit 3", [] { return ThemeManager::SymbolSprite(3); }, "symbols/suits/03", ThemeManager::SymbolPixelsPerUnit},
        {"jack of diamonds", [] { return ThemeManager::SymbolSprite(4); }, "symbols/Eastern/00", ThemeManager::SymbolPixelsPerUnit},
        {"king of spades", [] { return ThemeManager::SymbolSprite(15); }, "symbols/Eastern/11", ThemeManager::SymbolPixelsPerUnit},
    };
    for (const Expected& e : table) {
        const engine::Sprite s = e.get();
        // Needed before the comparison: an empty sprite and a failed lookup would both give a null
        // texture and count as equal.
        ASSERT_TRUE(s) << e.what;
        EXPECT_EQ(s.texture, Art(e.path)) << e.what;
        EXPECT_FLOAT_EQ(s.pixelsPerUnit, e.pixelsPerUnit) << e.what;
    }
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(ThemeManager::CardSprite(i).texture, Art(Numbered("cards/Eastern", i))) << "card " << i;
        EXPECT_FLOAT_EQ(ThemeManager::CardSprite(i).pixelsPerUnit, 360);
    }
    // Faces run from 0 to 51; the first index past them gives an empty sprite rather than a
    // neighbour or a crash.
    EXPECT_FALSE(ThemeManager::CardSprite(52));
    ASSERT_TRUE(ThemeManager::CardBorder());
    EXPECT_EQ(ThemeManager::CardBorder(), Art("default/cardBorder"));
}

TEST_F(ThemeFixture, CardSizeIsTheFaceSizeInWorldUnits) {
    RunInit();
    // At 360 pixels per unit, 0.8 units is a face 288 pixels wide, and 440 pixels of height make
    // 1.2222 units.
    EXPECT_NEAR(ThemeManager::CardSize().x, 0.8f, 1e-5);
    EXPECT_NEAR(ThemeManager::CardSize().y, 440.0f / 360.0f, 1e-5);
    // The literal is rounded to four decimals and lies about 0.00002 from the true quotient, hence
    // the wider tolerance than above.
    EXPECT_NEAR(ThemeManager::CardSize().y, 1.2222f, 1e-4);
}

TEST_F(ThemeFixture, InitRunsItsFiveLoadsInOrderEachTakingFrames) {
    // Without a file for slot 0 the custom sprite would stay empty to the end, and the load of
    // custom backs could not be seen to have run.
    WriteCustomBack(0, Png(144, 220, {10, 80, 10, 255}));
    struct Seen {
        bool slot, background, simpleBack, customBack;
    };
    std::vector<Seen> cards, background;
    // Takes a snapshot of what is loaded at the moment of the call. Called inside the two event
    // handlers, it shows which loads had finished when each event was raised.
    const auto look = [] {
        return Seen{static_cast<bool>(ThemeManager::SlotSprite()), static_cast<bool>(ThemeManager::BGSpriteVert()),
                    static_cast<bool>(ThemeManager::GetSimpleSprite(0)),
                    static_cast<bool>(ThemeManager::GetCustomSprite(0))};
    };
    ThemeManager::CardsLoaded.Subscribe([&] { cards.push_back(look()); }, this);
    ThemeManager::BackgroundLoaded.Subscribe([&] { background.push_back(look()); }, this);

    const int frames = RunInit();
    // Each event must come once in a start-up load. The assertion also protects the indexing below
    // from an empty vector.
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(background.size(), 1u);
    // Faces first, before the theme pictures; the background after them, before either kind of back.
    EXPECT_FALSE(cards[0].slot);
    EXPECT_FALSE(cards[0].background);
    EXPECT_TRUE(background[0].slot);
    EXPECT_FALSE(background[0].simpleBack);
    EXPECT_FALSE(background[0].customBack);
    // Taken after the load has ended, so the backs missing from the earlier snapshots must have
    // arrived in between.
    const Seen end = look();
    EXPECT_TRUE(end.simpleBack && end.customBack);
    // Faces take two frames, each of the other four loads at least one.
    EXPECT_GE(frames, 6);
}

// ---- Average colour ----------------------------------------------------------------------------

TEST(ThemeAverageColour, BlendsEveryTenthPixelCountedFromTheBottomRowUp) {
    // 4 x 6 = 24 pixels, all white except three. Counting from the bottom-left corner, row by
    // row upwards, the samples are pixels 0, 10 and 20:
    //   0 = bottom row (stored row 5), x 0: red    (1, 0, 0, 1)
    //  10 = third row from the bottom (stored row 3), x 2: green (0, 1, 0, 0.2)
    //  20 = top row (stored row 0), x 0: blue     (0, 0, 1, 1)
    // result = red; then half-way to green: (0.5, 0.5, 0, 0.6); then half-way to blue:
    // (0.25, 0.25, 0.5, 0.8). Counting from the top instead would end on red; averaging every
    // pixel would come out near white.
    engine::Texture t = Solid(4, 6, {255, 255, 255, 255});
    // Pixel i of the upward count has x = i % 4 and stored row 5 - i / 4, because row 0 is stored
    // at the top. Pixel 10 is therefore x 2, row 3.
    SetPixel(t, 0, 5, {255, 0, 0, 255});
    // An alpha of 51 is 51 / 255 = 0.2. The colour is not weighted by it: green still moves the
    // blend half-way, and alpha is blended like the other channels.
    SetPixel(t, 2, 3, {0, 255, 0, 51});
    SetPixel(t, 0, 0, {0, 0, 255, 255});
    const engine::Color c = ThemeManager::TextureAvgColor(t);
    EXPECT_NEAR(c.r, 0.25f, 1e-5);
    EXPECT_NEAR(c.g, 0.25f, 1e-5);
    EXPECT_NEAR(c.b, 0.5f, 1e-5);
    EXPECT_NEAR(c.a, 0.8f, 1e-5);
}

TEST(ThemeAverageColour, FewerThanTenPixelsGiveTheFirstAndNoPixelsGiveWhite) {
    engine::Texture t = Solid(3, 3, {255, 255, 255, 255});
    // Nine pixels hold just one sample, pixel 0. 51 / 255 is 0.2 and 102 / 255 is 0.4; the white
    // around it would show if another pixel were taken or mixed in.
    SetPixel(t, 0, 2, {51, 102, 0, 255});  // bottom-left, pixel 0
    EXPECT_EQ(ThemeManager::TextureAvgColor(t), (engine::Color{0.2f, 0.4f, 0.0f, 1.0f}));
    // A texture without pixels and a null pointer both give opaque white, so callers get a usable
    // colour before anything is loaded.
    EXPECT_EQ(ThemeManager::TextureAvgColor(engine::Texture{}), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(ThemeManager::TextureAvgColor(engine::TexturePtr{}), (engine::Color{1, 1, 1, 1}));
}

// ---- Card backs ----------------------------------------------------------------------------------

struct BackCase {
    const char* name;
    // The stored setting: 0 to 3 name the built-in backs, 4 to 7 the custom slots 0 to 3, so 5
    // means custom slot 1.
    int cardBack;
    std::vector<int> customFiles;  // custom backs present in the data folder
    const char* expected;          // "simple N" or "custom N"
    // The setting after the back was asked for. It differs from cardBack just where the stored
    // number names no slot at all.
    int cardBackAfter;
    bool modified;
    // Makes the test framework print the case's name instead of the raw bytes of the struct.
    friend void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }
};

class BackChoice : public ThemeFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackChoice, SettingChoosesTheBackAndAMissingCustomBackFallsBackToTheFirst) {
    const BackCase& c = GetParam();
    // The red channel depends on the slot, 40 for slot 1 and 120 for slot 3, so the files differ
    // from each other.
    for (int i : c.customFiles) WriteCustomBack(i, Png(144, 220, {static_cast<std::uint8_t>(40 * i), 0, 90, 255}));
    RunInit();
    // Set after the load, with the flag cleared last, so a raised flag below can come only from
    // asking for the back.
    settings->Data.CardBack = c.cardBack;
    settings->Modified = false;

    // This call can write as well as read: a setting outside the known slots is put back to 0 and
    // marked as modified.
    const engine::Sprite back = ThemeManager::BackSprite();
    const std::string expected = c.expected;
    // The expectation is text ending in one digit: "custom 1" gives slot 1, and the search
    // anchored at position 0 tells the two kinds apart.
    const int n = expected.back() - '0';
    const engine::Sprite want =
        expected.rfind("custom", 0) == 0 ? ThemeManager::GetCustomSprite(n) : ThemeManager::GetSimpleSprite(n);
    // Two empty sprites would compare equal, so the wanted one must exist first.
    ASSERT_TRUE(want);
    EXPECT_EQ(back, want);
    EXPECT_EQ(settings->Data.CardBack, c.cardBackAfter);
    EXPECT_EQ(settings->Modified, c.modified);
}

// Two kinds of fallback are told apart. Setting 5 with only files 0 and 2 names a real but empty
// slot, so back 0 is shown and 5 is kept. Settings 8 and -1 lie outside 0 to 7, so they are reset
// to 0 and flagged.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackChoice,
    ::testing::Values(BackCase{"first_built_in", 0, {}, "simple 0", 0, false},
                      BackCase{"last_built_in", 3, {1}, "simple 3", 3, false},
                      BackCase{"custom_present", 5, {1}, "custom 1", 5, false},
                      BackCase{"custom_first", 4, {0, 3}, "custom 0", 4, false},
                      BackCase{"custom_missing", 5, {0, 2}, "simple 0", 5, false},
                      BackCase{"beyond_the_customs", 8, {0, 1, 2, 3}, "simple 0", 0, true},
                      BackCase{"negative", -1, {}, "simple 0", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct CustomBackFile {
    const char* name;
    std::string bytes;
    friend void PrintTo(const CustomBackFile& c, std::ostream* os) { *os << c.name; }
};

// Files that must leave their slot empty. The broken ones derive from one good PNG and one good
// JPEG of the right size, so each case differs from a working file in a single respect.
std::vector<CustomBackFile> UnusableFiles() {
    const std::string png = Png(144, 220, {200, 30, 30, 255});
    const std::string jpeg = Jpeg(144, 220, {200, 30, 30, 255});
    // The size claims sit on files that carry only small pictures. Decoded as claimed, 20000 x
    // 20000 pixels at four bytes each would take 1.6 GB. The last case is a complete, honest PNG
    // that is merely too wide.
    return {
        {"empty", ""},
        {"truncated", png.substr(0, png.size() / 2)},
        {"not_an_image", "this is a note, not a picture"},
        {"png_claims_20000_square", WithPngSize(png, 20000, 20000)},
        {"jpeg_claims_20000_square", WithJpegSize(jpeg, 20000, 20000)},
        // Inside what the engine decodes in general, far beyond any back the game writes.
        {"jpeg_claims_3000_square", WithJpegSize(jpeg, 3000, 3000)},
        {"png_2000_wide_whole", Png(2000, 10, {200, 30, 30, 255})},
    };
}

class UnusableCustomBack : public ThemeFixture, public ::testing::WithParamInterface<CustomBackFile> {};

TEST_P(UnusableCustomBack, IsIgnoredLikeAMissingOne) {
    // Slot 0 gets a good file next to the bad one in slot 1, to show that one failure does not
    // stop the other slots from loading.
    WriteCustomBack(0, Png(144, 220, {10, 10, 200, 255}));
    WriteCustomBack(1, GetParam().bytes);
    // Compared after the load to show that an unusable file is neither deleted nor renamed, and
    // that no new file appears.
    const std::set<std::string> before = FilesIn(data.Path());
    std::vector<std::string> warnings;
    // The sink collects warnings into a local vector, so it must be taken out again before the
    // test ends. Taking it out right after the load also keeps the second load below out of the
    // count.
    const auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
    RunInit();
    engine::Log::SetSink(previous);

    EXPECT_TRUE(ThemeManager::GetCustomSprite(0)) << "the good file beside it still loads";
    EXPECT_FALSE(ThemeManager::GetCustomSprite(1));
    // Exactly one warning, and an assertion because the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1u) << "one line says which back the game cannot show";
    EXPECT_NE(warnings[0].find("customBack1"), std::string::npos) << warnings[0];
    EXPECT_EQ(FilesIn(data.Path()), before);
    EXPECT_FALSE(settings->Modified);

    // A back already in place stays when its file turns out unusable on a later load.
    const engine::Sprite kept = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(Solid(144, 220, {1, 2, 3, 255})), 180);
    // Fills slot 1 by hand, because the start-up load left it empty. The file on disk is still the
    // unusable one when the loader runs again.
    ThemeManager::SetCustomSprite(1, kept);
    theme->StartTask(theme->LoadCustomCardBacks());
    Frames(1);
    EXPECT_EQ(ThemeManager::GetCustomSprite(1), kept);

    // The player's choice of that back stays; the first built-in back stands in for it.
    settings->Data.CardBack = 5;
    // An empty sprite clears the slot again, so setting 5, which is slot 1, has nothing to show.
    ThemeManager::SetCustomSprite(1, {});
    EXPECT_EQ(ThemeManager::BackSprite(), ThemeManager::GetSimpleSprite(0));
    EXPECT_EQ(settings->Data.CardBack, 5);
    EXPECT_FALSE(settings->Modified);
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableCustomBack, ::testing::ValuesIn(UnusableFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeFixture, CustomBacksLoadFromPngOrJpegAtHalfScaleWithTheCardsWorldSize) {
    engine::Texture picture = Solid(144, 220, {0, 0, 0, 255});
    // One reddish pixel in the top-left corner of a black picture makes a flip, a mirroring or a
    // swap of red and blue visible in the comparison below.
    SetPixel(picture, 0, 0, {250, 5, 5, 255});
    WriteCustomBack(2, Png(picture));
    const std::string jpeg = Jpeg(144, 220, {20, 200, 20, 255});
    // Stops here if the helper produced no JPEG, so that this is not mistaken for a loader
    // failure.
    ASSERT_FALSE(jpeg.empty());
    // JPEG data goes in under the .png name, so the loader has to go by the content and not by the
    // extension.
    WriteCustomBack(3, jpeg);
    RunInit();

    const engine::Sprite png = ThemeManager::GetCustomSprite(2);
    ASSERT_TRUE(png);
    // Custom backs have half the faces' resolution, so they also take half the pixels per unit:
    // 144 / 180 = 0.8 and 220 / 180 = 1.2222, the size of a card.
    EXPECT_FLOAT_EQ(png.pixelsPerUnit, 180);
    EXPECT_EQ(png.pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(png.rect, engine::Rect(0, 0, 144, 220));
    // PNG is lossless, so the pixels must match exactly. JPEG is lossy, so for that file only the
    // size is checked.
    EXPECT_EQ(png.texture->pixels, picture.pixels);
    EXPECT_NEAR(png.Size().x, ThemeManager::CardSize().x, 1e-5);
    EXPECT_NEAR(png.Size().y, ThemeManager::CardSize().y, 1e-5);

    const engine::Sprite fromJpeg = ThemeManager::GetCustomSprite(3);
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg.rect, engine::Rect(0, 0, 144, 220));
    EXPECT_FALSE(ThemeManager::GetCustomSprite(0));
    EXPECT_FALSE(ThemeManager::GetCustomSprite(1));

    settings->Data.CardBack = 6;
    EXPECT_EQ(ThemeManager::BackSprite(), png);
    EXPECT_FALSE(settings->Modified);
}

TEST_F(ThemeFixture, SetCustomSpriteDestroysTheReplacedTextureOnly) {
    RunInit();
    auto first = std::make_shared<engine::Texture>(Solid(144, 220, {9, 9, 9, 255}));
    auto second = std::make_shared<engine::Texture>(Solid(144, 220, {7, 7, 7, 255}));
    // Gives the texture a non-null native handle, so that its release can be observed.
    first->native = std::make_shared<int>(1);
    const engine::Sprite a = engine::Sprite::FromTexture(first, 180);
    const engine::Sprite b = engine::Sprite::FromTexture(second, 180);

    ThemeManager::SetCustomSprite(2, a);
    EXPECT_EQ(ThemeManager::GetCustomSprite(2), a);
    ThemeManager::SetCustomSprite(2, b);
    EXPECT_EQ(ThemeManager::GetCustomSprite(2), b);
    // The test still holds the first texture, so it cannot have vanished by reference count:
    // replacing a back empties the texture itself, for every holder. Do not share a custom back's
    // texture with anything that must outlive the replacement.
    EXPECT_TRUE(first->pixels.empty());
    EXPECT_FALSE(first->native);
    // Storing the same back again must not destroy it.
    ThemeManager::SetCustomSprite(2, b);
    EXPECT_EQ(second->pixels.size(), 144u * 220 * 4);
    // Out of range: nothing changes.
    ThemeManager::SetCustomSprite(4, a);
    ThemeManager::SetCustomSprite(-1, a);
    for (int i : {0, 1, 3}) EXPECT_FALSE(ThemeManager::GetCustomSprite(i)) << i;
    EXPECT_EQ(ThemeManager::GetCustomSprite(2), b);
}

// ---- Card style and background changes ---------------------------------------------------------

TEST_F(ThemeFixture, NewFacesAreInPlaceWhenTheStyleChangeReturns) {
    RunInit();
    // A weak pointer, since a strong one held by the test would itself keep the old face alive and
    // the expiry check below could not succeed.
    const std::weak_ptr<engine::Texture> oldFace = ThemeManager::CardSprite(5).texture;
    int loaded = 0;
    ThemeManager::CardsLoaded.Subscribe([&] { ++loaded; }, this);

    settings->Data.CardStyle = static_cast<int>(CardsStyle::Slavic);
    // The faces are swapped within the call, so cards can be repainted at once. The CardsLoaded
    // event and the court symbols follow in the next frame.
    theme->OnCardStyleChanged();
    // Still inside the call that changed the style, as a repaint right after it would be.
    EXPECT_EQ(ThemeManager::CardSprite(5).texture, Art("cards/Slavic/05"));
    EXPECT_EQ(ThemeManager::CardSprite(51).texture, Art("cards/Slavic/51"));
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(ThemeManager::SymbolSprite(4).texture, Art("symbols/European/00"));

    Frames(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(ThemeManager::SymbolSprite(4).texture, Art("symbols/Slavic/00"));
    // The previous faces left the store and, with nobody showing them, memory.
    EXPECT_FALSE(store.IsCached("cards/European/05"));
    EXPECT_TRUE(oldFace.expired());
    EXPECT_TRUE(store.IsCached("cards/Slavic/05"));
}

TEST_F(ThemeFixture, PickingTheSameStyleAgainKeepsItsPicturesLoaded) {
    RunInit();
    // The old and new style have the same paths here, so dropping the previous style's pictures
    // would drop the ones in use. The held pointer shows that no second copy was loaded.
    const engine::TexturePtr face = ThemeManager::CardSprite(0).texture;
    theme->OnCardStyleChanged();
    Frames(2);
    EXPECT_EQ(ThemeManager::CardSprite(0).texture, face);
    EXPECT_TRUE(store.IsCached("cards/European/00"));
}

TEST_F(ThemeFixture, SymbolsAreSuitsThenCourtsAndOnlySuitsWithoutFaces) {
    RunInit();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ThemeManager::SymbolSprite(i).texture, Art(Numbered("symbols/suits", i)));
    // Courts start at index 4, while their files are numbered from 0: index 15 is file 11.
    for (int i = 4; i < 16; ++i)
        EXPECT_EQ(ThemeManager::SymbolSprite(i).texture, Art(Numbered("symbols/European", i - 4))) << i;
    EXPECT_FALSE(ThemeManager::SymbolSprite(16));
    EXPECT_FALSE(ThemeManager::SymbolSprite(-1));

    // Without faces there are no court pictures, so each court index falls back to a suit by i %
    // 4: 4 gives suit 0 and 15 gives suit 3.
    settings->Data.CardStyle = static_cast<int>(CardsStyle::NoFaces);
    theme->OnCardStyleChanged();
    Frames(2);
    EXPECT_EQ(ThemeManager::CardSprite(0).texture, Art("cards/NoFaces/00"));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(ThemeManager::SymbolSprite(i).texture, Art(Numbered("symbols/suits", i % 4))) << i;

    // The European courts were kept, not cleared: they show as soon as the setting names a style.
    settings->Data.CardStyle = static_cast<int>(CardsStyle::European);
    EXPECT_EQ(ThemeManager::SymbolSprite(4).texture, Art("symbols/European/00"));
}

TEST_F(ThemeFixture, BackgroundChangeAnnouncesTheNewPairAndDropsTheOld) {
    RunInit();
    const std::weak_ptr<engine::Texture> oldVert = ThemeManager::BGSpriteVert().texture;
    const std::weak_ptr<engine::Texture> oldHor = ThemeManager::BGSpriteHor().texture;
    std::vector<engine::TexturePtr> announced;
    // Reads the sprite inside the handler, which shows that the new picture is already in place
    // when the event is raised.
    ThemeManager::BackgroundLoaded.Subscribe([&] { announced.push_back(ThemeManager::BGSpriteHor().texture); }, this);

    settings->Data.Background = 2;
    theme->OnBackgroundSelected();
    // No frame has been stepped, so the change, the event and the release of the old pair all
    // happen within the call.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], Art("background/bg2Hor"));
    EXPECT_EQ(ThemeManager::BGSpriteVert().texture, Art("background/bg2Vert"));
    EXPECT_FALSE(store.IsCached("background/bg0Vert"));
    EXPECT_FALSE(store.IsCached("background/bg0Hor"));
    EXPECT_TRUE(oldVert.expired());
    EXPECT_TRUE(oldHor.expired());
}

TEST_F(ThemeFixture, SettingsEventsReloadOnlyAfterTheManagerStartedAndStopWhenItIsGone) {
    RunInit();  // its frames start the components
    settings->Data.CardStyle = static_cast<int>(CardsStyle::Eastern);
    settings->Data.Background = 1;
    // Raised through the settings' own events instead of calling the manager, so this covers the
    // subscriptions as well as the loading.
    settings->CardStyleSelected.Raise();
    settings->BackgroundSelected.Raise();
    EXPECT_EQ(ThemeManager::CardSprite(0).texture, Art("cards/Eastern/00"));
    EXPECT_EQ(ThemeManager::BGSpriteVert().texture, Art("background/bg1Vert"));

    // The frame after this lets the destruction take effect. The fixture's theme pointer dangles
    // from then on and must not be used.
    scene.Destroy(theme->Object());
    Frames(1);
    EXPECT_FALSE(ThemeManager::HasInstance());
    // A subscription left behind would call into a destroyed manager at the next change of the
    // setting.
    EXPECT_FALSE(settings->CardStyleSelected.HasSubscribers());
    EXPECT_FALSE(settings->BackgroundSelected.HasSubscribers());
}

// ---- On the real table ---------------------------------------------------------------------------

struct ThemeOnTable : klondike::testing::TableFixture {
    TempDir data;
    std::string previousDataPath = engine::Files::PersistentDataPath();
    // Set in the constructor because the game is created later, in Build, and must find the empty
    // folder from the start.
    ThemeOnTable() { engine::Files::SetPersistentDataPath(data.Path()); }
    ~ThemeOnTable() override { engine::Files::SetPersistentDataPath(previousDataPath); }
};

TEST_F(ThemeOnTable, MissingCustomBackGivesTheCardsTheFirstBuiltInBack) {
    // Setting 5 is custom slot 1, for which the empty data folder holds no file.
    Build([](SettingsData& d) {
        d.BgAnimEnabled = false;
        d.CardBack = 5;
    });
    // Both conditions are needed: the card's sprite is checked only once the game is playable and
    // its start-up is over.
    ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    // Guards the access to the first card of the deck.
    ASSERT_GT(Controller().Deck()->Size(), 0);
    const Card* faceDown = Controller().Deck()->Cards()[0];
    EXPECT_EQ(faceDown->sr->sprite, ThemeManager::GetSimpleSprite(0));
    EXPECT_EQ(table.settings->Data.CardBack, 5) << "the choice stays until the player picks another";
    EXPECT_FALSE(table.settings->Modified);
}

}  // namespace
