#pragma once
// One court figure from the waist up, drawn from shapes; the card doubles it for the two heads.
#include "Style.h"

namespace artgen {

struct CourtKind {
    CardsStyle style;
    Rank rank;
    Suit suit;
};

// Draws the figure in a box of w x h at the origin: head near the top, waist at the bottom edge.
// At zoom 1 the figure's 100-unit grid spans the width; more zoom crops the shoulders.
void DrawFigure(cairo_t* cr, const CourtKind& court, double w, double h, double zoom);

}  // namespace artgen
