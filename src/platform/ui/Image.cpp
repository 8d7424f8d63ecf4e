#include "platform/ui/Image.h"

#include "platform/ui/CanvasPainter.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Fits the sprite into the element's local rectangle if asked to, then has the painter draw it at
// the matching screen placement.
void Image::Draw(CanvasPainter& painter, float groupAlpha) {
    RectTransform* rt = Rect();
    if (!rt) return;
    engine::Rect r = rt->LocalRect();
    if (preserveAspect && !sprite.IsEmpty() && sprite.rect.width > 0 && sprite.rect.height > 0 && r.width != 0 &&
        r.height != 0) {
        const float spriteAspect = sprite.rect.width / sprite.rect.height;
        const float rectAspect = r.width / r.height;
        const Vec2 c = r.Center();
        // The tighter side decides: in a 100x100 rectangle a 200x100 sprite is drawn 100x50, and a
        // 100x200 one 50x100.
        if (spriteAspect > rectAspect)
            r = engine::Rect::FromCenter(c, {r.width, r.width / spriteAspect});
        else
            r = engine::Rect::FromCenter(c, {r.height * spriteAspect, r.height});
    }
    painter.DrawSprite(sprite, rt->PlacementOf(r), DrawnColor(groupAlpha));
}

}  // namespace engine
