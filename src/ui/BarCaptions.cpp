#include "ui/BarCaptions.h"

#include <algorithm>

#include "platform/system/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace klondike {

void BarCaptions::Update() {
    if (!group || group->pixels <= 0) return;
    const float readable = minimumPixels * std::max(engine::Screen::Dpi() / 96.0f, 1.0f);
    const bool show = group->fits && static_cast<float>(group->pixels) >= readable;
    if (show == _shown) return;
    _shown = show;
    for (const Control& c : controls) {
        // See-through rather than switched off: the drawing code keeps measuring it, and shows
        // it again once the window is wide enough.
        c.caption->color.Edit([this](engine::Color& color) { color.a = _shown ? 1.0f : 0.0f; });
        c.icon->anchorMin.Edit([this](engine::Vec2& a) { a.y = _shown ? iconBottomWithCaption : iconBottomAlone; });
    }
}

}  // namespace klondike
