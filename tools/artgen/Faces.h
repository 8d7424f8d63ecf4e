#pragma once
// Card faces: paper, corner indexes, pip layouts and aces; courts come from Courts.h.
#include "Style.h"

namespace artgen {

// Draws the face of card `index` (0..51) of `style` into a kCardW x kCardH area at the origin.
void DrawFace(cairo_t* cr, CardsStyle style, int index);

// The rounded paper of a card with its edge line; everything outside stays transparent.
void DrawPaper(cairo_t* cr, const StyleLook& look);

// Limits drawing to the card's rounded shape.
void ClipToCard(cairo_t* cr);

}  // namespace artgen
