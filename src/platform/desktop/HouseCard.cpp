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

RectTransform& Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    auto& r = object.AddComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

Text& AddText(Scene& scene, GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize, bool bold) {
    auto& object = scene.CreateObject(name, &parent);
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& text = object.AddComponent<Text>();
    text.fontSize = fontSize;
    text.bold = bold;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {0.95f, 0.95f, 0.92f, 1};
    text.raycastTarget = false;
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = fontSize / 2;
    return text;
}
}  // namespace

HouseCard::HouseCard(Scene& scene, const std::string& name, int buttonCount) {
    _root = &scene.CreateObject(name);
    auto& canvas = _root->AddComponent<Canvas>();
    canvas.sortingOrder = CardSortingOrder;
    auto& scaler = _root->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;

    // The backdrop takes every pointer: nothing of the game below it can be reached.
    auto& backdrop = scene.CreateObject("Backdrop", _root);
    Place(backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop.AddComponent<Image>().color = {0.08f, 0.09f, 0.16f, 1};

    auto& panel = scene.CreateObject("Panel", &backdrop);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1000});
    panel.AddComponent<Image>().color = {0.18f, 0.22f, 0.38f, 1};
    _title = &AddText(scene, panel, "Title", {0, 360}, {820, 140}, 72, true);
    _body = &AddText(scene, panel, "Body", {0, 80}, {780, 400}, 48, false);
    _status = &AddText(scene, panel, "Status", {0, -190}, {780, 120}, 64, true);

    const float width = 780.0f / static_cast<float>(buttonCount);
    for (int i = 0; i < buttonCount; ++i) {
        auto& button = scene.CreateObject("Button" + std::to_string(i), &panel);
        const float x = -390.0f + width * (static_cast<float>(i) + 0.5f);
        _buttons.push_back(&Place(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -380}, {width - 30, 130}));
        button.AddComponent<Image>().color = {0.96f, 0.93f, 0.82f, 1};
        Text& label = AddText(scene, button, "Label", {0, 0}, {width - 60, 110}, 44, true);
        label.color = {0.13f, 0.18f, 0.14f, 1};
        _labels.push_back(&label);
    }
    _root->SetActive(false);
}

void HouseCard::SetShown(bool shown) { _root->SetActive(shown); }

bool HouseCard::Shown() const { return _root->ActiveSelf(); }

void HouseCard::SetTitle(const std::string& text) { _title->text = text; }

void HouseCard::SetBody(const std::string& text) { _body->text = text; }

void HouseCard::SetStatus(const std::string& text) { _status->text = text; }

void HouseCard::SetButton(int index, const std::string& text) { _labels.at(static_cast<std::size_t>(index))->text = text; }

int HouseCard::ReleasedButton() const {
    if (!Shown()) return -1;
    for (int t = 0; t < Input::TouchCount(); ++t) {
        const Touch& touch = Input::GetTouch(t);
        if (touch.phase != TouchPhase::Ended) continue;
        for (std::size_t i = 0; i < _buttons.size(); ++i)
            if (_buttons[i]->ContainsScreenPoint(touch.position)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
