#pragma once
// The four suit shapes as vector paths, so pips, indexes and symbols are crisp at any size.
#include "Canvas.h"

namespace artgen {

enum class Suit { Diamonds = 0, Hearts = 1, Clubs = 2, Spades = 3 };

inline bool IsRed(Suit s) { return s == Suit::Diamonds || s == Suit::Hearts; }

// Adds the suit outline, one unit high and centred on the origin, to the current path.
// Every sub-path winds the same way, so a plain fill gives the union of the pieces.
void SuitPath(cairo_t* cr, Suit suit);

// Fills the suit, `height` pixels high, centred on (cx, cy); upside down for the lower half of a card.
void DrawSuit(cairo_t* cr, Suit suit, double cx, double cy, double height, const Rgb& color,
              bool upsideDown = false);

// The suit with an outline of `outline` pixels around its whole silhouette (pictures on the table).
void DrawOutlinedSuit(cairo_t* cr, Suit suit, double cx, double cy, double height, const Rgb& fill,
                      const Rgb& outline, double outlineWidth);

}  // namespace artgen
