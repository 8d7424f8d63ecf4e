#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Interactable(Object()); }

void Selectable::Update() { ApplyTint(); }

void Selectable::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnDestroy() {
    if (_focused == this) _focused = nullptr;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
    if (!targetGraphic) return;
    // A switched-off control looks the same as one that is not interactable: neither takes a press.
    if (!IsInteractable() || !Enabled())
        targetGraphic->stateTint = disabledColor;
    else if (_pressed)
        targetGraphic->stateTint = pressedColor;
    else
        targetGraphic->stateTint = IsFocused() ? focusedColor : normalColor;
}

}  // namespace engine
