// The dialogs and small controls of the screen on the headless loop: one question at a time and
// one answer per question, the windows' scale animation, the on/off switch, the pressed button,
// the sliding panel, the hourglass, the hint and undo counters and the end-of-game window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/CanvasBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/scene/TweenRunner.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerKeys.h"
#include "scene/TableFixture.h"
#include "services/HintCountForAds.h"
#include "table/CardAnimationSettings.h"
#include "ui/AddPanelController.h"
#include "ui/BooleanDialog.h"
#include "screens/ButtonSwitch.h"
#include "ui/CustomButton.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "settings/GameSettings.h"
#include "lang/LocalizationManager.h"
#include "ui/MovingElement.h"
#include "ui/SandwatchController.h"
#include "ui/UI_HintButton.h"
#include "ui/UI_LabeledDialog.h"
#include "ui/UI_UndoButton.h"
#include "ui/WindowAnimation.h"

namespace klondike::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Frames of 1/60 s that make up `seconds`.
int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

// Sets position and size and leaves the anchors at the defaults of Place.
canvas::Place Centered(Vec2 position, Vec2 size) {
    canvas::Place p;
    p.position = position;
    p.size = size;
    return p;
}

// With the anchors on opposite corners the parent's size is taken over whole; the zero size adds
// nothing to it.
canvas::Place FullScreen() {
    canvas::Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    p.size = {0, 0};
    return p;
}

// Texts that differ from their keys, so that a caption written as the bare key is caught.
const LocalizationManager::LangTable TestTexts = {
    {"name", "Test"}, {"caption", "Test"}, {"flag", "xx"}, {"id", "9"}, {"ok", "Fine"},
    {"close", "Shut"}, {"cancel", "Abort"}, {"on", "Lit"}, {"off", "Dark"}, {"title", "Restart?"},
    {"body", "Lose this game?"}, {"yes", "Go on"}, {"nope", "Stay"}};

// Two by two pixels at four bytes each are 16 bytes, all 255, which is opaque white. Each call
// makes a texture of its own under its own name, so the tests can tell two of these sprites apart
// by comparing them.
engine::Sprite SmallSprite(const std::string& name) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 2;
    texture->pixels.assign(16, 255);
    texture->name = name;
    return engine::Sprite::FromTexture(texture, 100);
}

// A canvas with a pointer of its own: taps land on the middle of a control as the player's
// finger would, through the event system.
struct CanvasScene {
    // The screen size is set before the canvas is made. The event system keeps a pointer to the
    // input member, so a scene object must stay where it was built and not be copied or moved.
    CanvasScene() {
        engine::Screen::SetSize(1080, 1920);
        root = &scene.CreateObject("Canvas");
        root->AddComponent<engine::Canvas>();
        events = &scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        events->source = &input;
    }
    // The screen size is shared by all tests, so the one set above must not leak into the next
    // test.
    ~CanvasScene() { engine::Screen::SetSize(720, 1280); }

    // Puts the test texts in place. A scene that checks looked-up captions has to call this before
    // its dialog or switch writes them.
    void Localize() {
        auto& manager = scene.CreateObject("Localization").AddComponent<LocalizationManager>();
        manager.ApplyHashtable(std::make_shared<const LocalizationManager::LangTable>(TestTexts));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(Frame);
    }
    // Puts one finger on the middle of the target, steps one frame so that the event system sees
    // it, and lifts it from the input again. A control at x 100 that is 300 wide is touched at x
    // 250. The rectangle is read at the moment of the touch, so a window that is still growing is
    // hit as well.
    void Touch(engine::TouchPhase phase, const engine::GameObject& target) {
        const engine::Rect r = target.GetComponent<engine::RectTransform>()->ScreenRect();
        input.touches = {engine::Touch{0, phase, {r.x + r.width / 2, r.y + r.height / 2}, {}}};
        scene.Step(Frame);
        input.touches.clear();
    }
    void Press(const engine::GameObject& target) { Touch(engine::TouchPhase::Began, target); }
    void Release(const engine::GameObject& target) { Touch(engine::TouchPhase::Ended, target); }
    // A tap takes two frames, one for the press and one for the release, and animations advance
    // during both. Tests that count frames around a tap have to allow for them.
    void Tap(const engine::GameObject& target) {
        Press(target);
        Release(target);
    }
    // Counts the tweens the scene holds. Finished tweens that are kept for replay are still in
    // this count, so it shows whether a control makes new ones on each use.
    std::size_t Tweens() { return scene.Tweens().ActiveCount(); }

    engine::Scene scene;
    engine::GameObject* root = nullptr;
    engine::EventSystem* events = nullptr;
    engine::InputState input;
};

// A window of its own under a full-screen dimmer: the dimmer is what the dialogs switch on and
// off, the window is what grows and shrinks.
engine::GameObject& MakeWindow(CanvasScene& s, engine::GameObject& dimmer) {
    return canvas::Panel(s.scene, dimmer, "Window", Centered({0, 0}, {800, 600}), {1, 1, 1, 1});
}

// ---- The yes/no question ----------------------------------------------------------------------

struct Answers {
    // Answers are kept in order and not merely the last one, so a question answered twice shows up
    // as two entries.
    std::vector<bool> got;
    // The callback holds a pointer to this object, which therefore has to live for as long as a
    // dialog may still answer.
    DialogController::Callback Record() {
        return [this](bool answer) { got.push_back(answer); };
    }
};

// Builds the question the way the screen has it: the controller sits on the dimmer, the animation
// on the window inside it, and the two buttons report to Finish. Tests drive it by tapping the
// buttons or by calling Finish directly.
struct QuestionScene : CanvasScene {
    QuestionScene() {
        auto& dimmer = canvas::Panel(scene, *root, "Dialog", FullScreen(), {0, 0, 0, 0.5f});
        auto& windowObject = MakeWindow(*this, dimmer);
        window = &windowObject.AddComponent<WindowAnimation>();
        message = &canvas::Label(scene, windowObject, "Message", Centered({0, 100}, {700, 200}), "", 40,
                                 engine::TextAnchor::MiddleCenter);
        yes = &canvas::Button(scene, windowObject, "Yes", Centered({-200, -200}, {300, 120}), "", {});
        no = &canvas::Button(scene, windowObject, "No", Centered({200, -200}, {300, 120}), "", {});
        dialog = &dimmer.AddComponent<DialogController>();
        dialog->yes = &yes->Object();
        dialog->no = &no->Object();
        dialog->message = message;
        dialog->window = window;
        // What the scene binds.
        yes->onClick.Subscribe([this] { dialog->Finish(true); });
        no->onClick.Subscribe([this] { dialog->Finish(false); });
        // The dialog begins switched off, so that a test sees Show switch it on.
        dimmer.SetActive(false);
        Frames(1);
    }
    const std::string& Caption(engine::Button* b) { return b->Object().GetComponentInChildren<engine::Text>()->text; }
    bool DialogActive() { return dialog->Object().ActiveSelf(); }
    // Until the dialog has shrunk and switched itself off.
    void AwaitClosed() { Frames(FramesFor(window->hideDuration) + 1); }

