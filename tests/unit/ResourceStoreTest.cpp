// The resource store: every theme path over the build's art, search order, index order,
// text assets, the decode cache and unloading.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/ResourceStore.h"
#include "unit/TestPictures.h"

using engine::ResourceStore;
using namespace testpictures;

namespace {

// One theme path and what must be found there. The count also picks the loading call: 0 sends the
// test to LoadSprite, a positive count to LoadAllSprites.
struct ArtCase {
    std::string path;
    int count;  // pictures at the path; 0 for a single picture
    int width, height;
    // gtest finds this by argument-dependent lookup and prints the path in its messages; without
    // it a failing case would be shown as raw bytes.
    friend void PrintTo(const ArtCase& c, std::ostream* os) { *os << c.path; }
};

// Builds 27 cases: 4 card styles, 3 symbol styles, the suits, 4 backs, 7 default pictures and 8
// backgrounds. It makes strings and numbers only, so it can run while gtest is still setting up
// its tests.
std::vector<ArtCase> ThemeArt() {
    std::vector<ArtCase> cases;
    for (const char* style : {"European", "Slavic", "Eastern", "NoFaces"})
        cases.push_back({std::string("cards/") + style, 52, 288, 440});
    // NoFaces is in the card list above but not here, so a new style has to be entered in each
    // list it has art for.
    for (const char* style : {"European", "Slavic", "Eastern"})
        cases.push_back({std::string("symbols/") + style, 12, 128, 128});
    cases.push_back({"symbols/suits", 4, 128, 128});
    for (const char* back : {"Green", "Blue", "Purple", "Orange"}) cases.push_back({std::string("back/") + back, 0, 288, 440});
    cases.push_back({"default/slot", 0, 288, 440});
    cases.push_back({"default/glow", 0, 320, 472});
    cases.push_back({"default/glowTip", 0, 320, 472});
    cases.push_back({"default/shadow", 0, 320, 472});
    cases.push_back({"default/recycle", 0, 160, 160});
    cases.push_back({"default/stop", 0, 160, 160});
    cases.push_back({"default/cardBorder", 0, 144, 220});
    // Gives bg0Vert and bg0Hor up to bg3Vert and bg3Hor; the two shapes of one background have
    // their width and height swapped.
    for (int k = 0; k < 4; ++k) {
        cases.push_back({"background/bg" + std::to_string(k) + "Vert", 0, 1080, 1920});
        cases.push_back({"background/bg" + std::to_string(k) + "Hor", 0, 1920, 1080});
    }
    return cases;
}

class BuiltArt : public ::testing::TestWithParam<ArtCase> {};

TEST_P(BuiltArt, ResolvesToPicturesOfTheDrawnSize) {
    const ArtCase& c = GetParam();
    // The store as the game has it, over the build's own resource folder.
    ResourceStore& store = ResourceStore::Instance();
    std::vector<engine::Sprite> sprites;
    // A single picture is put into the same vector as a folder's pictures, so one set of checks
    // serves both kinds of path.
    if (c.count == 0)
        sprites.push_back(store.LoadSprite(c.path, 360));
    else
        sprites = store.LoadAllSprites(c.path, 360);
    // A count of 0 still expects one sprite, hence the max with 1. The assertion stops here on a
    // wrong number, because the loop below would pass without a check on an empty folder.
    ASSERT_EQ(static_cast<int>(sprites.size()), std::max(c.count, 1)) << c.path;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Has to be an ASSERT: the lines below go through the texture pointer.
        ASSERT_TRUE(sprites[i]) << c.path << " #" << i;
        EXPECT_EQ(sprites[i].texture->width, c.width) << c.path << " #" << i;
        EXPECT_EQ(sprites[i].texture->height, c.height) << c.path << " #" << i;
        ASSERT_TRUE(sprites[i].texture->EnsurePixels()) << c.path << " #" << i;
        // Four bytes to a pixel, so a 288 by 440 card takes 506,880 bytes. The cast on the first
        // factor makes the whole product a size_t.
        EXPECT_EQ(sprites[i].texture->pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4);
        sprites[i].texture->ReleasePixels();  // the store is the game's, shared by later tests
    }
}

// gtest takes only letters, digits and underscores in a case name, so "cards/European" becomes
// "cards_European". Names must also be unique, so two paths may not differ only by a slash against
// an underscore.
INSTANTIATE_TEST_SUITE_P(ThemePaths, BuiltArt, ::testing::ValuesIn(ThemeArt()), [](const auto& info) {
    std::string name = info.param.path;
    for (char& ch : name)
        if (ch == '/') ch = '_';
    return name;
});

