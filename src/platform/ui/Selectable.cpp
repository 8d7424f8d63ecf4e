#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Interactable(Object()); }

// Every frame for every control: only a frame in which something it depends on changed tints.
void Selectable::Update() {
    if (!_tinted || !(CurrentTintInputs() == _tintedFor)) ApplyTint();
}

Selectable::TintInputs Selectable::CurrentTintInputs() const {
    return {CurrentLook(), IsFocused(),    ShownChanges::Count(), normalColor,   pressedColor, disabledColor,
            focusedColor,  hoverHighlight, pressedHighlight,      targetGraphic, highlight,    focusRing};
}

void Selectable::OnDisable() {
    // Forgets the press, so a control hidden while held down does not come back looking pressed.
    _pressed = false;
    ApplyTint();
}

void Selectable::OnDestroy() {
    if (_focused == this) _focused = nullptr;
    if (_hovered == this) _hovered = nullptr;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

Selectable::Look Selectable::CurrentLook() const {
    // A switched-off control looks the same as one that is not interactable: neither takes a press.
    if (!IsInteractable() || !Enabled()) return Look::Disabled;
    if (_pressed) return Look::Pressed;
    if (IsHovered()) return Look::Hovered;
    return IsFocused() ? Look::Focused : Look::Normal;
}

void Selectable::ApplyTint() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
    const Look look = CurrentLook();
    const bool usable = look != Look::Disabled;
    // The pieces the control holds grey out with it; they are lit up by the highlight instead.
    TintContent(Object(), usable ? Color{1, 1, 1, 1} : disabledColor);
    if (targetGraphic) {
        switch (look) {
            case Look::Disabled: targetGraphic->stateTint = disabledColor; break;
            case Look::Pressed: targetGraphic->stateTint = pressedColor; break;
            default: targetGraphic->stateTint = IsFocused() ? focusedColor : normalColor; break;
        }
    }
    if (highlight) {
        highlight->color = look == Look::Pressed ? pressedHighlight : look == Look::Hovered ? hoverHighlight : Color{1, 1, 1, 0};
        highlight->stateTint = {1, 1, 1, 1};
    }
    if (focusRing) {
        focusRing->SetEnabled(usable && IsFocused());
        focusRing->stateTint = {1, 1, 1, 1};
    }
    // Taken after the tinting, which counts as a change itself when it changed anything.
    _tintedFor = CurrentTintInputs();
    _tinted = true;
}

void Selectable::TintContent(GameObject& object, Color tint) {
    for (auto& child : object.Children()) {
        // A control inside this one keeps its own looks.
        if (child->GetComponent<Selectable>()) continue;
        for (auto& c : child->Components())
            if (auto* g = c->As<Graphic>(); g && g != highlight && g != focusRing && g != targetGraphic)
                g->stateTint = tint;
        TintContent(*child, tint);
    }
}

}  // namespace engine
