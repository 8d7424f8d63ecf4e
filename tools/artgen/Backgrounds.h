#pragma once
// Table backgrounds, portrait and landscape.
//
// The table shows a background as two halves: the whole picture squeezed into the left half of
// the view and its mirror image in the right half. So every picture is drawn for that use: its
// right edge is the middle of the table, and patterns are drawn twice as wide as they should look.
#include "Canvas.h"

#include <array>

namespace artgen {

enum class GameBackground { Green = 0, Purple = 1, Blue = 2, Wooden = 3 };

constexpr std::array<GameBackground, 4> kAllBackgrounds = {GameBackground::Green, GameBackground::Purple,
                                                           GameBackground::Blue, GameBackground::Wooden};

void DrawBackground(const Canvas& canvas, GameBackground background);

}  // namespace artgen
