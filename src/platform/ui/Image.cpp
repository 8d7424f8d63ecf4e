/*
 * Turns an image's rectangle into sprite draws. The rectangle is first narrowed if proportions are
 * to be kept, then drawn either as one piece or, with a slice border, as up to nine pieces whose
 * corners keep their size. Keeping proportions takes precedence over slicing.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasPainter.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::Draw(CanvasPainter& painter, float groupAlpha) {
    RectTransform* rt = Rect();
    if (!rt) return;
    engine::Rect r = rt->LocalRect();
    // The size checks keep both aspect divisions below from dividing by zero.
    if (preserveAspect && !sprite->IsEmpty() && sprite->rect.width > 0 && sprite->rect.height > 0 && r.width != 0 &&
        r.height != 0) {
        const float spriteAspect = sprite->rect.width / sprite->rect.height;
        const float rectAspect = r.width / r.height;
        const Vec2 c = r.Center();
        // A 200x100 sprite in a 100x100 rectangle has aspect 2 against 1, so the width stays 100
        // and the height becomes 50.
        if (spriteAspect > rectAspect)
            r = engine::Rect::FromCenter(c, {r.width, r.width / spriteAspect});
        else
            r = engine::Rect::FromCenter(c, {r.height * spriteAspect, r.height});
    }
    if (sliceBorder > 0 && !sprite->IsEmpty() && !preserveAspect) {
        DrawSliced(painter, *rt, r, DrawnColor(groupAlpha));
        return;
    }
    painter.DrawSprite(sprite, rt->PlacementOf(r), DrawnColor(groupAlpha));
}

void Image::DrawSliced(CanvasPainter& painter, const RectTransform& rt, const engine::Rect& r, Color color) const {
    const ScreenPlacement whole = rt.PlacementOf(r);
    const float w = std::abs(r.width), h = std::abs(r.height);
    // The pieces are placed as upright rectangles, so a rotated, mirrored or empty one is drawn
    // whole instead.
    if (whole.angle != 0 || whole.size.x <= 0 || whole.size.y <= 0 || w <= 0 || h <= 0) {
        painter.DrawSprite(sprite, whole, color);
        return;
    }
    // Capped at half the sprite so the source cuts never cross: a border of 16 on a sprite 20 wide
    // becomes 10.
    const float source = std::min({sliceBorder.Get(), sprite->rect.width / 2, sprite->rect.height / 2});
    // At 200 pixels per unit a border of 16 takes 8 canvas units, which is 16 screen pixels at
    // scale 2.
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    // In screen pixels; a rectangle smaller than two corners draws them smaller, never overlapping.
    const float corner = std::min({source * 100 / ppu * whole.size.x / w, whole.size.x / 2, whole.size.y / 2});
    // Edges on whole pixels, so that the nine pieces meet without a seam.
    const float left = std::round(whole.center.x - whole.size.x / 2), right = std::round(whole.center.x + whole.size.x / 2);
    const float top = std::round(whole.center.y - whole.size.y / 2), bottom = std::round(whole.center.y + whole.size.y / 2);
    // With left 10, right 110 and corner 16 the cuts fall at 10, 26, 94 and 110.
    const float dx[4] = {left, std::round(left + corner), std::round(right - corner), right};
    const float dy[4] = {top, std::round(top + corner), std::round(bottom - corner), bottom};
    const float sx[4] = {0, source, sprite->rect.width - source, sprite->rect.width};
    const float sy[4] = {0, source, sprite->rect.height - source, sprite->rect.height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const float dw = dx[column + 1] - dx[column], dh = dy[row + 1] - dy[row];
            // When the corners take up the whole width or height, the middle pieces have no extent
            // and are skipped.
            if (dw <= 0 || dh <= 0) continue;
            Sprite piece = sprite;
            // The cuts count from the sprite's own corner, so its rect origin is added.
            piece.rect = {sprite->rect.x + sx[column], sprite->rect.y + sy[row], sx[column + 1] - sx[column],
                          sy[row + 1] - sy[row]};
            painter.DrawSprite(piece, {{dx[column] + dw / 2, dy[row] + dh / 2}, {dw, dh}, 0}, color);
        }
}

}  // namespace engine