    DialogController* dialog = nullptr;
    WindowAnimation* window = nullptr;
    engine::Text* message = nullptr;
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
};

// The second question differs from the first in its words, captions and type, so any part of it
// that got through would be seen.
TEST(DialogControllerTest, ASecondQuestionWhileOneIsOpenIsDroppedAndItsCallbackNeverRuns) {
    QuestionScene s;
    Answers first, second;
    s.dialog->Show("Quit the game?", DialogType::YesNo, first.Record(), std::string("Quit"), std::string("Stay"));
    s.Frames(FramesFor(s.window->showDuration));
    // Had this question been taken, its Ok type would have hidden the No button and its captions
    // would have replaced Quit and Stay.
    s.dialog->Show("Deal again?", DialogType::Ok, second.Record(), std::string("Deal"), std::string("Never"));

    // The open question keeps its words and both of its buttons.
    EXPECT_EQ(s.message->text, "Quit the game?");
    EXPECT_EQ(s.Caption(s.yes), "Quit");
    EXPECT_EQ(s.Caption(s.no), "Stay");
    EXPECT_TRUE(s.no->Object().ActiveSelf());

    s.Tap(s.no->Object());
    s.AwaitClosed();
    EXPECT_EQ(first.got, std::vector<bool>{false});
    EXPECT_TRUE(second.got.empty());
    EXPECT_FALSE(s.DialogActive());

    // Once it is closed the next question is asked normally.
    Answers third;
    s.dialog->Show("Deal again?", DialogType::YesNo, third.Record());
    EXPECT_TRUE(s.DialogActive());
    EXPECT_EQ(s.message->text, "Deal again?");
    // Two frames into a growth that takes a whole second the window is still small, yet a tap on
    // its button already answers.
    s.Frames(2);
    s.Tap(s.yes->Object());
    EXPECT_EQ(third.got, std::vector<bool>{true});
    EXPECT_TRUE(second.got.empty());
}

// One question gives one answer: the first press settles it, and neither the buttons still on
// screen nor later direct calls may add another.
TEST(DialogControllerTest, PressesWhileTheWindowClosesAndAfterItClosedAnswerNothingMore) {
    QuestionScene s;
    Answers answers;
    s.dialog->Show("Quit the game?", DialogType::YesNo, answers.Record());
    s.Frames(FramesFor(s.window->showDuration));
    ASSERT_TRUE(s.dialog->Ready());

    s.Tap(s.yes->Object());
    EXPECT_FALSE(s.dialog->Ready());
    // The window is still shrinking, its buttons still on screen.
    ASSERT_TRUE(s.DialogActive());
    // These two taps take four frames, and the window needs six to shrink, so all the touches land
    // while the buttons are still there.
    s.Tap(s.yes->Object());
    s.Tap(s.no->Object());
    EXPECT_EQ(answers.got, std::vector<bool>{true});

    s.AwaitClosed();
    EXPECT_FALSE(s.DialogActive());
    // With the dialog off there is no tap to make, so Finish is called directly. The callback of
    // the answered question must not be run again.
    s.dialog->Finish(false);
    s.dialog->Finish(true);
    EXPECT_EQ(answers.got, std::vector<bool>{true});
}

TEST(DialogControllerTest, AQuestionAskedFromTheAnswerStaysOnScreenWithItsOwnAnswer) {
    QuestionScene s;
    Answers second;
    // The new question is asked while Finish is still running the callback of the old one. It is
    // accepted only if the dialog has already let go of the first question by then; otherwise it
    // would be dropped like any second question.
    s.dialog->Show("Quit the game?", DialogType::YesNo, [&](bool) {
        s.dialog->Show("Save first?", DialogType::YesNo, second.Record());
    });
    s.Frames(2);
    s.Tap(s.yes->Object());
    // The first question's hide must not switch off the second one.
    s.AwaitClosed();
    EXPECT_TRUE(s.DialogActive());
    EXPECT_TRUE(s.dialog->Ready());
    EXPECT_EQ(s.message->text, "Save first?");
    s.Frames(FramesFor(s.window->showDuration));
    // The window was being hidden when the second question came, and it still has to grow to its
    // full size.
    EXPECT_EQ(s.window->Object().LocalScale(), (Vec3{1, 1, 1}));
    s.Tap(s.no->Object());
    EXPECT_EQ(second.got, std::vector<bool>{false});
}

// One question and the buttons it should show. An unset caption asks for the default one.
struct ButtonsCase {
    const char* why;
    DialogType type;
    std::optional<std::string> yesStr, noStr;
    std::string yesCaption, noCaption;
    bool noShown;
    // The test library prints a failed case with this, so the report shows the reason and not the
    // raw bytes of the struct.
    friend void PrintTo(const ButtonsCase& c, std::ostream* os) { *os << c.why; }
};

class DialogButtonsTest : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(DialogButtonsTest, CaptionsAndTheNoButtonFollowTheQuestion) {
    const ButtonsCase& c = GetParam();
    QuestionScene s;
    s.Localize();
    // A previous question of the other kind must not leave its buttons behind.
    s.dialog->Show("before", c.type == DialogType::Ok ? DialogType::YesNo : DialogType::Ok, {}, std::string("a"),
                   std::string("b"));
    // The earlier question has no callback, so this answer only closes it and leaves the dialog
    // free for the question under test.
    s.dialog->Finish(true);
    s.AwaitClosed();

    s.dialog->Show("Note this", c.type, {}, c.yesStr, c.noStr);
    EXPECT_EQ(s.Caption(s.yes), c.yesCaption);
    // The caption of the No button is checked even when the button is hidden, since it is written
    // for both types.
    EXPECT_EQ(s.Caption(s.no), c.noCaption);
    EXPECT_TRUE(s.yes->Object().ActiveSelf());
    EXPECT_EQ(s.no->Object().ActiveSelf(), c.noShown);
    EXPECT_TRUE(s.DialogActive());
    EXPECT_TRUE(s.dialog->Ready());
}

// Fine and Shut are the test texts for the keys ok and close, which shows that the default
// captions are looked up. Captions the caller gives appear as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogButtonsTest,
    ::testing::Values(ButtonsCase{"yes/no with the default captions", DialogType::YesNo, {}, {}, "Fine", "Shut", true},
                      ButtonsCase{"yes/no with its own captions", DialogType::YesNo, "Quit", "Stay", "Quit", "Stay",
                                  true},
                      ButtonsCase{"an empty caption is a caption", DialogType::YesNo, "", {}, "", "Shut", true},
                      ButtonsCase{"ok hides the no button", DialogType::Ok, {}, {}, "Fine", "Shut", false},
                      ButtonsCase{"ok with its own caption", DialogType::Ok, "Got it", {}, "Got it", "Shut", false}),
                         testcase::ReadableName());

// ---- The window animation ---------------------------------------------------------------------

