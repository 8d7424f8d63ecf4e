/*
 * Keeps a two-state button's picture, tint and caption in step with one flag. A tap goes through
 * ChangeState, which redraws and then raises StateChanged; SetState redraws silently, so a handler
 * may call it to undo a tap without being called again.
 */
#include "screens/ButtonSwitch.h"

#include "lang/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace klondike {

engine::Image* ButtonSwitch::SwitchImage() const { return Object().GetComponent<engine::Image>(); }

engine::Button* ButtonSwitch::SwitchButton() const { return Object().GetComponent<engine::Button>(); }

void ButtonSwitch::ChangeState() {
    if (!active) return;
    state = !state;
    ApplyStateSprite();
    UpdateLabel();
    StateChanged.Raise(state);
}

void ButtonSwitch::SetState(bool value) {
    state = value;
    ApplyStateSprite();
    UpdateLabel();
}

void ButtonSwitch::SetActive(bool value) {
    active = value;
    // Opacity goes into the image's colour and the on/off tint into the button's normalColor, so
    // neither overwrites the other.
    if (auto* image = SwitchImage()) image->color = {1, 1, 1, value ? 1.0f : 0.5f};
    if (auto* button = SwitchButton()) button->interactable = value;
}

void ButtonSwitch::ApplyStateSprite() {
    if (auto* image = SwitchImage()) image->sprite = state ? onImage : offImage;
    if (auto* button = SwitchButton()) button->normalColor = state ? onTint : offTint;
}

void ButtonSwitch::UpdateLabel() {
    if (label) label->text = LocalizationManager::BoolToOnOffStr(state);
}

}  // namespace klondike
