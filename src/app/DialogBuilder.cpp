/*
 * Builds the table's modal windows and the hourglass as hidden scene objects and stores pointers
 * to them in the UILayout. MakeWindow supplies the common frame; each window's builder then fills
 * the box, connects the buttons to the window's controller and hides the shade as its last step.
 * BuildDialogs runs the builders in drawing order, later windows lying over earlier ones, and
 * returns the answer buttons so that the keyboard can press the same controls as the mouse.
 */
#include "app/DialogBuilder.h"

#include "app/CanvasBuilder.h"
#include "platform/files/ResourceStore.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/ScaleToFit.h"
#include "ui/AddPanelController.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "ui/SandwatchController.h"
#include "ui/UILayout.h"
#include "ui/UI_LabeledDialog.h"
#include "ui/WindowAnimation.h"

namespace klondike {

using canvas::Place;
using engine::TextAnchor;

namespace {
constexpr engine::Color Shade = canvas::ShadeColor;
// The panel pictures keep this many of their pixels around the window's face for its shadow,
// and their rounded corners end this far in from the picture's edge.
constexpr float PanelArtMargin = 16;
// Measured from the picture's edge, shadow included, so 46 - 16 = 30 of the corner lies inside the
// box.
constexpr float PanelArtCorner = 46;
// Kept free between a window and the edges of the screen when the window has to be drawn smaller.
constexpr float ScreenMargin = 16;
}  // namespace

// Nests shade, Fit and Box. The animation goes on the box, so the shade covers the whole screen
// while the box grows; the keyboard scope goes on the shade, so it comes and goes with the window.
// The window is returned still active: the caller fills the box and then hides the shade.
Window MakeWindow(engine::Scene& scene, engine::GameObject& root, const std::string& name, engine::Vec2 size,
                  const std::string& panel) {
    auto& shade = canvas::Panel(scene, root, name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Shade);
    // The window is laid out for a roomy screen; on a smaller one it is drawn smaller as a whole.
    auto& fit = scene.CreateObject("Fit", &shade);
    canvas::Rect(fit, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& box = scene.CreateObject("Box", &fit);
    auto& boxRect = canvas::Rect(box, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    // Fit spans the whole screen and the box keeps its design size, which gives the scaler the two
    // sizes it has to compare.
    auto& scaler = fit.AddComponent<engine::ScaleToFit>();
    scaler.content = &boxRect;
    scaler.margin = {ScreenMargin, ScreenMargin};
    // An opaque face, so the cards do not show through; made first, so it lies under the contents.
    // Its picture is sliced: the rounded corners and the rim keep their size on any window, and
    // the face inside the shadow covers the box exactly.
    auto& face = canvas::Panel(scene, box, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {2 * PanelArtMargin, 2 * PanelArtMargin}},
                               {1, 1, 1, 1});
    // The face is 32 larger than the box both ways: a 900 x 560 box gets a 932 x 592 picture,
    // whose outer 16 on every side are the shadow.
    auto& image = *face.GetComponent<engine::Image>();
    image.sprite = engine::ResourceStore::Instance().LoadSprite(panel, 100);
    image.sliceBorder = PanelArtCorner;
    auto& animation = box.AddComponent<WindowAnimation>();
    auto& scope = shade.AddComponent<engine::NavigationScope>();
    return {&shade, &box, &animation, &scope};
}

namespace {
// The button must have a Text below it, since the result is dereferenced at once.
engine::Text& ButtonText(engine::Button& b) { return *b.Object().GetComponentInChildren<engine::Text>(); }

// Both answers end in DialogController::Finish, true for yes and false for no. The keys press
// these same buttons, so they take the same path as a click.
void BuildQuestion(engine::Scene& scene, engine::GameObject& root, UILayout& layout, WindowButtons& buttons) {
    Window w = MakeWindow(scene, root, "Dialog", {900, 560});
    auto& dialog = w.shade->AddComponent<DialogController>();
    dialog.window = w.animation;
    // In the 900 x 560 box this leaves 820 x 320, centred 50 above the middle: from 170 to 490
    // above the bottom edge. The buttons end at 40 + 130 = 170, so a taller message area would run
    // into them.
    dialog.message = &canvas::Label(scene, *w.box, "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 50}, {-80, -240}}, "",
                                    46, TextAnchor::MiddleCenter);
    auto& yes = canvas::Button(scene, *w.box, "Yes", {{0, 0}, {0, 0}, {0, 0}, {50, 40}, {370, 130}}, "", nullptr);
    auto& no = canvas::Button(scene, *w.box, "No", {{1, 0}, {1, 0}, {1, 0}, {-50, 40}, {370, 130}}, "", nullptr);
    yes.onClick.Subscribe([&dialog] { dialog.Finish(true); });
    no.onClick.Subscribe([&dialog] { dialog.Finish(false); });
    dialog.yes = &yes.Object();
    dialog.no = &no.Object();
    buttons.yes = &yes;
    buttons.no = &no;
    w.shade->SetActive(false);
    layout.dialog = &dialog;
}

// Unlike the plain question, this controller is handed the Text of each button, so it can word the
// captions itself.
void BuildLabeledQuestion(engine::Scene& scene, engine::GameObject& root, UILayout& layout, WindowButtons& buttons) {
    Window w = MakeWindow(scene, root, "LabeledDialog", {900, 620});
    auto& dialog = w.shade->AddComponent<UI_LabeledDialog>();
    dialog._windowAnimation = w.animation;
    dialog._labelText = &canvas::Label(scene, *w.box, "Label", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 90}}, "", 56,
                                       TextAnchor::MiddleCenter, true);
    // In a box 620 high the message runs from 185 to 475 above the bottom, 15 clear of the buttons
    // and 25 below the title.
    dialog._messageText = &canvas::Label(scene, *w.box, "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -330}},
                                         "", 44, TextAnchor::MiddleCenter);
    auto& confirm = canvas::Button(scene, *w.box, "Confirm", {{0, 0}, {0, 0}, {0, 0}, {50, 40}, {370, 130}}, "", nullptr);
    auto& cancel = canvas::Button(scene, *w.box, "Cancel", {{1, 0}, {1, 0}, {1, 0}, {-50, 40}, {370, 130}}, "", nullptr);
    confirm.onClick.Subscribe([&dialog] { dialog.Confirm(); });
    cancel.onClick.Subscribe([&dialog] { dialog.Cancel(); });
    dialog._confirmButtonText = &ButtonText(confirm);
    dialog._cancelButtonText = &ButtonText(cancel);
    buttons.confirm = &confirm;
    buttons.cancel = &cancel;
    w.shade->SetActive(false);
    layout.labeledDialog = &dialog;
}

}  // namespace

