#pragma once
// Jacks, Queens and Kings: a double-headed figure in a frame, with a distinct wardrobe per style.
#include "Style.h"

namespace artgen {

// The court picture between the corner indexes of a kCardW x kCardH face (NoFaces: letter and suit).
void DrawCourtFace(cairo_t* cr, CardsStyle style, Rank rank, Suit suit);

}  // namespace artgen
