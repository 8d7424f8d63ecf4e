/*
 * Reports a press at once and grows the button while it is held. One tween serves every press: the
 * first press creates it, later ones rewind it, and release plays it backwards.
 */
#include "ui/CustomButton.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TweenRunner.h"
#include "platform/ui/Graphic.h"

namespace klondike {

// Looks the graphic up once and keeps it; without one the button's own object is scaled.
engine::GameObject& CustomButton::ScaledObject() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<engine::Graphic>();
    return targetGraphic ? targetGraphic->Object() : Object();
}

void CustomButton::OnPointerDown(const engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    if (!IsInteractable()) return;
    OnPress.Raise();
    if (!scaleOnClick) return;
    if (t_scale) {
        t_scale->Rewind();
    } else {
        engine::GameObject* target = &ScaledObject();
        t_scale = GetScene().Tweens().To<engine::Vec3>([target] { return target->LocalScale(); },
                                                        [target](engine::Vec3 s) { target->SetLocalScale(s); },
                                                        engine::Vec3{1.2f, 1.2f, 0}, 0.1f);
        // Kept after it finishes, because release and the next press use it again.
        t_scale->SetAutoKill(false);
    }
    t_scale->PlayForward();
}

void CustomButton::OnPointerUp(const engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    if (!IsInteractable() || !scaleOnClick || !t_scale) return;
    // From full size back down, however far the growth had got.
    t_scale->Complete();
    t_scale->PlayBackwards();
}

void CustomButton::OnDestroy() {
    // Its functions hold a raw pointer to the scaled object.
    if (t_scale) t_scale->Kill();
}

}  // namespace klondike
