#pragma once
// A button that reports the moment it is pressed, not only the click, and can grow while it is
// held: the hint and undo controls feel quicker when they answer on the press.
#include "platform/scene/Event.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Button.h"

namespace klondike {

class CustomButton : public engine::Button {
public:
    // Raised when the pointer goes down on an interactable button.
    engine::Event<> OnPress;
    bool scaleOnClick = false;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnDestroy() override;

private:
    engine::GameObject& ScaledObject();

    engine::TweenPtr t_scale;
};

}  // namespace klondike