struct WindowScene : CanvasScene {
    // Only the window carries the animation. The dimmer stays on, so these tests see the scale and
    // the callback without a dialog switching anything off.
    WindowScene() {
        auto& dimmer = canvas::Panel(scene, *root, "Dimmer", FullScreen(), {0, 0, 0, 0.5f});
        window = &MakeWindow(*this, dimmer).AddComponent<WindowAnimation>();
    }
    float Scale() { return window->Object().LocalScale().x; }
    // Compares exactly and on all three axes, so it fits the ends of an animation. In between,
    // tests compare the x scale against bounds.
    void ExpectUniform(float scale) {
        EXPECT_EQ(window->Object().LocalScale(), (Vec3{scale, scale, scale}));
    }
    WindowAnimation* window = nullptr;
    int hidden = 0;
};

TEST(WindowAnimationTest, ShowGrowsFromATenthToFullSizeInOneSecondAndHideShrinksBackInATenth) {
    WindowScene s;
    s.window->Show();
    s.ExpectUniform(0.1f);
    // 58 of the 60 frames: close to the end but not there, which catches a growth that is too
    // quick.
    s.Frames(FramesFor(1.0f) - 2);
    EXPECT_GT(s.Scale(), 0.1f);
    EXPECT_LT(s.Scale(), 1.0f);
    // Frame 61 lies past the end, so rounding in the summed frame times cannot leave the scale
    // just short of 1.
    s.Frames(3);
    s.ExpectUniform(1);

    s.window->Hide([&] { ++s.hidden; });
    // Hide starts from full size and moves nothing until the next frame.
    s.ExpectUniform(1);
    // Five of the six frames of the shrink. The callback belongs to its end and must not have run
    // yet.
    s.Frames(FramesFor(0.1f) - 1);
    EXPECT_EQ(s.hidden, 0);
    EXPECT_GT(s.Scale(), 0.1f);
    s.Frames(2);
    EXPECT_EQ(s.hidden, 1);
    s.ExpectUniform(0.1f);
}

TEST(WindowAnimationTest, ShowFollowsTheWindowCurveAndHideTheDefaultEase) {
    WindowScene s;
    // A curve no ease produces: a fifth of the way at half time.
    auto& settings = s.scene.CreateObject("Animation").AddComponent<CardAnimationSettings>();
    settings._WindowCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.2f}, {1.0f, 1.0f}});
    s.window->Show();
    s.Frames(FramesFor(0.5f));
    // From 0.1 to 1 there is 0.9 to go, and the curve has covered a fifth of it: 0.1 + 0.9 * 0.2 =
    // 0.28. A straight line would be at 0.55 by now.
    EXPECT_NEAR(s.Scale(), 0.1f + 0.9f * 0.2f, 0.01f);

    // Lets the growth finish first, so that the shrink is measured on its own.
    s.Frames(FramesFor(0.5f) + 1);
    s.window->Hide({});
    // Three frames are 0.05 s, half of the shrink.
    s.Frames(FramesFor(0.05f));
    const float eased = engine::EvaluateEase(engine::DefaultEase, 0.5f);
    // The shrink covers the same 0.9 downwards, so the eased progress is taken away from 1.
    EXPECT_NEAR(s.Scale(), 1.0f - 0.9f * eased, 0.02f);
}

// The window keeps one tween for showing and one for hiding and restarts them. Tweens made anew on
// each use would pile up in the scene, because finished ones that are kept remain counted.
TEST(WindowAnimationTest, TheTwoTweensAreMadeOnceAndReplayed) {
    WindowScene s;
    s.window->Show();
    const engine::TweenPtr show = s.window->ShowTween();
    s.Frames(FramesFor(1.0f) + 1);
    s.window->Hide({});
    const engine::TweenPtr hide = s.window->HideTween();
    s.Frames(FramesFor(0.1f) + 1);
    ASSERT_TRUE(show && hide);
    // Both animations have run to their end, and both tweens are still held for the next use.
    EXPECT_EQ(s.Tweens(), 2u);

    for (int round = 0; round < 3; ++round) {
        s.window->Show();
        s.ExpectUniform(0.1f);
        s.Frames(FramesFor(1.0f) + 1);
        s.ExpectUniform(1);
        s.window->Hide([&] { ++s.hidden; });
        s.ExpectUniform(1);
        s.Frames(FramesFor(0.1f) + 1);
        s.ExpectUniform(0.1f);
    }
    // Three rounds gave a callback; the hide before the loop had none. Each hide therefore runs
    // its own callback once and does not repeat one from before.
    EXPECT_EQ(s.hidden, 3);
    // The same objects as before the rounds, not equal copies.
    EXPECT_EQ(s.window->ShowTween(), show);
    EXPECT_EQ(s.window->HideTween(), hide);
    EXPECT_EQ(s.Tweens(), 2u);
}

TEST(WindowAnimationTest, HidingMidShowStartsFromFullSizeAndShowingMidHideFinishesTheHideFirst) {
    WindowScene s;
    s.window->Show();
    s.Frames(10);
    ASSERT_LT(s.Scale(), 1.0f);
    // The growth has had 10 of its 60 frames. Hiding does not shrink from there: the window jumps
    // to full size first, so the shrink always has the same length and start.
    s.window->Hide([&] { ++s.hidden; });
    s.ExpectUniform(1);

    s.Frames(2);
    ASSERT_EQ(s.hidden, 0);
    // The hide has had two of its six frames. Showing now completes it on the spot, so whoever
    // waited for the callback is told before the window grows again.
    s.window->Show();
    // The interrupted hide ends, its callback with it, and the show starts over from a tenth.
    EXPECT_EQ(s.hidden, 1);
    s.ExpectUniform(0.1f);
    s.Frames(FramesFor(1.0f) + 1);
    s.ExpectUniform(1);
    // The callback was used up when the hide was cut short; the full growth afterwards does not
    // run it again.
    EXPECT_EQ(s.hidden, 1);
}

TEST(WindowAnimationTest, ALaterHideReplacesTheCallbackOfAnEarlierOne) {
    WindowScene s;
    int earlier = 0, later = 0;
    s.window->Hide([&] { ++earlier; });
    s.Frames(2);
    // The first hide is still running. Unlike a show, which completes the hide it interrupts,
    // another hide drops the waiting callback and puts its own in place.
    s.window->Hide([&] { ++later; });
    s.Frames(FramesFor(0.1f) + 1);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(later, 1);
}

