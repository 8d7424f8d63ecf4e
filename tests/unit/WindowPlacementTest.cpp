// Where the desktop window opens: fitted to the display the first time, a kept placement
// brought back onto a display that exists.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "platform/desktop/WindowPlacement.h"

using engine::DisplayArea;
using engine::WindowPlacement;
using engine::WindowPlacer;

namespace {

// Compares far edges as origin plus size, so it also holds for displays whose origin is negative.
// A window touching the edge of the display still counts as inside.
void ExpectInside(const WindowPlacement& w, const DisplayArea& d) {
    EXPECT_GE(w.x, d.x);
    EXPECT_GE(w.y, d.y);
    EXPECT_LE(w.x + w.width, d.x + d.width);
    EXPECT_LE(w.y + w.height, d.y + d.height);
}

struct FirstCase {
    const char* name;
    DisplayArea usable;
    bool landscape;
};
// googletest finds this overload through the argument's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const FirstCase& c, std::ostream* os) { *os << c.name; }

class FirstPlacementTest : public ::testing::TestWithParam<FirstCase> {};

TEST_P(FirstPlacementTest, FitsTheUsableAreaWithAMarginInTheDisplaysOrientation) {
    const FirstCase& c = GetParam();
    const WindowPlacement w = WindowPlacer::FirstPlacement(c.usable);
    ExpectInside(w, c.usable);
    // The comparison is strict, so a square window would count as portrait.
    EXPECT_EQ(w.width > w.height, c.landscape);
    // A margin on every side, and the window takes most of the room in its tighter direction.
    const int marginX = static_cast<int>(c.usable.width * WindowPlacer::Margin) - 1;
    // The cast drops the fraction and one more pixel is given away, so rounding inside the placer
    // cannot fail the margin checks.
    const int marginY = static_cast<int>(c.usable.height * WindowPlacer::Margin) - 1;
    EXPECT_GE(w.x - c.usable.x, marginX);
    EXPECT_GE(c.usable.x + c.usable.width - (w.x + w.width), marginX);
    EXPECT_GE(w.y - c.usable.y, marginY);
    EXPECT_GE(c.usable.y + c.usable.height - (w.y + w.height), marginY);
    // The tighter direction is the height on a landscape display and the width on a portrait one.
    // The other direction is left unchecked here, since an ultra wide display need not be filled
    // sideways.
    const float tight = c.landscape ? static_cast<float>(w.height) / c.usable.height
                                    : static_cast<float>(w.width) / c.usable.width;
    EXPECT_GT(tight, 0.85f);
    EXPECT_FALSE(w.maximized);
    EXPECT_FALSE(w.fullscreen);
}

// The areas include origins away from zero, one below a panel at y 27 and one at x -1280, which
// would catch a placement computed from the size alone.
INSTANTIATE_TEST_SUITE_P(Displays, FirstPlacementTest,
                         ::testing::Values(FirstCase{"full hd under a top panel", {0, 27, 1920, 1053}, true},
                                           FirstCase{"ultra wide", {0, 0, 3440, 1440}, true},
                                           FirstCase{"old four by three", {0, 0, 1024, 768}, true},
                                           FirstCase{"turned monitor", {1920, 0, 1080, 1920}, false},
                                           FirstCase{"second display on the left", {-1280, 0, 1280, 1024}, true}),
                         testcase::ReadableName());

// The two flags are compared with the kept placement rather than with `expected`, which is why the
// expected values below leave them out.
struct RestoreCase {
    const char* name;
    WindowPlacement kept;
    std::vector<DisplayArea> displays;
    WindowPlacement expected;
};
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class RestoreTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreTest, BringsTheWindowBackOntoADisplayThatExists) {
    const RestoreCase& c = GetParam();
    const WindowPlacement w = WindowPlacer::Restore(c.kept, c.displays);
    EXPECT_EQ(w.x, c.expected.x);
    EXPECT_EQ(w.y, c.expected.y);
    EXPECT_EQ(w.width, c.expected.width);
    EXPECT_EQ(w.height, c.expected.height);
    EXPECT_EQ(w.maximized, c.kept.maximized);
    EXPECT_EQ(w.fullscreen, c.kept.fullscreen);
}

// The two displays share an edge: Left ends at -1280 + 1280 = 0, where Main begins. A window at x
// -1000 is therefore on Left only, and off screen when Left is missing.
const DisplayArea Main{0, 0, 1920, 1080};
const DisplayArea Left{-1280, 0, 1280, 1024};

// Size is settled before position. A 900 by 700 window at 1500, 900 would end at 2400, 1600 on
// Main, so it moves to 1920 - 900 = 1020 and 1080 - 700 = 380. Only the offending coordinate
// changes: the unplugged case goes from x -1000 to 0 but keeps y 50.
INSTANTIATE_TEST_SUITE_P(
    Placements, RestoreTest,
    ::testing::Values(
        RestoreCase{"inside stays where it was", {100, 120, 900, 700, false, false}, {Main}, {100, 120, 900, 700}},
        RestoreCase{"on the second display stays there", {-1000, 50, 800, 600, false, false}, {Main, Left},
                    {-1000, 50, 800, 600}},
        RestoreCase{"left on a display since unplugged comes to the one left", {-1000, 50, 800, 600, true, false},
                    {Main}, {0, 50, 800, 600}},
        RestoreCase{"past the right edge is pulled in", {1500, 900, 900, 700, false, false}, {Main},
                    {1020, 380, 900, 700}},
        RestoreCase{"larger than the display shrinks to it", {0, 0, 2560, 1440, false, true}, {Main},
                    {0, 0, 1920, 1080}},
        RestoreCase{"below the smallest size grows to it", {10, 10, 100, 80, false, false}, {Main},
                    {10, 10, WindowPlacer::MinimumWidth, WindowPlacer::MinimumHeight}}),
    testcase::ReadableName());

// A default placement stands for nothing kept, and the first display in the list is the one that
// gets the window.
TEST(RestoreTest, NothingKeptOpensTheFirstPlacement) {
    const WindowPlacement w = WindowPlacer::Restore({}, {Main, Left});
    const WindowPlacement first = WindowPlacer::FirstPlacement(Main);
    EXPECT_EQ(w.x, first.x);
    EXPECT_EQ(w.y, first.y);
    EXPECT_EQ(w.width, first.width);
    EXPECT_EQ(w.height, first.height);
}

}  // namespace