// The offset `top` is used as a y position from the box's top edge, so going down takes a negative
// number; the finish window passes -640. The new label comes back through `value`, normally a
// field of the window's controller.
void DealCodeRow(engine::Scene& scene, engine::GameObject& box, float top, engine::Text*& value) {
    canvas::Caption(scene, box, "DealCodeCaption", {{0, 1}, {0, 1}, {0, 0.5f}, {70, top}, {300, 80}}, "dealCodeLabel", "Deal code",
                    44, TextAnchor::MiddleLeft);
    // In the finish window, 940 wide, this label is 940 - 440 = 500 wide and ends 70 from the
    // right edge. It covers 370 to 870, starting exactly where the caption ends.
    value = &canvas::Label(scene, box, "DealCodeValue", {{0, 1}, {1, 1}, {1, 0.5f}, {-70, top}, {-440, 90}}, "", 44,
                           TextAnchor::MiddleRight, true);
    // An Id reads in full size; an encoded shuffle, two lines of 36 characters, shrinks to fit.
    value->resizeTextForBestFit = true;
    value->resizeTextMinSize = 16;
}

namespace {
void BuildFinishWindow(engine::Scene& scene, engine::GameObject& root, UILayout& layout) {
    Window w = MakeWindow(scene, root, "FinishWindow", {940, 1000}, "ui/finishPanel");
    auto& finish = w.shade->AddComponent<FinishWindowController>();
    finish.window = w.animation;
    finish.msg = &canvas::Label(scene, *w.box, "Message", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-60, 200}}, "", 54,
                                TextAnchor::MiddleCenter, true);
    // The value points at the controller's own field, so the loop can store each new label
    // straight in the FinishWindowController.
    struct Row {
        const char* key;
        const char* fallback;
        engine::Text** value;
    };
    const Row rows[] = {{"finishGamesToday", "Games today", &finish.gamesToday},
                        {"finishWinsToday", "Wins today", &finish.winsToday},
                        {"timeLabel", "Time", &finish.time},
                        {"scoreLabel", "Score", &finish.score}};
    for (int i = 0; i < 4; ++i) {
        // The rows are centred at -280, -370, -460 and -550, and the deal code takes the next
        // step, -640. One more row here would land on it, so the code would have to move down too.
        const float y = -280.0f - 90.0f * static_cast<float>(i);
        canvas::Caption(scene, *w.box, std::string(rows[i].key) + "Caption", {{0, 1}, {0, 1}, {0, 0.5f}, {70, y}, {520, 80}},
                        rows[i].key, rows[i].fallback, 44, TextAnchor::MiddleLeft);
        *rows[i].value = &canvas::Label(scene, *w.box, std::string(rows[i].key) + "Value",
                                        {{1, 1}, {1, 1}, {1, 0.5f}, {-70, y}, {260, 80}}, "", 44, TextAnchor::MiddleRight,
                                        true);
    }
    DealCodeRow(scene, *w.box, -640, finish.dealCode);
    // The two answers differ only in the flag: false from Replay, true from New game.
    finish.restart = &canvas::Button(scene, *w.box, "Replay", {{0, 0}, {0, 0}, {0, 0}, {50, 40}, {400, 130}}, "replay",
                                     "Replay", [&finish] { finish.NewGame(false); });
    finish.newGame = &canvas::Button(scene, *w.box, "NewGame", {{1, 0}, {1, 0}, {1, 0}, {-50, 40}, {400, 130}}, "newGame",
                                     "New game", [&finish] { finish.NewGame(true); });
    w.shade->SetActive(false);
    layout.finishWindow = &finish;
}

