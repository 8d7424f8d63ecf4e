#include "ui/BarCaptions.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace klondike {

void BarCaptions::Update() {
    if (!group || group->fits == _shown) return;
    _shown = group->fits;
    for (const Control& c : controls) {
        // See-through rather than switched off: the drawing code keeps measuring it, and shows
        // it again once the window is wide enough.
        c.caption->color.a = _shown ? 1.0f : 0.0f;
        c.icon->anchorMin.y = _shown ? iconBottomWithCaption : iconBottomAlone;
    }
}

}  // namespace klondike
