// Pointer routing: which object a press reaches, where its release and click go, what blocks
// it, and how the mouse becomes touch 0 frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "StackingCases.h"
#include "TestCamera.h"
#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/input/EventSystem.h"
#include "platform/input/TouchTracker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {
// Writes the object's name and the event to a log shared by all recorders of a table. One
// comparison therefore checks who was reached, in what order, and that nobody else heard anything.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>& l) : log(&l) {}
    void OnPointerDown(const PointerEventData&) override { log->push_back(Object().Name() + " down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back(Object().Name() + " up"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back(Object().Name() + " click"); }
};

// A 100 x 100 pixel screen showing the 10 x 10 unit world around the origin: pixel (50, 50) is
// the origin and 10 pixels make a unit.
class Table {
public:
    // The screen size comes first, since the pixel positions in the tests rely on 100 x 100. The
    // event system reads the table's own input, so touches come only from Frame.
    Table() {
        Screen::SetSize(100, 100);
        camera = &testscene::AddCamera(scene);
        // Clears bit 3, so this camera does not show objects on layer 3.
        camera->cullingMask = ~(1u << 3);
        events = &scene.CreateObject("events").AddComponent<EventSystem>();
        events->source = &input;
        scene.Step(1 / 60.f);
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~Table() { Screen::SetSize(720, 1280); }

    // The collider of 2 x 3 units covers 20 x 30 pixels: a card at the origin spans x 40 to 60 and
    // y 35 to 65. Layer and order go to the renderer, which decides what lies on top.
    GameObject& Card(const std::string& name, Vec3 position, const std::string& layer = "Default", int order = 0) {
        auto& o = scene.CreateObject(name);
        o.SetLocalPosition(position);
        o.AddComponent<BoxCollider2D>().size = {2, 3};
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        o.AddComponent<Recorder>(log);
        return o;
    }
    // Made at the first call and reused afterwards, so tests of the world alone run without a
    // canvas.
    GameObject& Canvas() {
        if (!_canvas) {
            _canvas = &scene.CreateObject("canvas");
            _canvas->AddComponent<engine::Canvas>();
        }
        return *_canvas;
    }
    // A canvas element of 20 x 20 pixels around a screen point.
    GameObject& Element(const std::string& name, Vec2 screenCenter, GameObject* parent = nullptr) {
        auto& o = scene.CreateObject(name, parent ? parent : &Canvas());
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.sizeDelta = {20, 20};
        // Screen y runs down while the anchored position runs up from the lower edge: for an
        // element directly on the canvas, screen y 62 becomes 38.
        rt.anchoredPosition = {screenCenter.x, 100 - screenCenter.y};
        o.AddComponent<Image>();
        return o;
    }

    // Runs one frame with a single touch, then empties the list so that the touch is not seen
    // again by a later step.
    void Frame(TouchPhase phase, Vec2 at) {
        input.touches = {Touch{0, phase, at, {}}};
        scene.Step(1 / 60.f);
        input.touches.clear();
    }
    void Tap(Vec2 at) { Press(at, at); }
    // Exactly two frames, with no Moved between them even when the two points differ.
    void Press(Vec2 down, Vec2 up) {
        Frame(TouchPhase::Began, down);
        Frame(TouchPhase::Ended, up);
    }

    Scene scene;
    Camera* camera;
    EventSystem* events;
    InputState input;
    std::vector<std::string> log;

private:
    // Null until Canvas() is first called.
    GameObject* _canvas = nullptr;
};

using Log = std::vector<std::string>;
}  // namespace

class TopMostColliderTest : public ::testing::TestWithParam<stacking::Case> {};

TEST_P(TopMostColliderTest, ThePressGoesToTheObjectDrawnOnTop) {
    const stacking::Case& c = GetParam();
    Table t;
    t.Card("A", {0, 0, c.zA}, c.layerA, c.orderA);
    t.Card("B", {0.5f, 0, c.zB}, c.layerB, c.orderB);
    // A spans x 40 to 60 and B, half a unit to the right, 45 to 65, so x 52 lies on both and only
    // the stacking decides.
    t.Frame(TouchPhase::Began, {52, 50});
    EXPECT_EQ(t.log, Log{std::string(1, c.top) + " down"}) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, TopMostColliderTest, ::testing::ValuesIn(stacking::Cases()), testcase::ReadableName());

// P has no renderer of its own. Its child's order of 10 beats Q's 5, although the two differ in z
// as well.
TEST(InputRoutingTest, TheRendererInAChildRanksAColliderWithoutOne) {
    Table t;
    auto& parent = t.scene.CreateObject("P");
    parent.AddComponent<BoxCollider2D>().size = {2, 3};
    parent.AddComponent<Recorder>(t.log);
    t.scene.CreateObject("face", &parent).AddComponent<SpriteRenderer>().sortingOrder = 10;
    t.Card("Q", {0, 0, -1}, "Default", 5);
    t.Frame(TouchPhase::Began, {50, 50});
    EXPECT_EQ(t.log, Log{"P down"});
}

// The three excluded cards have higher orders than "below", so each would take the press if its
// exclusion failed.
TEST(InputRoutingTest, HiddenAndUnseenCollidersAreNotHit) {
    Table t;
    t.Card("below", {0, 0, 0}, "Default", 0);
    t.Card("ignored", {0, 0, 0}, "Default", 9).SetLayer(3);  // the camera does not show layer 3
    t.Card("inactive", {0, 0, 0}, "Default", 8).SetActive(false);
    t.Card("disabled", {0, 0, 0}, "Default", 7).GetComponent<BoxCollider2D>()->SetEnabled(false);
    t.Tap({50, 50});
    EXPECT_EQ(t.log, (Log{"below down", "below up", "below click"}));
    t.log.clear();
    t.Tap({90, 50});  // nothing there
    EXPECT_TRUE(t.log.empty());
}

// A spans x 10 to 30 and B x 70 to 90, both y 35 to 65. The release goes to A wherever it happens,
// and a click follows only when the point is still on A.
TEST(InputRoutingTest, ReleaseGoesToThePressedObjectAndClicksOnlyOverIt) {
    Table t;
    t.Card("A", {-3, 0, 0});
    t.Card("B", {3, 0, 0});
    t.Press({20, 50}, {80, 50});  // dragged from A onto B
    EXPECT_EQ(t.log, (Log{"A down", "A up"}));
    t.log.clear();
    t.Press({20, 50}, {25, 55});  // still over A
    EXPECT_EQ(t.log, (Log{"A down", "A up", "A click"}));
    t.log.clear();
    t.Press({20, 50}, {20, 95});  // off every collider
    EXPECT_EQ(t.log, (Log{"A down", "A up"}));
}

TEST(InputRoutingTest, ACanvasButtonOverAColliderTakesThePress) {
    Table t;
    t.Card("card", {0, 0, 0});
    auto& element = t.Element("button", {50, 50});
    auto& button = element.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    t.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // The card lies under the same point, so an empty log shows that the canvas was asked first
    // and kept the press.
    EXPECT_TRUE(t.log.empty());

    button.interactable = false;  // still takes the press, but does not click
    t.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(t.log.empty());

    // The button ends at y 60 and the card at y 65, so y 62 is on the card alone.
    t.Tap({50, 62});  // below the 20 px button, still on the card
    EXPECT_EQ(t.log, (Log{"card down", "card up", "card click"}));
}

TEST(InputRoutingTest, ThePressWalksUpToTheControlAndPlainImagesBlockTheWorld) {
    Table t;
    t.Card("card", {0, 0, 0});
    auto& button = t.Element("button", {50, 50});
    int clicks = 0;
    button.AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    t.Element("label", {50, 50}, &button);  // drawn over the button, handles nothing itself
    t.Tap({50, 50});
    EXPECT_EQ(clicks, 1);

    auto& cover = t.Element("cover", {50, 68});  // a plain picture over the card's lower edge
    // The cover spans y 58 to 78 and the button ends at 60, so at y 63 only the cover lies over
    // the card.
    t.Tap({50, 63});
    EXPECT_TRUE(t.log.empty());
    cover.GetComponent<Image>()->raycastTarget = false;
    t.Tap({50, 63});
    EXPECT_EQ(t.log, (Log{"card down", "card up", "card click"}));
    t.log.clear();

    // Made a target again, so that the group's blocksRaycasts is the only thing left that can let
    // the press through.
    cover.GetComponent<Image>()->raycastTarget = true;
    cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
    t.Tap({50, 63});
    EXPECT_EQ(t.log, (Log{"card down", "card up", "card click"}));
}

TEST(InputRoutingTest, ADisabledEventSystemLetsNothingThrough) {
    Table t;
    t.Card("card", {0, 0, 0});
    t.Frame(TouchPhase::Began, {50, 50});
    // Switched off between press and release, so the card has heard its down and would be due an
    // up.
    t.events->SetEnabled(false);
    t.Frame(TouchPhase::Ended, {50, 50});
    t.Tap({50, 50});
    EXPECT_EQ(t.log, Log{"card down"});
    t.events->SetEnabled(true);
    t.Frame(TouchPhase::Ended, {50, 50});  // the press was forgotten while input was off
    EXPECT_EQ(t.log, Log{"card down"});
}

TEST(InputRoutingTest, TheWorldPointComesThroughTheCameraThatSeesTheObject) {
    Table t;
    t.camera->Object().SetLocalPosition({10, 0, -10});
    // The size is half the visible height: 20 units over 100 pixels.
    t.camera->orthographicSize = 10;  // 5 pixels a unit now
    struct Where : Component, IPointerDownHandler {
        Vec3 at;
        void OnPointerDown(const PointerEventData& e) override { at = e.worldPosition; }
    };
    auto& o = t.scene.CreateObject("o");
    o.SetLocalPosition({10, 0, 0});
    o.AddComponent<BoxCollider2D>();
    auto& where = o.AddComponent<Where>();
    // One pixel right of the centre and one above it, since screen y runs down. At 5 pixels a unit
    // that is 0.2 units each way from (10, 0), giving (10.2, 0.2).
    t.Frame(TouchPhase::Began, {51, 49});
    EXPECT_NEAR(where.at.x, 10.2f, 1e-4);
    EXPECT_NEAR(where.at.y, 0.2f, 1e-4);
    // The way back: the same world point must land on the pixel that was pressed.
    EXPECT_NEAR(WorldToScreenPixels(*t.camera, {10.2f, 0.2f, 0}).x, 51, 1e-3);
}

TEST(TouchTrackerTest, TheMouseBecomesTouchZeroWithOnePhaseChangeAFrame) {
    TouchTracker tracker;
    InputState s;
    // Feeds the events of one frame, builds that frame and gives the phase of the first touch as
    // text, or "none" when there is no touch, so both outcomes compare alike.
    auto phaseAfter = [&](auto happen) {
        happen();
        tracker.BuildFrame(s);
        return s.touches.empty() ? std::string("none") : std::to_string(static_cast<int>(s.touches[0].phase));
    };
    const auto P = [](TouchPhase p) { return std::to_string(static_cast<int>(p)); };
    EXPECT_EQ(phaseAfter([] {}), "none");
    // A click faster than a frame still shows as Began, then Ended.
    EXPECT_EQ(phaseAfter([&] { tracker.PointerDown({5, 5}); tracker.PointerUp({5, 5}); }), P(TouchPhase::Began));
    // Nothing new happens in this frame. The release of the frame before was held back, since a
    // frame carries one phase change.
    EXPECT_EQ(phaseAfter([] {}), P(TouchPhase::Ended));
    EXPECT_EQ(phaseAfter([] {}), "none");

    EXPECT_EQ(phaseAfter([&] { tracker.PointerDown({10, 10}); }), P(TouchPhase::Began));
    EXPECT_EQ(phaseAfter([&] { tracker.PointerMove({13, 14}); }), P(TouchPhase::Moved));
    // The delta is measured from the place of the frame before: (10, 10) to (13, 14).
    EXPECT_EQ(s.touches[0].deltaPosition, (Vec2{3, 4}));
    EXPECT_EQ(s.touches[0].position, (Vec2{13, 14}));
    // A held pointer without events keeps its touch, which only turns stationary.
    EXPECT_EQ(phaseAfter([] {}), P(TouchPhase::Stationary));
    EXPECT_TRUE(s.pointerHeld);
    EXPECT_EQ(phaseAfter([&] { tracker.PointerUp({20, 20}); }), P(TouchPhase::Ended));
    // A release at a new place ends the touch there, without a Moved frame first.
    EXPECT_EQ(s.touches[0].position, (Vec2{20, 20}));
    EXPECT_FALSE(s.pointerHeld);
    // Moving with nothing pressed makes no touch but still updates the pointer position.
    EXPECT_EQ(phaseAfter([&] { tracker.PointerMove({30, 30}); }), "none");
    EXPECT_EQ(s.pointerPosition, (Vec2{30, 30}));
}