// Without a rectangle the animation does nothing at all: no scale, no tween and no callback. A
// dialog that switches itself off in the callback would thus stay on, so its window needs a
// rectangle.
TEST(WindowAnimationTest, AWindowWithoutARectangleIsLeftAlone) {
    CanvasScene s;
    auto& bare = s.scene.CreateObject("NoRect", s.root);
    auto& window = bare.AddComponent<WindowAnimation>();
    bool hidden = false;
    window.Show();
    window.Hide([&] { hidden = true; });
    s.Frames(FramesFor(1.0f) + 1);
    EXPECT_EQ(bare.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(hidden);
    EXPECT_EQ(s.Tweens(), 0u);
}

// ---- The other windows ------------------------------------------------------------------------

struct LabeledScene : CanvasScene {
    // The texts are put in place first because the title and message given to this dialog are
    // keys. The buttons are bound to Confirm and Cancel just as the scene would bind them.
    LabeledScene() {
        Localize();
        auto& dimmer = canvas::Panel(scene, *root, "LabeledDialog", FullScreen(), {0, 0, 0, 0.5f});
        auto& windowObject = MakeWindow(*this, dimmer);
        dialog = &dimmer.AddComponent<UI_LabeledDialog>();
        dialog->_windowAnimation = &windowObject.AddComponent<WindowAnimation>();
        dialog->_labelText = &canvas::Label(scene, windowObject, "Label", Centered({0, 200}, {700, 100}), "", 48,
                                            engine::TextAnchor::MiddleCenter);
        dialog->_messageText = &canvas::Label(scene, windowObject, "Message", Centered({0, 50}, {700, 150}), "", 40,
                                              engine::TextAnchor::MiddleCenter);
        confirm = &canvas::Button(scene, windowObject, "Confirm", Centered({-200, -200}, {300, 120}), "", {});
        cancel = &canvas::Button(scene, windowObject, "Cancel", Centered({200, -200}, {300, 120}), "", {});
        dialog->_confirmButtonText = confirm->Object().GetComponentInChildren<engine::Text>();
        dialog->_cancelButtonText = cancel->Object().GetComponentInChildren<engine::Text>();
        confirm->onClick.Subscribe([this] { dialog->Confirm(); });
        cancel->onClick.Subscribe([this] { dialog->Cancel(); });
        dimmer.SetActive(false);
        Frames(1);
    }
    UI_LabeledDialog* dialog = nullptr;
    engine::Button* confirm = nullptr;
    engine::Button* cancel = nullptr;
};

TEST(LabeledDialogTest, EveryTextIsLookedUpAndTheButtonsDefaultToOkAndCancel) {
    LabeledScene s;
    s.dialog->Show({}, "title", "body");
    EXPECT_TRUE(s.dialog->Object().ActiveSelf());
    EXPECT_EQ(s.dialog->_labelText->text, "Restart?");
    EXPECT_EQ(s.dialog->_messageText->text, "Lose this game?");
    // No button keys were given, so ok and cancel are looked up, which the test table turns into
    // Fine and Abort.
    EXPECT_EQ(s.dialog->_confirmButtonText->text, "Fine");
    EXPECT_EQ(s.dialog->_cancelButtonText->text, "Abort");

    // The first showing is closed and given seven frames to shrink away, so that the second one
    // starts from a closed dialog.
    s.dialog->Cancel();
    s.Frames(FramesFor(0.1f) + 1);
    // Keys given for the buttons replace the defaults and are looked up too: yes becomes Go on and
    // nope becomes Stay.
    s.dialog->Show({}, "title", "body", std::string("yes"), std::string("nope"));
    EXPECT_EQ(s.dialog->_confirmButtonText->text, "Go on");
    EXPECT_EQ(s.dialog->_cancelButtonText->text, "Stay");
}

TEST(LabeledDialogTest, TheAnswerArrivesOnceAndTheDialogSwitchesOffWhenItHasShrunk) {
    LabeledScene s;
    Answers answers;
    s.dialog->Show(answers.Record(), "title", "body");
    s.Frames(FramesFor(1.0f));
    s.Tap(s.confirm->Object());
    // The dialog is still on screen but already answered, so the other button adds nothing.
    s.Tap(s.cancel->Object());
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    s.Frames(FramesFor(0.1f) + 1);
    // Switched off by the end of the shrink, not by the tap.
    EXPECT_FALSE(s.dialog->Object().ActiveSelf());
}

TEST(BooleanDialogTest, EachButtonAnswersItsFlagOnceThenTheWindowCloses) {
    // A new scene for each answer, so that the second round does not lean on what the first left
    // behind.
    for (const bool accept : {true, false}) {
        CanvasScene s;
        auto& dimmer = canvas::Panel(s.scene, *s.root, "Question", FullScreen(), {0, 0, 0, 0.5f});
        auto& dialog = dimmer.AddComponent<BooleanDialog>();
        dialog._animation = &MakeWindow(s, dimmer).AddComponent<WindowAnimation>();
        dimmer.SetActive(false);

        Answers answers;
        dialog.Show(answers.Record());
        EXPECT_TRUE(dimmer.ActiveSelf());
        s.Frames(FramesFor(1.0f));
        accept ? dialog.OnAccept() : dialog.OnDecline();
        // The same button again before any frame has passed: the answer must already be used up at
        // the first call and not only when the window has gone.
        accept ? dialog.OnAccept() : dialog.OnDecline();
        EXPECT_EQ(answers.got, std::vector<bool>{accept}) << "accept " << accept;
        s.Frames(FramesFor(0.1f) + 1);
        EXPECT_FALSE(dimmer.ActiveSelf());

        // Shown without a callback: the answer only closes it.
        dialog.Show({});
        s.Frames(2);
        dialog.OnAccept();
        s.Frames(FramesFor(0.1f) + 1);
        EXPECT_FALSE(dimmer.ActiveSelf());
        // The count is still one, so the showing without a callback did not reach the callback of
        // the showing before it.
        EXPECT_EQ(answers.got.size(), 1u);
    }
}

TEST(AddPanelControllerTest, ShowHideAndChangeStateToggleItAndATapOnThePanelClosesIt) {
    CanvasScene s;
    auto& panelObject = canvas::Panel(s.scene, *s.root, "AddPanel", FullScreen(), {0, 0, 0, 0.5f});
    auto& panel = panelObject.AddComponent<AddPanelController>();
    // Here the animation sits on the panel itself, so the object that grows is also the one that
    // is switched on and off.
    panel.window = &panelObject.AddComponent<WindowAnimation>();
    panelObject.SetActive(false);

    panel.ChangeState();
    EXPECT_TRUE(panel.Shown());
    EXPECT_TRUE(panelObject.ActiveSelf());
    // A second Show does not replay the growth.
    s.Frames(FramesFor(0.5f));
    const float grown = panelObject.LocalScale().x;
    panel.Show();
    // No frame passes between the two readings, so the scale is exactly the same unless Show
    // restarted the growth, which would put it back to a tenth.
    EXPECT_EQ(panelObject.LocalScale().x, grown);

    s.Frames(FramesFor(0.5f) + 1);
    s.Tap(panelObject);
    EXPECT_FALSE(panel.Shown());
    s.Frames(FramesFor(0.1f));
    EXPECT_FALSE(panelObject.ActiveSelf());

    panel.ChangeState();
    s.Frames(2);
    // Only two frames into the growth: the state has already turned to shown, so this call closes
    // the panel without waiting for it to open fully.
    panel.ChangeState();
    EXPECT_FALSE(panel.Shown());
    s.Frames(FramesFor(0.1f) + 1);
    EXPECT_FALSE(panelObject.ActiveSelf());
}

// ---- The on/off switch ------------------------------------------------------------------------

struct SwitchScene : CanvasScene {
    // Wires the switch as the screen does: a click on the button changes the state, and each
    // announced state is recorded. The two sprites are members with initializers, which run before
    // this body, so they are ready to be assigned here although they are declared further down.
    SwitchScene() {
        Localize();
        button = &canvas::Button(scene, *root, "TimerSwitch", Centered({0, 0}, {300, 120}), "", {});
        toggle = &button->Object().AddComponent<ButtonSwitch>();
        toggle->onImage = on;
        toggle->offImage = off;
        toggle->label = button->Object().GetComponentInChildren<engine::Text>();
        button->onClick.Subscribe([this] { toggle->ChangeState(); });
        toggle->StateChanged.Subscribe([this](bool state) { announced.push_back(state); });
        image = button->Object().GetComponent<engine::Image>();
        Frames(1);
    }
    engine::Sprite on = SmallSprite("on");
    engine::Sprite off = SmallSprite("off");
    engine::Button* button = nullptr;
    ButtonSwitch* toggle = nullptr;
    engine::Image* image = nullptr;
    std::vector<bool> announced;
};

// The switch starts off, so the first tap turns it on and the second turns it off again.
TEST(ButtonSwitchTest, ATapFlipsTheStateItsPictureAndCaptionAndAnnouncesIt) {
    SwitchScene s;
    s.Tap(s.button->Object());
    EXPECT_TRUE(s.toggle->State());
    EXPECT_EQ(s.image->sprite, s.on);
    EXPECT_EQ(s.toggle->label->text, "Lit");
    s.Tap(s.button->Object());
    EXPECT_FALSE(s.toggle->State());
    EXPECT_EQ(s.image->sprite, s.off);
    EXPECT_EQ(s.toggle->label->text, "Dark");
    // Each tap announced the state it led to, once.
    EXPECT_EQ(s.announced, (std::vector<bool>{true, false}));
}

// Setting the state from code is silent. A listener hears a change made by the player and is not
// called back for a value it has just set itself.
TEST(ButtonSwitchTest, SettingTheStateShowsItWithoutAnnouncingIt) {
    SwitchScene s;
    s.toggle->SetState(true);
    EXPECT_TRUE(s.toggle->State());
    EXPECT_EQ(s.image->sprite, s.on);
    EXPECT_EQ(s.toggle->label->text, "Lit");
    // Without a caption the picture still follows.
    s.toggle->label = nullptr;
    s.toggle->SetState(false);
    EXPECT_EQ(s.image->sprite, s.off);
    EXPECT_TRUE(s.announced.empty());
}

TEST(ButtonSwitchTest, AnInactiveSwitchShowsAtHalfOpacityIgnoresTapsAndKeepsItsState) {
    SwitchScene s;
    s.toggle->SetState(true);
    s.toggle->SetActive(false);
    EXPECT_FALSE(s.toggle->Active());
    EXPECT_EQ(s.image->color, (engine::Color{1, 1, 1, 0.5f}));
    // The button under the switch is locked along with it, so a tap raises no click at all.
    EXPECT_FALSE(s.button->interactable);

    s.Tap(s.button->Object());
    // Skips the button and asks the switch itself, which has to refuse on its own.
    s.toggle->ChangeState();  // even when asked directly
    EXPECT_TRUE(s.toggle->State());
    EXPECT_EQ(s.image->sprite, s.on);
    EXPECT_EQ(s.toggle->label->text, "Lit");
    EXPECT_TRUE(s.announced.empty());

    s.toggle->SetActive(true);
    EXPECT_EQ(s.image->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(s.button->interactable);
    s.Tap(s.button->Object());
    EXPECT_FALSE(s.toggle->State());
    // The only entry comes from the tap after the switch was active again. It is false because the
    // state stayed on the whole time.
    EXPECT_EQ(s.announced, std::vector<bool>{false});
}

// ---- The pressed button -----------------------------------------------------------------------

struct PressCase {
    // Each row sets the button's own flag and that of the group around it, and presses is the
    // number of presses one tap should report.
    const char* why;
    bool interactable;
    bool groupInteractable;
    int presses;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.why; }
};

class CustomButtonPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(CustomButtonPressTest, OnPressIsRaisedWhenThePointerGoesDownOnAnInteractableButton) {
    const PressCase& c = GetParam();
    CanvasScene s;
    auto& group = s.scene.CreateObject("Panel", s.root);
    // The group fills the canvas, and the button is placed in its middle.
    group.AddComponent<engine::RectTransform>().Stretch();
    group.AddComponent<engine::CanvasGroup>().interactable = c.groupInteractable;
    auto& object = canvas::Panel(s.scene, group, "Hint", Centered({0, 0}, {200, 200}), {1, 1, 1, 1});
    auto& button = object.AddComponent<CustomButton>();
    button.interactable = c.interactable;
    button.scaleOnClick = true;
    int presses = 0, clicks = 0;
    button.OnPress.Subscribe([&] { ++presses; });
    button.onClick.Subscribe([&] { ++clicks; });

    s.Press(object);
    EXPECT_EQ(presses, c.presses);
    // The press is reported when the finger goes down, while the click waits for the release.
    EXPECT_EQ(clicks, 0);
    s.Release(object);
    EXPECT_EQ(presses, c.presses);
    // A button that took the press also gets the click, and one that refused it gets neither.
    EXPECT_EQ(clicks, c.presses);
    // A button that took no press does not grow.
    if (c.presses == 0) {
        // The tween is made by the first press that counts, so a button that took none has left
        // nothing in the scene.
        EXPECT_EQ(s.Tweens(), 0u);
        EXPECT_EQ(object.LocalScale(), (Vec3{1, 1, 1}));
    }
}

// Both flags have to be on. The third row has a button that is free itself and is still locked by
// its group.
INSTANTIATE_TEST_SUITE_P(Cases, CustomButtonPressTest,
                         ::testing::Values(PressCase{"interactable", true, true, 1},
                                           PressCase{"not interactable", false, true, 0},
                                           PressCase{"inside a locked group", true, false, 0}),
                         testcase::ReadableName());

TEST(CustomButtonTest, AHeldButtonGrowsAndShrinksBackOnReleaseWithOneTweenKeptForEveryPress) {
    CanvasScene s;
    auto& object = canvas::Panel(s.scene, *s.root, "Undo", Centered({0, 0}, {200, 200}), {1, 1, 1, 1});
    auto& button = object.AddComponent<CustomButton>();
    button.scaleOnClick = true;

    for (int round = 0; round < 3; ++round) {
        s.Press(object);
        s.Frames(FramesFor(0.1f));
        // The grown scale has a z of 0 and not 1, and the exact comparison holds the button to it.
        // The release brings z back to 1 along with the other two.
        EXPECT_EQ(object.LocalScale(), (Vec3{1.2f, 1.2f, 0})) << "round " << round;
        s.Release(object);
        s.Frames(FramesFor(0.1f));
        EXPECT_EQ(object.LocalScale(), (Vec3{1, 1, 1})) << "round " << round;
        // The press and the release share one tween, and the later rounds use it again.
        EXPECT_EQ(s.Tweens(), 1u);
    }

    // Let go before it has fully grown: it reaches full size at once and shrinks from there.
    button.OnPointerDown({});
    // Two of the six frames, so the button is still on its way up. The pointer handlers are called
    // directly here so that the test decides on which frame the release falls.
    s.Frames(2);
    ASSERT_LT(object.LocalScale().x, 1.2f);
    button.OnPointerUp({});
    // No frame has passed since the release, so the jump to full size is made by the release
    // itself.
    EXPECT_EQ(object.LocalScale(), (Vec3{1.2f, 1.2f, 0}));
    s.Frames(FramesFor(0.1f) + 1);
    EXPECT_EQ(object.LocalScale(), (Vec3{1, 1, 1}));
}

// Growing is off unless it is asked for: this button leaves scaleOnClick as it is and must still
// report its press.
TEST(CustomButtonTest, WithoutScaleOnClickThePressIsReportedAndNothingGrows) {
    CanvasScene s;
    auto& object = canvas::Panel(s.scene, *s.root, "Undo", Centered({0, 0}, {200, 200}), {1, 1, 1, 1});
    auto& button = object.AddComponent<CustomButton>();
    int presses = 0;
    button.OnPress.Subscribe([&] { ++presses; });
    s.Tap(object);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(s.Tweens(), 0u);
    EXPECT_EQ(object.LocalScale(), (Vec3{1, 1, 1}));
}

// ---- The sliding panel ------------------------------------------------------------------------

struct SlideScene : CanvasScene {
    // The panel is built at its shown place and its state is set to match, so a scene starts with
    // nothing to animate. Half a second of sliding is 30 frames.
    SlideScene() {
        auto& object = canvas::Panel(scene, *root, "BottomPanel", Centered(shown, {1080, 200}), {1, 1, 1, 1});
        panel = &object.AddComponent<MovingElement>();
        panel->shownPos = shown;
        panel->hidenPos = hidden;
        panel->AnimationTime = 0.5f;
        panel->state = true;
        rect = object.GetComponent<engine::RectTransform>();
        Frames(1);
    }
    bool Active() { return panel->Object().ActiveSelf(); }
    // The hidden place is 240 below the shown one, more than the panel's height of 200.
    const Vec2 shown{0, -860};
    const Vec2 hidden{0, -1100};
    MovingElement* panel = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST(MovingElementTest, HidingSlidesAwayAndSwitchesOffOnlyAtTheEnd) {
    for (const bool disableOnHide : {true, false}) {
        SlideScene s;
        s.panel->DisableOnHide = disableOnHide;
        s.panel->SetShown(false);
        EXPECT_FALSE(s.panel->Shown());
        // After 28 of 30 frames the panel is still on its way, between -860 and -1100, and must
        // still be on: switching it off any earlier would cut the slide short.
        s.Frames(FramesFor(0.5f) - 2);
        EXPECT_TRUE(s.Active());
        EXPECT_LT(s.rect->anchoredPosition->y, s.shown.y);
        EXPECT_GT(s.rect->anchoredPosition->y, s.hidden.y);
        s.Frames(3);
        EXPECT_EQ(s.rect->anchoredPosition, s.hidden);
        // Both rounds end in the same place. The flag decides only whether the object is switched
        // off there.
        EXPECT_EQ(s.Active(), !disableOnHide) << "DisableOnHide " << disableOnHide;
    }
}

TEST(MovingElementTest, ShowingSwitchesOnAtOnceAndSlidesBackIn) {
    SlideScene s;
    s.panel->SetShown(false);
    s.Frames(FramesFor(0.5f) + 1);
    // The flag was not touched here, so this also shows that a panel switches off by default.
    ASSERT_FALSE(s.Active());

    s.panel->Switch();
    EXPECT_TRUE(s.panel->Shown());
    EXPECT_TRUE(s.Active());
    // The object is switched on at its hidden place and does not move before the next frame, so it
    // cannot flash up at its shown place first.
    EXPECT_EQ(s.rect->anchoredPosition, s.hidden);
    s.Frames(FramesFor(0.5f) + 1);
    EXPECT_EQ(s.rect->anchoredPosition, s.shown);
    EXPECT_TRUE(s.Active());
}

TEST(MovingElementTest, ShowingMidHideTurnsBackFromWhereItIsAndStaysOn) {
    SlideScene s;
    s.panel->SetShown(false);
    s.Frames(FramesFor(0.25f));
    const float midway = s.rect->anchoredPosition->y;
    s.panel->SetShown(true);
    // One tween means the slide out was replaced and not left running beside the slide in. Left
    // alone, its end would switch the panel off after it had come back.
    EXPECT_EQ(s.Tweens(), 1u);
    s.Frames(1);
    // One frame later it is above the turning point; starting again from the hidden place would
    // put it well below.
    EXPECT_GT(s.rect->anchoredPosition->y, midway);
    s.Frames(FramesFor(0.5f) + 1);
    EXPECT_EQ(s.rect->anchoredPosition, s.shown);
    EXPECT_TRUE(s.Active());
}

TEST(MovingElementTest, AskingForTheStateItIsInDoesNothing) {
    SlideScene s;
    s.panel->SetShown(true);
    // The panel is already shown, so no slide is started.
    EXPECT_EQ(s.Tweens(), 0u);
    s.Frames(5);
    EXPECT_EQ(s.rect->anchoredPosition, s.shown);
}

// ---- The hourglass ----------------------------------------------------------------------------

TEST(SandwatchControllerTest, TurnsByItsSpeedOncePerFrameWhateverTheFrameTime) {
    engine::Scene scene;
    auto& object = scene.CreateObject("Sandwatch");
    object.SetLocalEulerAngles({0, 0, 10});
    object.AddComponent<SandwatchController>().speed = {0, 0, 1};
    // Three frames of very different length turn it by one degree each, from 10 to 13. The speed
    // is per frame; taken per second, these frames would add only about 0.6.
    for (const float dt : {1.0f / 60, 0.1f, 0.5f}) scene.Step(dt);
    EXPECT_EQ(object.LocalEulerAngles(), (Vec3{0, 0, 13}));
    object.SetActive(false);
    // Switched off, it gets no update and keeps its angle.
    scene.Step(Frame);
    EXPECT_EQ(object.LocalEulerAngles(), (Vec3{0, 0, 13}));
}

// ---- The hint counter -------------------------------------------------------------------------

struct HintScene : CanvasScene {
    // The settings are in place before the button is made, because whether its counter shows
    // depends on them.
    explicit HintScene(bool counters) {
        auto& settings = scene.CreateObject("Settings").AddComponent<GameSettings>();
        GameConfig config;
        config.CountersEnabled = counters;
        settings.SetConfig(config);
        // The store is shared by all tests, so it is reset before the allowance is created and no
        // count from an earlier test is carried over.
        engine::KeyValueStore::SetInstance(nullptr);
        counter = &scene.CreateObject("Allowance").AddComponent<HintCountForAds>();
        auto& object = canvas::Panel(scene, *root, "Hint", Centered({0, 0}, {200, 200}), {1, 1, 1, 1});
        auto& badge = canvas::Panel(scene, object, "Counter", Centered({60, 60}, {60, 60}), {1, 0, 0, 1});
        hint = &object.AddComponent<UI_HintButton>();
        hint->_hintCounter = counter;
        hint->_hintCounterObject = &badge;
        hint->_remainingHintsText = &canvas::Label(scene, badge, "Count", Centered({0, 0}, {60, 60}), "", 30,
                                                   engine::TextAnchor::MiddleCenter);
        hint->_hintImage = object.GetComponent<engine::Image>();
        hint->_hintNormal = normal;
        hint->_hintAd = advert;
    }
    engine::Sprite normal = SmallSprite("hint");
    engine::Sprite advert = SmallSprite("hintAd");
    UI_HintButton* hint = nullptr;
    HintCountForAds* counter = nullptr;
};

// A number of hints left and whether the advert picture goes with it.
struct HintCase {
    int count;
    bool advert;
    friend void PrintTo(const HintCase& c, std::ostream* os) {
        *os << c.count << (c.advert ? " hints: advert" : " hints: normal");
    }
};

class HintDisplayTest : public ::testing::TestWithParam<HintCase> {};

// The display is given its count directly, so this checks the drawing alone, apart from how
// changes reach the button.
TEST_P(HintDisplayTest, TheCountIsWrittenAndOnlyNoneLeftShowsTheAdvertPicture) {
    const HintCase& c = GetParam();
    HintScene s(true);
    s.Frames(1);
    // Start from the other picture, so that a display left unchanged is caught.
    s.hint->_hintImage->sprite = c.advert ? s.normal : s.advert;
    s.hint->UpdateHintDisplay(c.count);
    EXPECT_EQ(s.hint->_remainingHintsText->text, std::to_string(c.count));
    EXPECT_EQ(s.hint->_hintImage->sprite, c.advert ? s.advert : s.normal);
}

// Zero and one stand on either side of the switch between the two pictures.
INSTANTIATE_TEST_SUITE_P(Counts, HintDisplayTest,
                         ::testing::Values(HintCase{0, true}, HintCase{1, false}, HintCase{7, false},
                                           HintCase{20, false}),
                         testcase::ReadableName());

TEST(UI_HintButtonTest, WithCountersOnItShowsTheAllowanceAndFollowsItsChangesWhileOnScreen) {
    HintScene s(true);
    s.Frames(1);
    EXPECT_TRUE(s.hint->_hintCounterObject->ActiveSelf());
    // Nothing is stored yet, so this is the allowance a new player begins with.
    EXPECT_EQ(s.hint->_remainingHintsText->text, "20");

    s.counter->SetHintsRemaining(0);
    // No frame has passed since the change, so the text was written by the announcement itself and
    // not by an update.
    EXPECT_EQ(s.hint->_remainingHintsText->text, "0");
    EXPECT_EQ(s.hint->_hintImage->sprite, s.advert);

    // Off screen it stops listening; back on screen it shows the allowance as it is now.
    s.hint->Object().SetActive(false);
    s.counter->SetHintsRemaining(3);
    // The old text proves that the button stopped listening: the allowance is 3 by now.
    EXPECT_EQ(s.hint->_remainingHintsText->text, "0");
    s.hint->Object().SetActive(true);
    EXPECT_EQ(s.hint->_remainingHintsText->text, "3");
    // It listens again after being switched on, and a count above zero brings the normal picture
    // back.
    s.counter->SetHintsRemaining(4);
    EXPECT_EQ(s.hint->_remainingHintsText->text, "4");
    EXPECT_EQ(s.hint->_hintImage->sprite, s.normal);
}

TEST(UI_HintButtonTest, WithCountersOffTheCounterIsHiddenAndChangesAreIgnored) {
    HintScene s(false);
    s.Frames(1);
    EXPECT_FALSE(s.hint->_hintCounterObject->ActiveSelf());
    s.counter->SetHintsRemaining(0);
    // The text is still as it was built: the button wrote neither the first count nor the change.
    EXPECT_EQ(s.hint->_remainingHintsText->text, "");
    EXPECT_TRUE(s.hint->_hintImage->sprite->IsEmpty());
}

TEST(UI_HintButtonTest, AButtonThatIsGoneNoLongerListens) {
    HintScene s(true);
    s.Frames(1);
    ASSERT_TRUE(s.counter->OnRemainingHintCountChange.HasSubscribers());
    s.scene.Destroy(s.hint->Object());
    s.Frames(1);
    // A listener left behind would be called with its button already destroyed at the next change
    // of the count.
    EXPECT_FALSE(s.counter->OnRemainingHintCountChange.HasSubscribers());
}

// ---- Controls that need the table -------------------------------------------------------------

struct DialogsOnTable : TableFixture {
    // Made on first use and then shared, so tests that need no canvas of their own get none and
    // controls built in one test stand on the same one.
    engine::GameObject& CanvasRoot() {
        if (!_canvas) {
            _canvas = &scene.CreateObject("DialogCanvas");
            _canvas->AddComponent<engine::Canvas>();
        }
        return *_canvas;
    }

    // Builds the end-of-game window over the running table, switched off as on the screen. Call it
    // after StartGame; the two buttons differ only in the flag they pass: false plays the same
    // deal again, true asks for a new one.
    FinishWindowController& FinishWindow() {
        auto& root = CanvasRoot();
        auto& dimmer = canvas::Panel(scene, root, "FinishWindow", FullScreen(), {0, 0, 0, 0.5f});
        auto& windowObject = canvas::Panel(scene, dimmer, "Window", Centered({0, 0}, {800, 900}), {1, 1, 1, 1});
        auto& finish = dimmer.AddComponent<FinishWindowController>();
        finish.window = &windowObject.AddComponent<WindowAnimation>();
        finish.msg = &canvas::Label(scene, windowObject, "Msg", Centered({0, 300}, {700, 100}), "", 48,
                                    engine::TextAnchor::MiddleCenter);
        finish.restart = &canvas::Button(scene, windowObject, "Restart", Centered({-200, -300}, {300, 120}), "", {});
        finish.newGame = &canvas::Button(scene, windowObject, "NewGame", Centered({200, -300}, {300, 120}), "", {});
        finish.restart->onClick.Subscribe([&finish] { finish.NewGame(false); });
        finish.newGame->onClick.Subscribe([&finish] { finish.NewGame(true); });
        dimmer.SetActive(false);
        return finish;
    }

    // Needs a started game, because the button is tied to the controller's new-game event. Tests
    // step one frame after building it before they look at what it shows.
    UI_UndoButton& UndoButton() {
        auto& object = canvas::Panel(scene, CanvasRoot(), "Undo", Centered({0, 0}, {200, 200}), {1, 1, 1, 1});
        auto& counter = canvas::Panel(scene, object, "Counter", Centered({60, 60}, {60, 60}), {1, 0, 0, 1});
        auto& undo = object.AddComponent<UI_UndoButton>();
        undo._undoCounterObject = &counter;
        undo._remainingUndosText = &canvas::Label(scene, counter, "Count", Centered({0, 0}, {60, 60}), "", 30,
                                                  engine::TextAnchor::MiddleCenter);
        undo._undoImage = object.GetComponent<engine::Image>();
        undo._undoNormal = normal;
        undo._undoAd = advert;
        // A pointer to the event itself, so the controller that owns it has to outlive the button.
        undo.onNewGame = &Controller().OnNewGame;
        return undo;
    }

    engine::Sprite normal = SmallSprite("undo");
    engine::Sprite advert = SmallSprite("undoAd");

private:
    engine::GameObject* _canvas = nullptr;
};

// The parameter is the flag of the button pressed: true for a new deal, false for a replay. The
// table fixture is already a test class, so only the parameter part is added to it.
class FinishWindowButtonsTest : public DialogsOnTable, public ::testing::WithParamInterface<bool> {};

TEST_P(FinishWindowButtonsTest, TheWindowPausesAndHidesTheTableAndItsButtonDealsOnce) {
    const bool newShuffle = GetParam();
    StartGame();
    auto& finish = FinishWindow();
    finish.Show(true);
    EXPECT_TRUE(Controller().IsGamePaused);
    EXPECT_FALSE(Controller().isObjectsVisible);
    EXPECT_TRUE(finish.Object().ActiveSelf());
    // Still a tenth of its size, as no frame has passed: the table is paused and hidden at once
    // and not when the window has grown.
    EXPECT_EQ(finish.window->Object().LocalScale(), (Vec3{0.1f, 0.1f, 0.1f}));
    Frames(FramesFor(1.0f) + 1);
    EXPECT_EQ(finish.window->Object().LocalScale(), (Vec3{1, 1, 1}));

    int newGames = 0;
    // Subscribed after the first deal, so only games started from the window are counted.
    Controller().OnNewGame.Subscribe([&] { ++newGames; });
    const int gamesBefore = PlayerController::TotalGames();
    engine::Button* pressed = newShuffle ? finish.newGame : finish.restart;
    engine::Button* other = newShuffle ? finish.restart : finish.newGame;
    pressed->onClick.Raise();
    // Still shrinking: a second press, or the other button, deals nothing more.
    pressed->onClick.Raise();
    other->onClick.Raise();
    EXPECT_EQ(newGames, 1);
    // The player's total is checked as well as the event, because a second press might count a
    // game without announcing it. A replay counts as a game too.
    EXPECT_EQ(PlayerController::TotalGames(), gamesBefore + 1);
    EXPECT_EQ(PlayerController::IsReplay, newShuffle ? 0 : 1);
    // The table is resumed and visible straight after the press, while the window is still
    // shrinking over it.
    EXPECT_FALSE(Controller().IsGamePaused);
    EXPECT_TRUE(Controller().isObjectsVisible);

    Frames(FramesFor(0.1f) + 1);
    EXPECT_FALSE(finish.Object().ActiveSelf());
    EXPECT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    // The window has closed and the deal has run to its end, and still no second game has been
    // started by either.
    EXPECT_EQ(newGames, 1);
}

// Names the two runs by what they do, since a plain bool would leave them as numbers in the
// report.
INSTANTIATE_TEST_SUITE_P(ReplayAndNewDeal, FinishWindowButtonsTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "NewDeal" : "Replay"); });

