#pragma once
// The base of every control the player presses (button, toggle, ...): the interactable flag,
// the graphic it tints and the tint of each state. A new control derives from it and reacts in
// OnPointerClick (or down/up) after checking IsInteractable().
//
// One control at a time holds the keyboard focus (see KeyboardNavigator): it shows the focused
// tint and its focus ring, Enter or Space submit it, and it may take further keys of its own
// (arrows on a slider). The control under a mouse that is not pressed is the hovered one (the
// event system finds it each frame).
//
// How a control looks in each state: the target graphic takes the tint of the state; the
// optional `highlight`, drawn over the control, takes the colour of hover or press; the optional
// `focusRing` shows while the control holds the focus; and a control that cannot be used is
// greyed out as a whole, its target and every graphic it holds (its picture, caption, badge).
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/input/Pointer.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // the graphic on the same object when not set
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Color focusedColor{1, 0.86f, 0.5f, 1};
    Graphic* highlight = nullptr;
    Graphic* focusRing = nullptr;
    Color hoverHighlight{1, 1, 1, 0.2f};
    Color pressedHighlight{0, 0, 0, 0.22f};

    enum class Look { Normal, Hovered, Pressed, Focused, Disabled };
    // What the control shows now.
    Look CurrentLook() const;

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void Update() override;  // keeps the tint in step with the state
    // Follows input and state alone.
    double NextStepIn() const override { return NothingDue; }
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData&) override {}
    void OnDestroy() override;

    // The keyboard: Enter or Space on the focused control, and the keys it takes itself
    // (true when it used the key, which then goes no further).
    virtual void OnSubmit() {}
    virtual bool OnKey(const std::string& /*key*/) { return false; }

    static Selectable* Focused() { return _focused; }
    // Null takes the focus away from every control.
    static void SetFocused(Selectable* selectable) { _focused = selectable; }
    bool IsFocused() const { return _focused == this; }
    static Selectable* Hovered() { return _hovered; }
    static void SetHovered(Selectable* selectable) { _hovered = selectable; }
    bool IsHovered() const { return _hovered == this; }

protected:
    void ApplyTint();

private:
    void TintContent(GameObject& object, Color tint);

    // What the last tint was worked out from: while none of it changes and nothing shown changed
    // (no graphic added below, no tint set from elsewhere), the next would be the same.
    struct TintInputs {
        Look look = Look::Normal;
        bool focused = false;
        std::uint64_t shownChanges = 0;
        Color normal, pressed, disabled, focusedTint, hover, pressedHighlight;
        const Graphic *target = nullptr, *highlight = nullptr, *focusRing = nullptr;
        bool operator==(const TintInputs&) const = default;
    };
    TintInputs CurrentTintInputs() const;

    bool _pressed = false;
    bool _tinted = false;
    TintInputs _tintedFor;
    static inline Selectable* _focused = nullptr;
    static inline Selectable* _hovered = nullptr;
};

}  // namespace engine
