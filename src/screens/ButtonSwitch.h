#pragma once
// An on/off switch of the settings screen: a button whose picture and caption follow the state.
// The player's tap flips it and announces the new state; the settings screen sets the state
// without an announcement. A switch made inactive shows at half opacity and takes no taps.
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace klondike {

class ButtonSwitch : public engine::Component {
public:
    // Set by the scene. The switch's image and button are on its own object.
    engine::Sprite onImage;
    engine::Sprite offImage;
    engine::Text* label = nullptr;  // may be absent
    // Without pictures the state shows as the switch's colour.
    engine::Color onTint{1, 1, 1, 1};
    engine::Color offTint{1, 1, 1, 1};

    // Raised with the new state after a tap flipped it.
    engine::Event<bool> StateChanged;

    // The scene binds this to the switch's button.
    void ChangeState();

    bool State() const { return state; }
    // No announcement: the caller already knows.
    void SetState(bool value);
    bool Active() const { return active; }
    void SetActive(bool value);

    void UpdateLabel();

private:
    // The picture (or the tint) of the current state.
    void ApplyStateSprite();
    engine::Image* SwitchImage() const;
    engine::Button* SwitchButton() const;

    bool state = false;
    bool active = true;
};

}  // namespace klondike