// Two search folders made from hand-written pictures. Each picture's red byte is its number, so
// the order of a folder can be read back from the pixels.
struct StoreFixture : ::testing::Test {
    // Declared before the store because members are initialised in this order and the store is
    // built from both paths. On the way out the store goes first, then the folders.
    TempDir build, source;
    // The order of this list is the search order: the build folder comes before the source folder.
    ResourceStore store{{build.Path(), source.Path()}};

    // The number is kept in one byte, so only 0 to 255 can be told apart.
    static std::string Numbered(int n) { return Png(2, 3, {static_cast<std::uint8_t>(n), 0, 0, 255}); }
    // Stays at -1 when there is no texture or the read never calls back, a value no numbered
    // picture can have.
    static int NumberOf(const engine::Sprite& s) {
        int number = -1;
        if (s.texture) s.texture->ReadPixels([&](const engine::Texture& t) { number = t.pixels[0]; });
        return number;
    }
};

// The names mix one and two digits on purpose. Sorted as text they would come as 00, 03, 1, 10,
// 11, 2; sorted as numbers they give 0, 1, 2, 3, 10, 11. stoi drops the leading zero, so "03" is
// painted with 3.
TEST_F(StoreFixture, FolderPicturesComeInNumericOrderAndOtherFilesAreLeftOut) {
    for (const char* name : {"10", "2", "00", "1", "03", "11"})
        build.Write(std::string("deck/") + name + ".png", Numbered(std::stoi(name)));
    build.Write("deck/readme.txt", "not a picture");
    const auto sprites = store.LoadAllSprites("deck", 100);
    std::vector<int> order;
    for (const auto& s : sprites) order.push_back(NumberOf(s));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 10, 11}));
}

// The slot is in both folders and the build's number 1 must win. The stop picture and the suits
// folder exist only in the source folder, so they show the fall back for a single picture and for
// a whole folder.
TEST_F(StoreFixture, BuildFolderWinsAndTheSourceFolderFillsIn) {
    build.Write("default/slot.png", Numbered(1));
    source.Write("default/slot.png", Numbered(2));
    source.Write("default/stop.png", Numbered(3));
    source.Write("suits/00.png", Numbered(4));
    EXPECT_EQ(NumberOf(store.LoadSprite("default/slot", 100)), 1);
    EXPECT_EQ(NumberOf(store.LoadSprite("default/stop", 100)), 3);
    // Checked with ASSERT first, since the next line indexes the result.
    ASSERT_EQ(store.LoadAllSprites("suits", 100).size(), 1u);
    EXPECT_EQ(NumberOf(store.LoadAllSprites("suits", 100)[0]), 4);
}

// The scale is pixels per unit: 288 / 360 gives 0.8 wide and 440 / 360 gives about 1.2222 high.
// The rectangle stays in pixels, and the pivot is handed on as given.
TEST_F(StoreFixture, SpriteCoversTheTextureAtTheGivenScaleAndPivot) {
    build.Write("card.png", Png(288, 440, {1, 1, 1, 255}));
    const engine::Sprite s = store.LoadSprite("card", 360, {0.25f, 1.0f});
    ASSERT_TRUE(s);
    EXPECT_EQ(s.rect, engine::Rect(0, 0, 288, 440));
    EXPECT_FLOAT_EQ(s.Size().x, 0.8f);
    EXPECT_NEAR(s.Size().y, 1.2222f, 1e-4);
    EXPECT_EQ(s.pivot, (engine::Vec2{0.25f, 1.0f}));
}

TEST_F(StoreFixture, MissingOrUnreadableAssetsAreEmptyAndNotCached) {
    build.Write("broken.png", "no picture here");
    EXPECT_FALSE(store.LoadSprite("nothing", 100));
    EXPECT_FALSE(store.LoadTexture("broken"));
    EXPECT_TRUE(store.LoadAllSprites("nowhere", 100).empty());
    // Counted after all three kinds of failure: a missing picture, a file that is no picture and a
    // missing folder.
    EXPECT_EQ(store.CachedCount(), 0u);
    // Written later, it is found: a miss is not remembered.
    build.Write("nothing.png", Numbered(7));
    EXPECT_EQ(NumberOf(store.LoadSprite("nothing", 100)), 7);
}

