// The small canvas controls: toggles in a group, and the scrolled list with its rows bound to
// items, its wheel and drag, and clicks that a drag swallows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/input/Touches.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"

using namespace engine;

namespace {

// Drives two canvas controls directly, without a window: toggles that share a group, and a list
// that reuses a few rows for many items. The toggle fixture records each change as the toggle's
// index plus a sign, so a test can compare both the events and their order. The list fixture
// supplies the row factory and the binder, then feeds the global input state and steps the scene,
// which is when the list reads it. Clicks are sent straight to the handlers, after the frames that
// would have come before them.
struct ToggleGroupTest : ::testing::Test {
    Scene scene;
    ToggleGroup& group = scene.CreateObject("group").AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;

    ToggleGroupTest() {
        for (int i = 0; i < 3; ++i) {
            auto& t = scene.CreateObject("t" + std::to_string(i)).AddComponent<Toggle>();
            t.SetGroup(&group);
            t.onValueChanged.Subscribe([this, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
        // The second argument keeps this first selection silent, so the tests start with an empty
        // record although the listeners are already subscribed.
        toggles[0]->SetIsOn(true, false);
    }
};

TEST_F(ToggleGroupTest, AClickTurnsTheOthersOffFirstAndTheOneThatIsOnStaysOn) {
    toggles[2]->OnPointerClick({});
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    heard.clear();
    // Clicking the toggle that is on would leave the group with none, so the click changes nothing
    // and raises no event until allowSwitchOff is set.
    toggles[2]->OnPointerClick({});
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(heard.empty());
    group.allowSwitchOff = true;
    toggles[2]->OnPointerClick({});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ToggleGroupTest, AQuietChangeMovesTheSelectionWithoutEventsAndShowsTheGraphic) {
    auto& mark = toggles[1]->Object().AddComponent<Image>();
    toggles[1]->graphic = &mark;
    toggles[1]->SetIsOn(true, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(mark.Enabled());
    toggles[1]->interactable = false;
    toggles[0]->interactable = false;
    toggles[0]->OnPointerClick({});
    EXPECT_TRUE(toggles[1]->IsOn());
    toggles[0]->interactable = true;
    // Toggle 1 is still not interactable here, yet the group turns it off and its mark goes with
    // it: the flag blocks clicks, not changes made by the group.
    toggles[0]->OnPointerClick({});
    EXPECT_FALSE(mark.Enabled());
}

struct ScrollListTest : ::testing::Test {
    Scene scene;
    ScrollList* list = nullptr;
    std::vector<std::string> shown;  // what each row shows, by row
    std::vector<int> clicked;
    std::vector<Button*> rows;

    ScrollListTest() {
        Screen::SetSize(1000, 1000);
        Input::Mutable() = {};
        auto& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        auto& object = scene.CreateObject("list", &canvas);
        auto& rect = object.AddComponent<RectTransform>();
        // Three rows take 3 * 100 + 2 * 10 = 320 of the 340 units; a fourth would need 430.
        rect.sizeDelta = {400, 340};  // three rows of 100 with 10 between
        list = &object.AddComponent<ScrollList>();
        // The button and its text slot are added together, so the same index serves both vectors.
        list->rowTemplate = [this](GameObject& parent) -> Button& {
            auto& row = scene.CreateObject("row", &parent);
            row.AddComponent<RectTransform>();
            row.AddComponent<Image>();
            rows.push_back(&row.AddComponent<Button>());
            shown.emplace_back();
            return *rows.back();
        };
        // The binder receives just the row's object, so the row number is found by comparing
        // addresses. It runs again for the same row whenever that row shows another item.
        list->bindRow = [this](GameObject& row, int item) {
            for (std::size_t r = 0; r < rows.size(); ++r)
                if (&rows[r]->Object() == &row) shown[r] = "item" + std::to_string(item);
        };
        list->onItemClicked.Subscribe([this](int item) { clicked.push_back(item); });
        // The count comes last, when the template and the binder it needs are in place.
        list->SetItemCount(10);
    }
    ~ScrollListTest() override {
        // Input and screen size are global and would otherwise leak into the tests that follow.
        Input::Mutable() = {};
        Screen::SetSize(720, 1280);
    }
    // Plays one frame with a single finger, moving the pointer along with it.
    void Finger(TouchPhase phase, Vec2 at) {
        Touch t;
        t.phase = phase;
        t.position = at;
        Input::Mutable().touches = {t};
        Input::Mutable().pointerPosition = at;
        scene.Step(1.0f / 60);
    }
};

TEST_F(ScrollListTest, OnlyTheRowsThatFitAreMadeAndScrollingStopsAtTheEnds) {
    EXPECT_EQ(list->RowsThatFit(), 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(shown, (std::vector<std::string>{"item0", "item1", "item2"}));
    list->ScrollTo(100);
    // With 10 items and 3 rows the last possible first item is 10 - 3 = 7, however far the scroll
    // asks to go.
    EXPECT_EQ(list->FirstVisible(), 7);
    EXPECT_EQ(shown, (std::vector<std::string>{"item7", "item8", "item9"}));
    list->ScrollBy(-20);
    EXPECT_EQ(list->FirstVisible(), 0);

    list->SetItemCount(2);
    EXPECT_TRUE(rows[1]->Object().ActiveSelf());
    EXPECT_FALSE(rows[2]->Object().ActiveSelf());
}

TEST_F(ScrollListTest, TheWheelOverTheListScrollsItAndAClickNamesTheItemOfItsRow) {
    Input::Mutable().pointerPosition = {500, 500};
    Input::Mutable().pinchDelta = -1;
    scene.Step(1.0f / 60);
    EXPECT_EQ(list->FirstVisible(), 1);
    // The wheel value is still -1 in this frame, so the pointer's position alone makes the
    // difference.
    Input::Mutable().pointerPosition = {50, 50};  // off the list
    scene.Step(1.0f / 60);
    EXPECT_EQ(list->FirstVisible(), 1);
    Input::Mutable().pinchDelta = 0;

    // Row 0 shows item 1 after the scroll, and the click reports the item, not the row.
    rows[0]->OnPointerClick({});
    EXPECT_EQ(clicked, (std::vector<int>{1}));
}

TEST_F(ScrollListTest, DraggingUpBringsLaterItemsAndTheReleaseIsNoClick) {
    Finger(TouchPhase::Began, {500, 600});
    Finger(TouchPhase::Moved, {500, 600 - 230});  // two rows and a bit
    // A row and its gap take 110, so 230 pixels make two whole rows and 10 left over.
    EXPECT_EQ(list->FirstVisible(), 2);
    Finger(TouchPhase::Ended, {500, 600 - 230});
    rows[1]->OnPointerClick({});
    EXPECT_TRUE(clicked.empty());

    // A press that does not move still clicks.
    Finger(TouchPhase::Began, {500, 500});
    Finger(TouchPhase::Ended, {500, 500});
    rows[1]->OnPointerClick({});
    // The list still starts at item 2, so row 1 is item 3. The new press has also ended the
    // swallowing of clicks that the drag began.
    EXPECT_EQ(clicked, (std::vector<int>{3}));
}

}  // namespace
