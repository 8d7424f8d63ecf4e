#pragma once
// Face-card symbols (a court figure in a medallion) and the four suit symbols, for the win bubbles.
#include "Style.h"

namespace artgen {

constexpr int kSymbolSize = 128;

// Symbol `index` of a style: 0..3 the Jacks of Diamonds, Hearts, Clubs, Spades, then Queens, then Kings.
void DrawCourtSymbol(cairo_t* cr, CardsStyle style, int index, double size);
void DrawSuitSymbol(cairo_t* cr, Suit suit, double size);

}  // namespace artgen
