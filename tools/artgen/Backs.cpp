/*
 * Draws a card back with cairo, in layers from the bottom up: paper, a field with a radial
 * gradient, a line pattern chosen by style, a white frame line and a medallion with the four
 * suits. One base colour per style yields the gradient, pattern and medallion shades. The pattern
 * helpers run past the card's edges on purpose and rely on DrawBack having clipped to the field
 * before it calls them.
 */
#include "Backs.h"

#include "Faces.h"
#include "Style.h"
#include "Suits.h"

#include <cmath>

namespace artgen {

namespace {

constexpr double kMargin = 13;
constexpr double kFieldX = kMargin, kFieldY = kMargin;
constexpr double kFieldW = kCardW - 2 * kMargin, kFieldH = kCardH - 2 * kMargin;

Rgb BaseColor(CardsBackStyle s) {
    switch (s) {
        case CardsBackStyle::Green: return {0.06, 0.42, 0.25};
        case CardsBackStyle::Blue: return {0.09, 0.27, 0.62};
        case CardsBackStyle::Purple: return {0.38, 0.16, 0.52};
        case CardsBackStyle::Orange: return {0.90, 0.44, 0.09};
    }
    // Reached only when the value is none of the four enumerators, as the switch has no default.
    return {};
}

// Diagonal trellis with a bead on every crossing.
void Lattice(cairo_t* cr, const Rgb& line) {
    SetColor(cr, line);
    cairo_set_line_width(cr, 1.6);
    const double step = 18;
    // Lines drift sideways by 0.75 of the card height on the way down, so the starts reach a full
    // card height beyond both sides to fill the lower corners too.
    for (double d = -kCardH; d < kCardW + kCardH; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kCardH * 0.75, kCardH);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kCardH * 0.75, kCardH);
    }
    // One stroke for the whole path paints the translucent colour once, so crossings come out no
    // denser than the lines.
    cairo_stroke(cr);
}

// Overlapping circles: the classic rosette weave.
void Rosettes(cairo_t* cr, const Rgb& line) {
    SetColor(cr, line);
    cairo_set_line_width(cr, 1.4);
    const double r = 14;
    // Starting a whole number of radii from the middle puts one circle exactly on the card's
    // centre.
    for (double y = kCardH / 2 - 16 * r; y < kCardH + r; y += r)
        for (double x = kCardW / 2 - 12 * r; x < kCardW + r; x += r) {
            // Without a new sub-path, cairo_arc would draw a line from the end of the previous
            // circle.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        }
    cairo_stroke(cr);
}

// Concentric rounded frames radiating from the middle.
void Frames(cairo_t* cr, const Rgb& line) {
    SetColor(cr, line);
    cairo_set_line_width(cr, 2);
    for (double i = 1; i < 30; ++i) {
        // Each outline is a diamond whose height to width ratio matches the card's, so its sides
        // run parallel to the card's diagonals.
        const double dx = i * 9, dy = i * 9 * kCardH / kCardW;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCardW / 2, kCardH / 2 - dy);
        cairo_line_to(cr, kCardW / 2 + dx, kCardH / 2);
        cairo_line_to(cr, kCardW / 2, kCardH / 2 + dy);
        cairo_line_to(cr, kCardW / 2 - dx, kCardH / 2);
        cairo_close_path(cr);
    }
    cairo_stroke(cr);
}

// Rows of fish scales.
void Scales(cairo_t* cr, const Rgb& line) {
    SetColor(cr, line);
    cairo_set_line_width(cr, 1.6);
    const double r = 12;
    int row = 0;
    // Rows are 9 apart for a radius of 12, so they overlap; odd rows shift by 12, half the 24
    // between neighbours.
    for (double y = 0; y < kCardH + r; y += r * 0.75, ++row)
        for (double x = (row % 2) * r; x < kCardW + 2 * r; x += 2 * r) {
            cairo_new_sub_path(cr);
            // With y pointing down, 0 to pi traces the lower half of the circle.
            cairo_arc(cr, x, y, r, 0, M_PI);
        }
    cairo_stroke(cr);
}

void Medallion(cairo_t* cr, const Rgb& base) {
    const double cx = kCardW / 2.0, cy = kCardH / 2.0;
    const Rgb white{1, 1, 1};
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, 62, 88);
    SetColor(cr, base.Darker(0.18));
    // Keeps the ellipse as the current path for the outline stroke below.
    cairo_fill_preserve(cr);
    SetColor(cr, white.WithAlpha(0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    EllipsePath(cr, cx, cy, 53, 79);
    SetColor(cr, white.WithAlpha(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The four suits in a cross, all upright: a heart turned over would read as a spade.
    DrawSuit(cr, Suit::Spades, cx, cy - 40, 34, white);
    DrawSuit(cr, Suit::Hearts, cx, cy + 40, 32, white);
    DrawSuit(cr, Suit::Diamonds, cx - 27, cy, 32, white);
    DrawSuit(cr, Suit::Clubs, cx + 27, cy, 32, white);
}

}  // namespace

void DrawBack(cairo_t* cr, CardsBackStyle style) {
    const Rgb base = BaseColor(style);
    Saved saved(cr);
    DrawPaper(cr, Look(CardsStyle::European));
    ClipToCard(cr);
    cairo_new_path(cr);
    RoundedRect(cr, kFieldX, kFieldY, kFieldW, kFieldH, kCornerRadius - 8);
    // The blend starts at radius 20, so the middle has the plain light shade.
    cairo_pattern_t* grad = cairo_pattern_create_radial(kCardW / 2.0, kCardH / 2.0, 20, kCardW / 2.0, kCardH / 2.0,
                                                        kCardH * 0.6);
    const Rgb light = base.Lighter(0.12), dark = base.Darker(0.18);
    cairo_pattern_add_color_stop_rgb(grad, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, grad);
    // The path has to survive the fill, because the clip below is made from it.
    cairo_fill_preserve(cr);
    // Only this reference is dropped; the context holds its own while the gradient is its source.
    cairo_pattern_destroy(grad);
    {
        Saved s(cr);
        cairo_clip(cr);
        const Rgb line = base.Lighter(0.45).WithAlpha(0.55);
        switch (style) {
            case CardsBackStyle::Green: Lattice(cr, line); break;
            case CardsBackStyle::Blue: Rosettes(cr, line); break;
            case CardsBackStyle::Purple: Frames(cr, line); break;
            case CardsBackStyle::Orange: Scales(cr, base.Lighter(0.55).WithAlpha(0.6)); break;
        }
    }
    cairo_new_path(cr);
    RoundedRect(cr, kFieldX + 6, kFieldY + 6, kFieldW - 12, kFieldH - 12, kCornerRadius - 12);
    SetColor(cr, Rgb{1, 1, 1, 0.85});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Medallion(cr, base);
}

}  // namespace artgen
