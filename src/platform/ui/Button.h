#pragma once
// A pressable control: a click (press and release over it) raises onClick while it is
// interactable.
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override {
        OnSubmit();
    }
    void OnSubmit() override {
        if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
    }
};

}  // namespace engine
