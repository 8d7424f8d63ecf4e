/*
 * Slides a panel between two anchored positions. The flag state holds the wanted end, not the
 * place reached, so it changes as soon as a slide begins.
 */
#include "ui/MovingElement.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TweenRunner.h"
#include "platform/ui/RectTransform.h"

namespace klondike {

engine::RectTransform* MovingElement::Rect() const { return Object().GetComponent<engine::RectTransform>(); }

void MovingElement::SetShown(bool value) {
    if (value == state) return;
    state = value;
    // A slide the other way stops where it is, and its switching off never happens.
    if (t_move && t_move->IsPlaying()) {
        t_move->Pause();
        t_move->Kill();
    }
    // Switched on before the slide, so that the panel is active while it moves in.
    if (value) Object().SetActive(true);
    engine::RectTransform* rect = Rect();
    if (!rect) return;
    // Starts from the present position, so a reversed slide continues from where it stopped.
    t_move = GetScene().Tweens().To<engine::Vec2>([rect] { return rect->anchoredPosition; },
                                                   [rect](engine::Vec2 p) { rect->anchoredPosition = p; },
                                                   value ? shownPos : hidenPos, AnimationTime);
    t_move->OnComplete([this] {
        if (!state && DisableOnHide) Object().SetActive(false);
    });
}

void MovingElement::SetHiddenPlace(engine::Vec2 place) {
    hidenPos = place;
    // A shown element only notes the place for its next hide.
    if (state) return;
    // A running slide would still head for the old place. Its completion is lost with it, hence
    // the switching off below.
    if (t_move) t_move->Kill();
    if (engine::RectTransform* rect = Rect()) rect->anchoredPosition = place;
    if (DisableOnHide) Object().SetActive(false);
}

void MovingElement::OnDestroy() {
    if (t_move) t_move->Kill();
}

}  // namespace klondike
