#pragma once
// Routes the pointer to the scene, once a frame: a touch that begins goes to what lies under it
// (see PointerRaycaster) as OnPointerDown; its end goes to the same object as OnPointerUp, and
// OnPointerClick follows when the end is still over that object. One per scene; while it is
// disabled no pointer reaches anything (the game relies on that to lock the table).
#include <vector>

#include "platform/scene/Component.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRaycaster.h"

namespace engine {

class Selectable;

class EventSystem : public Component {
public:
    // Where touches are read from: the app's input unless a test sets its own.
    const InputState* source = nullptr;

    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return NothingDue; }
    void OnDisable() override;

    // The object pressed by `pointerId` and not yet released, or null.
    GameObject* PressedObject(int pointerId) const;
    // The object under a screen point as a press would find it.
    PointerHit Raycast(Vec2 screenPoint);
    // Whether a press in the middle of the control would reach it now: input on, the control
    // shown, enabled and interactable, and nothing drawn over it.
    bool CanPress(const Selectable& control);

private:
    struct Press {
        int pointerId;
        GameObject* target;
    };
    void Begin(const Touch& touch);
    void End(const Touch& touch);
    bool Alive(const GameObject* object) const;
    // The control under a mouse that is not pressed, for its hover look.
    void FindHovered(const InputState& input);

    PointerRaycaster _raycaster;
    std::vector<Press> _presses;
};

}  // namespace engine
