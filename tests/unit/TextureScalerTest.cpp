// The picture operations of custom backs: corner rounding, the border merge, resampling and the
// framed block, each on pictures small enough to reason about pixel by pixel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/TextureScaler.h"
#include "CaseName.h"
#include "unit/TestPictures.h"

using klondike::FilterMode;
using klondike::TextureScaler;
using namespace testpictures;

namespace {

// Points at the four RGBA bytes of one pixel, counting rows from the top as SetPixel does. Nothing
// checks the range, so tests assert the size before reading a scaled or cropped picture. The
// pointer is only good until the texture's pixel vector is replaced or resized.
const std::uint8_t* At(const engine::Texture& t, int x, int yFromTop) {
    return t.pixels.data() + (static_cast<std::size_t>(yFromTop) * t.width + x) * 4;
}

// One pixel of a 144 x 220 back and whether rounding with radius 15 must leave it untouched.
struct CornerCase {
    std::string name;
    int x, y;  // from the top left
    bool kept;
};
// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const CornerCase& c) { return os << c.name; }

struct RoundCornersTest : ::testing::TestWithParam<CornerCase> {};

// A removed pixel must lose its colour as well as its alpha, so all four bytes are compared. They
// are widened to int so that a failure prints numbers rather than characters.
TEST_P(RoundCornersTest, ABackOfRadiusFifteenLosesItsCornersOnly) {
    engine::Texture back = Solid(144, 220, {10, 200, 30, 255});
    TextureScaler::RoundCorners(back, 15);
    const std::uint8_t* p = At(back, GetParam().x, GetParam().y);
    if (GetParam().kept)
        EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{10, 200, 30, 255}));
    else
        EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{0, 0, 0, 0}));
}

// The arc's centre lies about 15 pixels in from both edges. Pixel (3, 3) is 12 away on each axis,
// about 17 in all, and goes; (5, 5) is 10 away on each axis, about 14.1, and stays.
INSTANTIATE_TEST_SUITE_P(
    Pixels, RoundCornersTest,
    ::testing::Values(CornerCase{"top_left", 0, 0, false}, CornerCase{"top_right", 143, 0, false},
                      CornerCase{"bottom_left", 0, 219, false}, CornerCase{"bottom_right", 143, 219, false},
                      CornerCase{"just_outside_the_arc", 3, 3, false}, CornerCase{"on_the_arc_inside", 5, 5, true},
                      CornerCase{"top_middle", 72, 0, true}, CornerCase{"bottom_middle", 72, 219, true},
                      CornerCase{"left_middle", 0, 110, true}, CornerCase{"right_middle", 143, 110, true},
                      CornerCase{"edge_past_the_radius", 15, 0, true}, CornerCase{"centre", 72, 110, true}),
    testcase::ReadableName());

TEST(TextureScalerTest, RoundingAnEmptyTextureLeavesItAlone) {
    engine::Texture empty;
    TextureScaler::RoundCorners(empty, 15);
    EXPECT_TRUE(empty.pixels.empty());
}

// The three pixels cover border alpha 0, 255 and a value between. The back's alpha of 200 must
// survive in each of them, even under an opaque border.
TEST(TextureScalerTest, MergeMovesTheColourByTheBordersAlphaAndKeepsTheBacksAlpha) {
    engine::Texture back = Solid(3, 1, {100, 100, 100, 200});
    engine::Texture border = Solid(3, 1, {0, 0, 0, 0});
    SetPixel(border, 1, 0, {255, 255, 255, 255});
    SetPixel(border, 2, 0, {200, 0, 50, 128});
    TextureScaler::Merge(back, border);
    EXPECT_EQ(std::vector<int>(At(back, 0, 0), At(back, 0, 0) + 4), (std::vector<int>{100, 100, 100, 200}));
    EXPECT_EQ(std::vector<int>(At(back, 1, 0), At(back, 1, 0) + 4), (std::vector<int>{255, 255, 255, 200}));
    // Half way: 100 + (200 - 100) * 128 / 255, and so on.
    EXPECT_EQ(std::vector<int>(At(back, 2, 0), At(back, 2, 0) + 4), (std::vector<int>{150, 50, 75, 200}));
}

// An opaque white border would show on any pixel it reached, so equal bytes prove that no partial
// merge took place.
TEST(TextureScalerTest, MergeWithASmallerBorderChangesNothing) {
    engine::Texture back = Solid(4, 4, {1, 2, 3, 4});
    const engine::Texture before = back;
    TextureScaler::Merge(back, Solid(2, 2, {255, 255, 255, 255}));
    EXPECT_EQ(back.pixels, before.pixels);
}

// The source has a single row, so scaling to three rows must cope with there being no second row
// to blend with.
TEST(TextureScalerTest, BilinearScalingBlendsNeighboursAndKeepsTheEnds) {
    engine::Texture t = Solid(2, 1, {0, 0, 0, 255});
    SetPixel(t, 1, 0, {200, 200, 200, 255});
    TextureScaler::Scale(t, 8, 3, FilterMode::Bilinear);
    ASSERT_EQ(t.width, 8);
    ASSERT_EQ(t.height, 3);
    ASSERT_EQ(t.pixels.size(), 8u * 3 * 4);
    EXPECT_EQ(At(t, 0, 1)[0], 0);
    EXPECT_EQ(At(t, 7, 1)[0], 200);
    for (int x = 1; x < 8; ++x) EXPECT_GE(At(t, x, 1)[0], At(t, x - 1, 1)[0]) << x;
    EXPECT_GT(At(t, 4, 1)[0], 0);
    EXPECT_LT(At(t, 4, 1)[0], 200);
}

TEST(TextureScalerTest, CropCountsRowsFromTheBottomAndCutsAtTheEdges) {
    // Column c, row r from the bottom carries the value 10 * r + c.
    engine::Texture t = Solid(4, 3, {0, 0, 0, 255});
    // SetPixel counts from the top, hence 2 - r: row 0 from the bottom is stored at y = 2.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) SetPixel(t, c, 2 - r, {static_cast<std::uint8_t>(10 * r + c), 0, 0, 255});
    const engine::Texture block = TextureScaler::Crop(t, 1, 0, 2, 2);
    ASSERT_EQ(block.width, 2);
    ASSERT_EQ(block.height, 2);
    EXPECT_EQ(At(block, 0, 1)[0], 1);   // lower left: column 1, bottom row
    EXPECT_EQ(At(block, 1, 0)[0], 12);  // upper right: column 2, row 1
    // The 5 x 5 block starts at column 3, row 2, the last of each, so only the pixel 10 * 2 + 3 =
    // 23 is left.
    const engine::Texture cut = TextureScaler::Crop(t, 3, 2, 5, 5);
    EXPECT_EQ(cut.width, 1);
    EXPECT_EQ(cut.height, 1);
    EXPECT_EQ(At(cut, 0, 0)[0], 23);
    // A block wholly outside the picture comes back with width 0.
    EXPECT_EQ(TextureScaler::Crop(t, 9, 9, 2, 2).width, 0);
}

}  // namespace