TEST_F(StoreFixture, PixelsAreDecodedWhenWantedAndReadAgainAfterTheyWereLetGo) {
    build.Write("face.png", Numbered(5));
    const engine::TexturePtr face = store.LoadTexture("face");
    ASSERT_TRUE(face);
    // The size is known as soon as the texture is loaded, although its pixels are still empty two
    // lines below.
    EXPECT_EQ(face->width, 2);
    EXPECT_EQ(face->height, 3);
    EXPECT_TRUE(face->pixels.empty());  // a card lying face down costs no pixels yet
    ASSERT_TRUE(face->EnsurePixels());
    EXPECT_EQ(face->pixels[0], 5);
    face->ReleasePixels();
    EXPECT_TRUE(face->pixels.empty());

    // Cut short after its header, or swapped for a picture of another size: no pixels, no crash.
    const std::string whole = Numbered(6);
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes still tell the size but break
    // off before the picture data is complete.
    build.Write("face.png", whole.substr(0, 40));
    EXPECT_FALSE(face->EnsurePixels());
    // This is a sound picture, but 4 by 4 where the texture already promised 2 by 3, so it is
    // refused.
    build.Write("face.png", Png(4, 4, {6, 0, 0, 255}));
    EXPECT_FALSE(face->EnsurePixels());
    // A failed read does not spoil the texture: the same object reads the mended file. The 6 in
    // place of the earlier 5 proves that the pixels came from disk again.
    build.Write("face.png", whole);
    ASSERT_TRUE(face->EnsurePixels());
    EXPECT_EQ(face->pixels[0], 6);
}

// The caller's path has no extension, and both a .json and an .xml file are found by it. A text
// that does not exist tests as false.
TEST_F(StoreFixture, TextAssetsAreFoundWithoutTheirExtension) {
    source.Write("Shuffles/playable_OneOnOne_v1.json", R"({"deals":[]})");
    source.Write("languages.xml", "<languages/>");
    EXPECT_EQ(store.LoadText("Shuffles/playable_OneOnOne_v1"), R"({"deals":[]})");
    EXPECT_EQ(store.LoadText("languages"), "<languages/>");
    EXPECT_FALSE(store.LoadText("Shuffles/playable_ThreeOnThree_v1"));
}

TEST_F(StoreFixture, SecondLoadSharesTheDecodedTexture) {
    build.Write("deck/00.png", Numbered(0));
    build.Write("deck/01.png", Numbered(1));
    const engine::TexturePtr first = store.LoadTexture("deck/01");
    ASSERT_TRUE(first);
    EXPECT_EQ(store.LoadTexture("deck/01"), first);
    EXPECT_EQ(store.LoadAllSprites("deck", 100)[1].texture, first);
    // A different scale still shares the texture, because the scale belongs to the sprite and not
    // to the cached picture.
    EXPECT_EQ(store.LoadSprite("deck/01", 50).texture, first);
    // Four loads touched two files, so there are two entries; 00 came in through the folder load.
    EXPECT_EQ(store.CachedCount(), 2u);
}

TEST_F(StoreFixture, UnloadReleasesTheTextureOnceNobodyHoldsIt) {
    build.Write("background/bg0Vert.png", Numbered(5));
    engine::Sprite sprite = store.LoadSprite("background/bg0Vert", 100);
    // A weak pointer, because a shared one would itself keep the texture alive and the last check
    // could not succeed.
    const std::weak_ptr<engine::Texture> watch = sprite.texture;

    // Unload gives up the store's own hold only. The sprite is a second holder, so the texture
    // lives until the sprite is emptied below.
    store.Unload(sprite);
    EXPECT_FALSE(store.IsCached("background/bg0Vert"));
    EXPECT_FALSE(watch.expired()) << "the sprite still shows it";
    sprite = {};
    EXPECT_TRUE(watch.expired());
    // Loaded again, it is a fresh decode.
    EXPECT_EQ(NumberOf(store.LoadSprite("background/bg0Vert", 100)), 5);
}

// Unload has to go by the texture itself and not by its name. The foreign picture shares the
// cached one's name, and an empty sprite has no texture at all; after both calls the store must
// still return the very same pointer.
TEST_F(StoreFixture, UnloadIgnoresTexturesTheStoreDidNotMake) {
    build.Write("default/glow.png", Numbered(6));
    const engine::TexturePtr cached = store.LoadTexture("default/glow");
    // A picture of someone else's that happens to carry the same name.
    auto foreign = std::make_shared<engine::Texture>(Solid(1, 1, {0, 0, 0, 0}));
    foreign->name = "default/glow";
    store.Unload(engine::Sprite::FromTexture(foreign, 100));
    store.Unload(engine::Sprite{});
    EXPECT_EQ(store.LoadTexture("default/glow"), cached);
}

}  // namespace