TEST_F(DialogsOnTable, ClosingTheFinishWindowResumesAndShowsTheTableWithoutANewGame) {
    StartGame();
    auto& finish = FinishWindow();
    finish.Show(false);
    Frames(10);
    int newGames = 0;
    Controller().OnNewGame.Subscribe([&] { ++newGames; });
    finish.Close();
    // Closing gives the table back at once; the window itself goes off only when it has shrunk.
    EXPECT_FALSE(Controller().IsGamePaused);
    EXPECT_TRUE(Controller().isObjectsVisible);
    EXPECT_TRUE(finish.Object().ActiveSelf());
    Frames(FramesFor(0.1f) + 1);
    EXPECT_FALSE(finish.Object().ActiveSelf());
    // The window is closed, so a late call starts nothing.
    finish.NewGame(true);
    EXPECT_EQ(newGames, 0);
}

TEST_F(DialogsOnTable, TheUndoCounterFollowsTheAllowanceAndEveryNewGame) {
    // The counters are switched on before the start, so that the game is set up with them.
    config.gameConfig.CountersEnabled = true;
    StartGame();
    auto& undo = UndoButton();
    PlayerController::SetUndosRemaining(4);
    Frames(1);
    EXPECT_TRUE(undo._undoCounterObject->ActiveSelf());
    EXPECT_EQ(undo._remainingUndosText->text, "4");
    EXPECT_EQ(undo._undoImage->sprite, normal);

    // None left is the one count that brings the advert picture, and both picture and text follow
    // without a frame in between.
    PlayerController::SetUndosRemaining(0);
    EXPECT_EQ(undo._remainingUndosText->text, "0");
    EXPECT_EQ(undo._undoImage->sprite, advert);

    // A new game refreshes it even without an announcement of the count.
    engine::KeyValueStore::Instance().SetInt(Constants::Player::UndosRemaining, 5);
    // The 5 was written straight into the store, so the change of the count was not announced. The
    // button can know of it only by reading the allowance again when the new game is raised.
    Controller().NewGame(true, AdsCase::None);
    EXPECT_EQ(undo._remainingUndosText->text, "5");
    EXPECT_EQ(undo._undoImage->sprite, normal);
}

