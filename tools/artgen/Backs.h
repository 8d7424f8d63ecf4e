#pragma once
// The four built-in card backs, same rounded shape as the faces.
#include "Canvas.h"

#include <array>

namespace artgen {

enum class CardsBackStyle { Green = 0, Blue = 1, Purple = 2, Orange = 3 };

constexpr std::array<const char*, 4> kBackNames = {"Green", "Blue", "Purple", "Orange"};

// Draws back `style` into a kCardW x kCardH area at the origin.
void DrawBack(cairo_t* cr, CardsBackStyle style);

}  // namespace artgen
