// The double tap that skips a win celebration: two touch ends within 0.3 s.
#include "platform/input/Touches.h"
#include "scene/TableFixture.h"

using namespace klondike;
using namespace klondike::testing;

struct DoubleTapTest : TableFixture {
    void SetUp() override { StartGame(); }
    void TearDown() override { engine::Input::Mutable().touches.clear(); }
    // One frame in which the first touch ends, then frames without touches.
    void TouchEnds() {
        engine::Touch t;
        t.phase = engine::TouchPhase::Ended;
        engine::Input::Mutable().touches = {t};
        Frames(1);
        engine::Input::Mutable().touches.clear();
    }
};

TEST_F(DoubleTapTest, SecondTouchEndWithinTheCountdownIsADoubleTap) {
    TouchEnds();
    EXPECT_EQ(table.layout->tapCount, 1);
    Frames(10);  // 0.17 s
    TouchEnds();
    EXPECT_EQ(table.layout->tapCount, 0);  // counted as a double tap, and the count starts again
    Frames(1);
    TouchEnds();  // at 0.2 s a new count begins
    EXPECT_EQ(table.layout->tapCount, 1);
    Frames(8);  // 0.35 s: the first tap's countdown would have run out now, had it not been cancelled
    EXPECT_EQ(table.layout->tapCount, 1);
    Frames(12);
    EXPECT_EQ(table.layout->tapCount, 0);
}

TEST_F(DoubleTapTest, AfterTheCountdownASecondTouchEndStartsANewCount) {
    TouchEnds();
    Frames(20);  // 0.33 s: the countdown has run out
    EXPECT_EQ(table.layout->tapCount, 0);
    TouchEnds();
    EXPECT_EQ(table.layout->tapCount, 1);
}
