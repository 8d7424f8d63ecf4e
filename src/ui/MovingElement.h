#pragma once
// A panel that slides between a shown and a hidden place, such as the bottom panel the player
// flips by tapping the lower band of the table. A hidden panel can switch itself off so that
// nothing on it takes taps; it comes back on the moment it is shown again.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Tween.h"

namespace engine {
class RectTransform;
}

namespace klondike {

class MovingElement : public engine::Component {
public:
    // Set by the scene: the two anchored positions, and where it starts (without a slide).
    engine::Vec2 shownPos;
    engine::Vec2 hidenPos;
    bool DisableOnHide = true;
    float AnimationTime = 1.0f;
    bool state = false;

    bool Shown() const { return state; }
    void SetShown(bool value);
    void Switch() { SetShown(!Shown()); }
    engine::RectTransform* Rect() const;
    // A new hidden place (the screen turned): a hidden element goes there at once.
    void SetHiddenPlace(engine::Vec2 place);

    void OnDestroy() override;

private:
    engine::TweenPtr t_move;
};

}  // namespace klondike
