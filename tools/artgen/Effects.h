#pragma once
// The pictures of the table's effects: particles (spark, dust, drop), the soap bubble and its
// highlight, the noise its film dissolves along, and the hourglass shown while the game is busy.
#include "Canvas.h"

namespace artgen {

void DrawSpark(const Canvas& canvas);
void DrawDust(const Canvas& canvas);
void DrawDrop(const Canvas& canvas);
void DrawBubble(const Canvas& canvas);
void DrawBubbleHighlight(const Canvas& canvas);
void DrawDissolveNoise(const Canvas& canvas);
void DrawHourglass(const Canvas& canvas);

}  // namespace artgen
