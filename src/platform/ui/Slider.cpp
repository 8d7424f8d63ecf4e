/*
 * Turns presses, drags and arrow keys into a value from 0 to 1 and moves the fill and handle to
 * match. Pointer and key handlers all end in SetValue, which cleans the number, stores it, places
 * the pieces and only then raises the event. An unchanged value stops there early, so holding a
 * drag still raises nothing.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/Touches.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value, bool notify) {
    // NaN has to go before the clamp, which would let it through; it also differs from itself, so
    // the comparison below would never stop it.
    value = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    if (value == _value) return;
    _value = value;
    Place();
    if (notify) onValueChanged.Raise(_value);
}

float Slider::ValueAt(Vec2 screenPoint) const {
    // The handle runs along its parent: the bar's own rectangle, or an inner one it keeps to.
    const GameObject* area = handleRect ? handleRect->Object().Parent() : nullptr;
    const auto* rect = (area ? area : &Object())->GetComponent<RectTransform>();
    if (!rect) return _value;
    const Rect r = rect->ScreenRect();
    // With a bar starting at x = 200 and 400 wide, a pointer at 300 gives 0.25. Points beyond the
    // ends give values outside 0..1, which SetValue clamps.
    return r.width > 0 ? (screenPoint.x - r.x) / r.width : _value;
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _dragging = true;
    SetValue(ValueAt(e.screenPosition));
}

void Slider::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (_dragging && IsInteractable()) SetValue(ValueAt(e.screenPosition));
    _dragging = false;
}

void Slider::OnDisable() {
    Selectable::OnDisable();
    _dragging = false;
}

void Slider::Update() {
    Selectable::Update();
    if (!_dragging || Input::TouchCount() == 0 || !IsInteractable()) return;
    SetValue(ValueAt(Input::GetTouch(0).position));
}

bool Slider::OnKey(const std::string& key) {
    if (key != "Left" && key != "Right") return false;
    // The key still counts as used, so a greyed-out slider does not pass it on.
    if (!IsInteractable()) return true;
    // Whole steps, so that a few presses land on 0.1 exactly and not a hair beside it.
    const float steps = std::round(_value / step) + (key == "Left" ? -1.0f : 1.0f);
    // From 0.42 with a step of 0.1, Right rounds 4.2 to 4, adds 1 and lands on 0.5; the rounding
    // to thousandths removes the error of the multiplication.
    SetValue(std::round(steps * step * 1000.0f) / 1000.0f);
    return true;
}

void Slider::Place() {
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {_value, 1};
        fillRect->sizeDelta = {0, 0};
        fillRect->anchoredPosition = {0, 0};
    }
    if (handleRect) {
        handleRect->anchorMin = {_value, 0.5f};
        handleRect->anchorMax = {_value, 0.5f};
        handleRect->anchoredPosition = {0, 0};
    }
}

}  // namespace engine