TEST_F(DialogsOnTable, WithCountersOffTheUndoCounterIsHiddenAndListensToNothing) {
    config.gameConfig.CountersEnabled = false;
    StartGame();
    // Makes sure the setting has arrived. Otherwise a hidden counter could have some other cause.
    ASSERT_FALSE(UI_UndoButton::CountersEnabled());
    auto& undo = UndoButton();
    Frames(1);
    EXPECT_FALSE(undo._undoCounterObject->ActiveSelf());
    PlayerController::SetUndosRemaining(0);
    Controller().NewGame(true, AdsCase::None);
    EXPECT_EQ(undo._remainingUndosText->text, "");
    // The button does not even subscribe with the counters off, which is more than ignoring the
    // calls.
    EXPECT_FALSE(PlayerController::OnUndosRemainingChange.HasSubscribers());
}

TEST_F(DialogsOnTable, AnUndoButtonThatIsGoneNoLongerListens) {
    config.gameConfig.CountersEnabled = true;
    StartGame();
    auto& undo = UndoButton();
    Frames(1);
    ASSERT_TRUE(PlayerController::OnUndosRemainingChange.HasSubscribers());
    scene.Destroy(undo.Object());
    Frames(1);
    // This event belongs to the class and not to a scene, so it outlives the table. A listener
    // that stayed on it would be called from later tests with its button gone.
    EXPECT_FALSE(PlayerController::OnUndosRemainingChange.HasSubscribers());
}

}  // namespace
}  // namespace klondike::testing
