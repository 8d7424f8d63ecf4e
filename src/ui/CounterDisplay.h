#pragma once
// What the hint and undo controls' counters share: whether counters are on, and how a count is
// shown (the number, and the advert picture instead of the usual one when none is left).
#include <string>

#include "platform/scene/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"

namespace klondike {

inline bool CountersOn() { return GameSettings::Instance().Config().CountersEnabled; }

inline void ShowCount(engine::Text* text, engine::Image* image, int count, const engine::Sprite& normal,
                      const engine::Sprite& advert) {
    if (text) text->text = std::to_string(count);
    if (image) image->sprite = count != 0 ? normal : advert;
}

}  // namespace klondike