// It has no shade, and its picture takes no presses, so the hourglass by itself does not block the
// table.
void BuildSandwatch(engine::Scene& scene, engine::GameObject& root, UILayout& layout) {
    // An hourglass that turns while the game is busy: a drawn picture, as no font can be
    // counted on to have the sign.
    auto& glass = scene.CreateObject("Sandwatch", &root);
    canvas::Rect(glass, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    auto& picture = glass.AddComponent<engine::Image>();
    picture.sprite = engine::ResourceStore::Instance().LoadSprite("default/hourglass", 100);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    glass.AddComponent<SandwatchController>().speed = {0, 0, 3};
    glass.SetActive(false);
    layout.sandwatch = &glass;
}
}  // namespace

WindowButtons BuildDialogs(engine::Scene& scene, engine::GameObject& root, UILayout& layout) {
    WindowButtons buttons;
    // The extra panel is a bare shade without a box, so its animation runs on the panel itself.
    auto& panel = canvas::Panel(scene, root, "AddPanel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Shade);
    auto& add = panel.AddComponent<AddPanelController>();
    add.window = &panel.AddComponent<WindowAnimation>();
    panel.SetActive(false);
    layout.addPanel = &add;
    // The order here is the stacking order: the finish window, the titled question over it, the
    // yes/no question on top. GameScene lists the keys' answers to match, so a change here needs
    // one there.
    BuildSandwatch(scene, root, layout);
    BuildFinishWindow(scene, root, layout);
    // Can be read only after BuildFinishWindow, which sets layout.finishWindow.
    buttons.finishNewGame = layout.finishWindow->newGame;
    BuildLabeledQuestion(scene, root, layout, buttons);
    BuildQuestion(scene, root, layout, buttons);
    // The rate prompt's two lists are still empty at this point.
    return buttons;
}

}  // namespace klondike
