#pragma once
// The base of every control the player presses (button, toggle, ...): the interactable flag,
// the graphic it tints and the tint of each state. A new control derives from it and reacts in
// OnPointerClick (or down/up) after checking IsInteractable().
#include "platform/Component.h"
#include "platform/Pointer.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // the graphic on the same object when not set
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void Update() override;  // keeps the tint in step with the state
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData&) override {}

protected:
    void ApplyTint();

private:
    bool _pressed = false;
};

}  // namespace engine
