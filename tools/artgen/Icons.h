#pragma once
// The theme's small pictures: slot marker, selection and hint glows, shadow, stock icons, border.
#include "Canvas.h"

namespace artgen {

// Glow and shadow pictures are a card with this much room around it on every side.
constexpr int kHaloPad = 16;

void DrawSlot(const Canvas& canvas);
void DrawGlow(const Canvas& canvas, const Rgb& color);
void DrawShadow(const Canvas& canvas);
void DrawRecycle(const Canvas& canvas);
void DrawStop(const Canvas& canvas);
void DrawCardBorder(const Canvas& canvas);

}  // namespace artgen
