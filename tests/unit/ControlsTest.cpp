// The canvas controls of the settings screen with mouse, touch and keyboard: focus moves and
// submits, windows that keep the focus and close on Escape, toggle groups, the slider and the
// drop-down list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/input/Touches.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace engine;

namespace {
// A 1000 x 1000 pixel screen, one canvas unit a pixel.
struct Board : ::testing::Test {
    // Owns the canvas and the elements the tests create; the pointers and references to them are
    // good only as long as this scene.
    Scene scene;
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
    Board() {
        // The screen size is shared by the whole process, so it is set before the canvas is made
        // and set again in the destructor.
        Screen::SetSize(1000, 1000);
        canvas = &scene.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
    }
    ~Board() override {
        // The focus is shared too and would outlive the scene. The destructor body runs before the
        // members are destroyed, so the focus is dropped while the controls still exist.
        Selectable::SetFocused(nullptr);
        Screen::SetSize(720, 1280);
    }
    // An element whose bottom left corner is at (x, y) in canvas units (y upwards).
    GameObject& Element(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        auto& o = scene.CreateObject(name, parent ? parent : canvas);
        auto& rt = o.AddComponent<RectTransform>();
        // With both anchors and the pivot at the parent's bottom left corner, anchoredPosition is
        // the offset between the two corners and sizeDelta is the plain size.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = {x, y};
        rt.sizeDelta = {w, h};
        o.AddComponent<Image>();
        return o;
    }
    // The buttons of a test all lie on the same spot. That does no harm here, as the tests reach
    // them by key or by a direct call and not by a hit at a position.
    Button& MakeButton(const std::string& name, GameObject* parent = nullptr) {
        auto& b = Element(name, 0, 0, 50, 50, parent).AddComponent<Button>();
        // The name is captured by value: the parameter may refer to a temporary that is gone by
        // the time of the click.
        b.onClick.Subscribe([this, name] { clicks.push_back(name); });
        return b;
    }
    bool Key(const std::string& key) { return KeyboardNavigator::HandleKey(scene, key); }
    // "none" stands for no focus, so a test must not give a control that name.
    std::string FocusName() const { return Selectable::Focused() ? Selectable::Focused()->Object().Name() : "none"; }
};

// Of the four buttons, b is not interactable and d is inactive, which leaves a round of a and c.
// Down from c wraps to a and Up from a wraps back to c, so Space clicks c, and after one more Up
// Return clicks a.
TEST_F(Board, TheKeyboardWalksTheUsableControlsAndSubmitsTheFocusedOne) {
    MakeButton("a");
    MakeButton("b").interactable = false;
    MakeButton("c");
    MakeButton("d").Object().SetActive(false);
    EXPECT_FALSE(Key("Return"));  // nothing has the focus yet
    EXPECT_TRUE(Key("Tab"));
    EXPECT_EQ(FocusName(), "a");
    Key("Tab");
    EXPECT_EQ(FocusName(), "c");
    Key("Down");
    EXPECT_EQ(FocusName(), "a");
    Key("Up");
    EXPECT_EQ(FocusName(), "c");
    EXPECT_TRUE(Key("Space"));
    Key("Up");
    Key("Return");
    EXPECT_EQ(clicks, (std::vector<std::string>{"c", "a"}));
    EXPECT_FALSE(Key("Escape"));  // no window to close
    EXPECT_FALSE(Key("H"));
}

TEST_F(Board, AWindowOnTopKeepsTheFocusAndEscapeCancelsIt) {
    Button& behind = MakeButton("behind");
    auto& window = Element("window", 0, 0, 1000, 1000);
    auto& scope = window.AddComponent<NavigationScope>();
    int cancelled = 0;
    scope.onCancel.Subscribe([&] { ++cancelled; });
    MakeButton("yes", &window);
    MakeButton("no", &window);
    // Set directly, since the keyboard could not move the focus behind an active window.
    Selectable::SetFocused(&behind);
    Key("Return");  // the focus behind the window is dropped, not used
    EXPECT_TRUE(clicks.empty());
    Key("Tab");
    EXPECT_EQ(FocusName(), "yes");
    // The window holds two buttons, so these two steps go from yes to no and round to yes again,
    // without passing the button behind.
    Key("Tab");
    Key("Tab");
    EXPECT_EQ(FocusName(), "yes");
    EXPECT_TRUE(Key("Escape"));
    EXPECT_EQ(cancelled, 1);
    // Escape only raises onCancel. The handler here just counts, so the window is still the top
    // scope until it is made inactive below; closing it is the handler's job.
    EXPECT_EQ(KeyboardNavigator::TopScope(scene), &scope);
    window.SetActive(false);
    EXPECT_EQ(KeyboardNavigator::TopScope(scene), nullptr);
    Key("Tab");
    EXPECT_EQ(FocusName(), "behind");
}

TEST_F(Board, ArrowsWalkAToggleGroupPastGreyedOnesWithoutWrapping) {
    auto& group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (const char* name : {"one", "two", "three", "four"}) {
        auto& t = Element(name, 0, 0, 50, 50).AddComponent<Toggle>();
        // Joining the group is what makes the toggles exclusive: turning one on turns the other
        // off, as the recorded changes show.
        t.SetGroup(&group);
        t.onValueChanged.Subscribe([&changes, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    // The second argument keeps the change silent. Otherwise the record would begin with "one+".
    toggles[0]->SetIsOn(true, false);
    toggles[2]->interactable = false;
    Key("Tab");
    ASSERT_EQ(FocusName(), "one");
    // The key counts as handled although nothing moves, and the toggle stays on.
    EXPECT_TRUE(Key("Left"));  // the first one: nothing to the left
    EXPECT_TRUE(toggles[0]->IsOn());
    // The first step goes from one to two; the second passes over three, which is not
    // interactable, and lands on four. Each step moves the focus and turns the toggle on.
    Key("Right");
    Key("Right");
    EXPECT_EQ(FocusName(), "four");
    EXPECT_TRUE(toggles[3]->IsOn());
    EXPECT_EQ(group.ActiveToggle(), toggles[3]);
    // For each step the toggle that goes off reports before the one that comes on.
    EXPECT_EQ(changes, (std::vector<std::string>{"one-", "two+", "two-", "four+"}));
    // A click on the one that is on leaves it on.
    toggles[3]->OnPointerClick({});
    EXPECT_TRUE(toggles[3]->IsOn());
}

TEST_F(Board, TheSliderFollowsThePointerAndStepsWithTheArrows) {
    auto& object = Element("volume", 100, 100, 400, 40);
    auto& slider = object.AddComponent<Slider>();
    auto& handle = Element("handle", 0, 0, 20, 40, &object);
    // The slider places the handle through its anchors: at the value 0.1 the handle's anchorMin.x
    // is 0.1 as well.
    slider.handleRect = handle.GetComponent<RectTransform>();
    std::vector<float> values;
    slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    scene.Step(1 / 60.f);

    // Screen pixels count y from the top: the bar spans x 100..500.
    slider.OnPointerDown({0, {200, 880}, {}});
    // (200 - 100) / 400 = 0.25. The y of 880 from the top is 120 from the bottom, inside the bar's
    // 100 to 140.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    // A drag is not a call on the slider: it reads the touches during the scene step. The touch
    // carries the id 0 of the pointer that went down. Its place would give (700 - 100) / 400 =
    // 1.5.
    Input::Mutable().touches = {Touch{0, TouchPhase::Moved, {700, 880}, {}}};
    scene.Step(1 / 60.f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);  // past the end: held at 1
    // The touches are shared input, so they are emptied before they can reach a later step or
    // test.
    Input::Mutable().touches.clear();
    // Letting go sets the value once more from the pointer's place: (140 - 100) / 400 = 0.1.
    slider.OnPointerUp({0, {140, 880}, {}});
    EXPECT_FLOAT_EQ(slider.Value(), 0.1f);
    EXPECT_FLOAT_EQ(handle.GetComponent<RectTransform>()->anchorMin->x, 0.1f);

    Selectable::SetFocused(&slider);
    // An arrow key moves the value by 0.1, here from 0.1 down to 0.
    Key("Left");
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    Key("Left");
    for (int i = 0; i < 3; ++i) Key("Right");
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);
    // The seven reports are 0.25, 1, 0.1, 0, 0.1, 0.2 and 0.3.
    EXPECT_EQ(values.size(), 7u);  // the Left at 0 changed nothing
    // Silent again, so the count of reports stays at seven while the value does change.
    slider.SetValue(0.7f, false);
    EXPECT_EQ(values.size(), 7u);
    slider.interactable = false;
    Key("Right");
    EXPECT_FLOAT_EQ(slider.Value(), 0.7f);
}

// Adds a closed drop-down list with three languages to the board. The Board constructor has run by
// then, so the canvas that Element falls back on is there.
struct DropdownBoard : Board {
    Dropdown* dropdown = nullptr;
    ScrollList* list = nullptr;
    std::vector<int> chosen;
    DropdownBoard() {
        dropdown = &Element("languages", 100, 100, 300, 60).AddComponent<Dropdown>();
        dropdown->captionText = &Element("caption", 0, 0, 300, 60, &dropdown->Object()).AddComponent<Text>();
        auto& root = Element("list", 0, 0, 1000, 1000);
        // Escape reaches the list by this path: the keyboard navigator raises onCancel on the top
        // scope, and the handler hides the list. Without it Escape would leave the list open.
        root.AddComponent<NavigationScope>().onCancel.Subscribe([this] { dropdown->Hide(); });
        auto& rows = Element("rows", 0, 0, 1000, 1000, &root);
        list = &rows.AddComponent<ScrollList>();
        // Three rows of 100 units without spacing take 300 of the 1000 units of height, so no
        // option is out of view.
        list->rowHeight = 100;
        list->spacing = 0;
        // Builds one row for the list. Element gives the row the Image whose colour marks the
        // chosen option, and the child Text is what Row() searches by.
        list->rowTemplate = [this](GameObject& parent) -> Button& {
            auto& row = Element("row", 0, 0, 100, 100, &parent);
            Element("text", 0, 0, 100, 100, &row).AddComponent<Text>();
            return row.AddComponent<Button>();
        };
        dropdown->listRoot = &root;
        dropdown->list = list;
        root.SetActive(false);
        dropdown->AddOptions({"English", "Deutsch", "Italiano"});
        // Subscribed after the options are added, so that `chosen` holds only what a test does
        // itself.
        dropdown->onValueChanged.Subscribe([this](int v) { chosen.push_back(v); });
        scene.Step(1 / 60.f);
    }
    // Finds the row that shows an option by its text, not by its position among the children, and
    // passes over inactive rows. Gives null when no active row shows the text. The option texts
    // must differ, and each active row needs a Text below it.
    Button* Row(int item) {
        Button* found = nullptr;
        for (auto* row : list->Object().Children())
            if (row->ActiveSelf() && row->GetComponentInChildren<Text>()->text == dropdown->Options()[static_cast<std::size_t>(item)])
                found = row->GetComponent<Button>();
        return found;
    }
};

TEST_F(DropdownBoard, ATapOpensTheListAndARowChoosesAndClosesIt) {
    EXPECT_EQ(dropdown->captionText->text, "English");
    dropdown->OnPointerClick({});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(dropdown->listRoot->ActiveSelf());
    ASSERT_NE(Row(2), nullptr);
    EXPECT_EQ(FocusName(), "none");  // opened by a tap: no focus
    // Option 0 is the value at the start, so its row alone of the two compared wears the colour of
    // the chosen one.
    EXPECT_TRUE(Row(0)->Object().GetComponent<Image>()->color == dropdown->chosenRowColor);
    EXPECT_TRUE(Row(2)->Object().GetComponent<Image>()->color == dropdown->rowColor);
    // Choosing a row does three things: it closes the list, sets the value with its caption, and
    // reports the change once.
    Row(2)->OnPointerClick({});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(dropdown->listRoot->ActiveSelf());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "Italiano");
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(DropdownBoard, TheKeyboardOpensPicksAndCancelsTheList) {
    Key("Tab");
    ASSERT_EQ(FocusName(), "languages");
    // On the closed list an arrow key changes the value at once, from 0 to 1, and reports it.
    Key("Right");
    EXPECT_EQ(dropdown->Value(), 1);
    Key("Return");
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(Selectable::Focused(), Row(1));  // the chosen row
    // Cancelling keeps the value at 1 and hands the focus back to the drop-down list, so that the
    // next Return opens it again.
    Key("Escape");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(FocusName(), "languages");
    Key("Return");
    // The list opens with the focus on row 1, the chosen one; Down goes to row 2 and Return picks
    // it.
    Key("Down");
    Key("Return");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
    // The first call sets 0 silently. The second asks for 7 with only the options 0 to 2, and is
    // ignored: the value is neither changed nor held at the last option, and nothing is reported.
    dropdown->SetValue(0, false);
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(chosen.size(), 2u);
}

}  // namespace

TEST_F(Board, OutsideWindowsTheRoundCanStopAtNoControlForTheOwnersPlace) {
    MakeButton("a");
    MakeButton("b");
    auto& window = Element("window", 0, 0, 1000, 1000);
    window.AddComponent<NavigationScope>();
    MakeButton("yes", &window);
    // The window starts closed, so its button takes no part in the first round.
    window.SetActive(false);
    // The third argument adds one place to the round at which no control has the focus.
    const auto stop = [this](const std::string& key) { return KeyboardNavigator::HandleKey(scene, key, true); };
    std::vector<std::string> round;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(stop("Tab"));
        round.push_back(FocusName());
    }
    EXPECT_EQ(round, (std::vector<std::string>{"a", "b", "none", "a"}));
    // Backwards the extra place lies before the first control: from a to none, then to b, the last
    // one.
    stop("Up");
    EXPECT_EQ(FocusName(), "none");
    stop("Up");
    EXPECT_EQ(FocusName(), "b");
    // Inside a window the round stays on its controls.
    window.SetActive(true);
    // The first Tab leaves b behind the window for yes, the window's only button. The second comes
    // round to yes again, where a round with the extra place would have stopped at none.
    stop("Tab");
    stop("Tab");
    EXPECT_EQ(FocusName(), "yes");
}
