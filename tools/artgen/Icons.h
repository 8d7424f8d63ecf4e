#pragma once
// The theme's small pictures: slot marker, selection and hint glows, shadow, stock icons, border.
#include "Canvas.h"

namespace artgen {

// Glow and shadow pictures are a card with this much room around it on every side.
constexpr int kHaloPad = 16;

// Strokes the current path as the icons are drawn: white with a faint dark rim, so they read on
// any table.
void StrokeIcon(cairo_t* cr, double width);

// A filled triangle on a circle of radius r round (cx, cy), pointing clockwise at `angle`.
void ArrowHead(cairo_t* cr, double cx, double cy, double r, double angle, double size);

void DrawSlot(const Canvas& canvas);
void DrawGlow(const Canvas& canvas, const Rgb& color);
void DrawShadow(const Canvas& canvas);
void DrawRecycle(const Canvas& canvas);
void DrawStop(const Canvas& canvas);
void DrawCardBorder(const Canvas& canvas);

}  // namespace artgen
