/*
 * Builds a card out of scene objects once, then only changes their texts, sprites and active
 * flags. The constructor lays out a canvas, a shade over the whole screen and a centred panel with
 * its texts and buttons, and leaves the card hidden. Its owner sets the contents, shows it and
 * calls ReleasedButton each frame, which both tints the buttons and reports a release. The card
 * keeps plain pointers to objects the scene created, so it may be used only while those exist.
 */
#include "platform/desktop/HouseCard.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/input/Touches.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {
// Over the game's canvases and their windows, whatever order they use.
constexpr int CardSortingOrder = 30000;
constexpr Vec2 PanelSize{900, 980};
// Hovered and pressed buttons, as the game's own controls show them.
constexpr Color HoverTint{0.9f, 0.9f, 0.9f, 1};
constexpr Color PressTint{0.72f, 0.72f, 0.72f, 1};
constexpr Color PlainTint{1, 1, 1, 1};

// Equal anchors pin the object to a point of its parent and make `size` its real size; anchors
// from 0 to 1 with a zero size stretch it over the whole parent, as the backdrop does.
RectTransform& Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    auto& r = object.AddComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

Text& AddText(Scene& scene, GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize, bool bold,
              Color color) {
    auto& object = scene.CreateObject(name, &parent);
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& text = object.AddComponent<Text>();
    text.fontSize = fontSize;
    text.bold = bold;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = color;
    // A label must not take the pointer from the button face it lies on.
    text.raycastTarget = false;
    text.resizeTextForBestFit = true;
    // A long or translated text may shrink to half its size, so a title of 64 goes down to 32 at
    // the least.
    text.resizeTextMinSize = fontSize / 2;
    return text;
}
}  // namespace

// The style is read only here, so changing it later does not alter a card already built.
HouseCard::HouseCard(Scene& scene, const std::string& name, int buttonCount, const HouseCardStyle& style) {
    _root = &scene.CreateObject(name);
    auto& canvas = _root->AddComponent<Canvas>();
    canvas.sortingOrder = CardSortingOrder;
    auto& scaler = _root->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;

    // The shade takes every pointer: nothing of the game below it can be reached.
    auto& backdrop = scene.CreateObject("Backdrop", _root);
    Place(backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop.AddComponent<Image>().color = style.shade;

    auto& panel = scene.CreateObject("Panel", &backdrop);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, PanelSize);
    auto& face = panel.AddComponent<Image>();
    face.sprite = style.panel;
    _title = &AddText(scene, panel, "Title", {0, 345}, {780, 110}, 64, true, style.text);
    auto& picture = scene.CreateObject("Picture", &panel);
    Place(picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {300, 300});
    _picture = &picture.AddComponent<Image>();
    _picture->preserveAspect = true;
    _picture->raycastTarget = false;
    _body = &AddText(scene, panel, "Body", {0, -105}, {760, 220}, 42, false, style.text);
    // Kept because SetPicture moves and resizes the text each time a picture comes or goes.
    _bodyRect = _body->Object().GetComponent<RectTransform>();
    _status = &AddText(scene, panel, "Status", {0, -265}, {760, 90}, 52, true, style.accent);

    // The buttons share a row 760 wide in equal parts. Two buttons get 380 each, centred at -190
    // and 190, and are drawn 350 wide, which leaves a gap of 30 between them; a single one is
    // centred at 0 and 730 wide.
    const float width = 760.0f / static_cast<float>(buttonCount);
    for (int i = 0; i < buttonCount; ++i) {
        auto& button = scene.CreateObject("Button" + std::to_string(i), &panel);
        const float x = -380.0f + width * (static_cast<float>(i) + 0.5f);
        // The rectangle, the face and the label of a button are added in the same pass, so one
        // index finds all three.
        _buttons.push_back(&Place(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -385}, {width - 30, 130}));
        auto& buttonFace = button.AddComponent<Image>();
        buttonFace.sprite = style.button;
        _faces.push_back(&buttonFace);
        Text& label = AddText(scene, button, "Label", {0, 0}, {width - 70, 110}, 42, true, style.buttonText);
        _labels.push_back(&label);
    }
    // Brings the picture and the text into the layout without a picture, so the card is consistent
    // even if no picture is ever set.
    SetPicture({});
    _root->SetActive(false);
}

void HouseCard::SetShown(bool shown) { _root->SetActive(shown); }

bool HouseCard::Shown() const { return _root->ActiveSelf(); }

void HouseCard::SetTitle(const std::string& text) { _title->text = text; }

void HouseCard::SetBody(const std::string& text) { _body->text = text; }

void HouseCard::SetPicture(const Sprite& picture) {
    const bool has = !picture.IsEmpty();
    _picture->sprite = picture;
    _picture->Object().SetActive(has);
    // Without a picture the text grows into its place.
    _bodyRect->anchoredPosition = has ? Vec2{0, -105} : Vec2{0, 70};
    // The text's height doubles from 220 to 440 and its centre moves up from -105 to 70. Both
    // cases set both values, as the same card is used again with and without a picture.
    _bodyRect->sizeDelta = has ? Vec2{760, 220} : Vec2{760, 440};
}

void HouseCard::SetStatus(const std::string& text) { _status->text = text; }

// An index outside the row, a negative one included, throws from `at` instead of reaching another
// button.
void HouseCard::SetButton(int index, const std::string& text) { _labels.at(static_cast<std::size_t>(index))->text = text; }

void HouseCard::SetButtonShown(int index, bool shown) {
    _buttons.at(static_cast<std::size_t>(index))->Object().SetActive(shown);
}

bool HouseCard::ButtonShown(int index) const {
    return _buttons.at(static_cast<std::size_t>(index))->Object().ActiveSelf();
}

std::string HouseCard::Title() const { return _title->text; }

std::string HouseCard::Status() const { return _status->text; }

std::string HouseCard::ButtonText(int index) const { return _labels.at(static_cast<std::size_t>(index))->text; }

// Call it once a frame: a touch counts as ended only in the frame it ends, and the tints follow
// the pointer only through this call.
int HouseCard::ReleasedButton() {
    if (!Shown()) return -1;
    const Vec2 pointer = Input::PointerPosition();
    const bool held = Input::State().pointerHeld;
    int released = -1;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (!_buttons[i]->Object().ActiveSelf()) continue;
        const bool over = _buttons[i]->ContainsScreenPoint(pointer);
        // The tint follows the pointer, while a release is read from the touches below, each at
        // its own position.
        _faces[i]->stateTint = !over ? PlainTint : held ? PressTint : HoverTint;
        for (int t = 0; t < Input::TouchCount(); ++t) {
            const Touch& touch = Input::GetTouch(t);
            // The search goes on after a match so that the remaining buttons still get their
            // tints; if touches end over two buttons in one frame, the later button is reported.
            if (touch.phase == TouchPhase::Ended && _buttons[i]->ContainsScreenPoint(touch.position))
                released = static_cast<int>(i);
        }
    }
    return released;
}

}  // namespace engine
