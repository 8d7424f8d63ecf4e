/*
 * Builds the four suit silhouettes as cairo paths in a one-unit box around the origin and paints
 * them at a given place and size. SuitPath picks the shape; the two drawing functions first move
 * and scale the coordinate system, then clear the path, add the shape and paint it. The shapes
 * therefore hold no pixel sizes, and anything measured in pixels has to be divided by the height.
 */
#include "Suits.h"

#include <cmath>

namespace artgen {

namespace {

void DiamondPath(cairo_t* cr) {
    // Slightly concave sides read as a card diamond rather than a plain rhombus.
    const double w = 0.39, k = 0.05;
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12 - k, -0.30 + k, w - 0.12, -0.08, w, 0);
    cairo_curve_to(cr, w - 0.12, 0.08, 0.12 - k, 0.30 - k, 0, 0.5);
    cairo_curve_to(cr, -0.12 + k, 0.30 - k, -w + 0.12, 0.08, -w, 0);
    cairo_curve_to(cr, -w + 0.12, -0.08, -0.12 + k, -0.30 + k, 0, -0.5);
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr) {
    // Starts at the notch and runs clockwise. The left half repeats the right with x negated and
    // the points in reverse order, so change both together.
    cairo_move_to(cr, 0, -0.29);
    cairo_curve_to(cr, 0.04, -0.43, 0.14, -0.50, 0.26, -0.50);
    cairo_curve_to(cr, 0.41, -0.50, 0.51, -0.38, 0.51, -0.20);
    cairo_curve_to(cr, 0.51, 0.06, 0.24, 0.24, 0, 0.50);
    cairo_curve_to(cr, -0.24, 0.24, -0.51, 0.06, -0.51, -0.20);
    cairo_curve_to(cr, -0.51, -0.38, -0.41, -0.50, -0.26, -0.50);
    cairo_curve_to(cr, -0.14, -0.50, -0.04, -0.43, 0, -0.29);
    cairo_close_path(cr);
}

void SpadePath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.50);
    cairo_curve_to(cr, 0.14, -0.30, 0.47, -0.14, 0.47, 0.10);
    cairo_curve_to(cr, 0.47, 0.27, 0.35, 0.36, 0.23, 0.36);
    cairo_curve_to(cr, 0.13, 0.36, 0.07, 0.31, 0.035, 0.25);
    cairo_curve_to(cr, 0.05, 0.38, 0.10, 0.46, 0.20, 0.50);
    cairo_line_to(cr, -0.20, 0.50);
    cairo_curve_to(cr, -0.10, 0.46, -0.05, 0.38, -0.035, 0.25);
    cairo_curve_to(cr, -0.07, 0.31, -0.13, 0.36, -0.23, 0.36);
    cairo_curve_to(cr, -0.35, 0.36, -0.47, 0.27, -0.47, 0.10);
    cairo_curve_to(cr, -0.47, -0.14, -0.14, -0.30, 0, -0.50);
    cairo_close_path(cr);
}

void ClubPath(cairo_t* cr) {
    const double r = 0.215;
    // Arcs run clockwise on screen; the filler and stem are listed clockwise too.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.27, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.245, 0.085, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.245, 0.085, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The circles do not touch: the lower two have centres 0.49 apart against a diameter of 0.43.
    // This triangle and the stem close the gap between them.
    cairo_move_to(cr, 0, -0.15);
    cairo_line_to(cr, 0.16, 0.10);
    cairo_line_to(cr, -0.16, 0.10);
    cairo_close_path(cr);
    cairo_move_to(cr, -0.05, 0.02);
    cairo_line_to(cr, 0.05, 0.02);
    cairo_curve_to(cr, 0.05, 0.30, 0.10, 0.44, 0.20, 0.50);
    cairo_line_to(cr, -0.20, 0.50);
    cairo_curve_to(cr, -0.10, 0.44, -0.05, 0.30, -0.05, 0.02);
    cairo_close_path(cr);
}

}  // namespace

void SuitPath(cairo_t* cr, Suit suit) {
    switch (suit) {
        case Suit::Diamonds: DiamondPath(cr); break;
        case Suit::Hearts: HeartPath(cr); break;
        case Suit::Clubs: ClubPath(cr); break;
        case Suit::Spades: SpadePath(cr); break;
    }
}

void DrawSuit(cairo_t* cr, Suit suit, double cx, double cy, double height, const Rgb& color, bool upsideDown) {
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    // Turning after the move and before the path keeps the centre at (cx, cy).
    if (upsideDown) cairo_rotate(cr, M_PI);
    cairo_scale(cr, height, height);
    cairo_new_path(cr);
    SuitPath(cr, suit);
    SetColor(cr, color);
    // Where club pieces overlap, the even-odd rule would leave holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

void DrawOutlinedSuit(cairo_t* cr, Suit suit, double cx, double cy, double height, const Rgb& fill,
                      const Rgb& outline, double outlineWidth) {
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, height, height);
    cairo_new_path(cr);
    SuitPath(cr, suit);
    // Stroking every piece and then filling every piece leaves the outline only around the
    // silhouette: any stroke inside the union is covered by some piece's fill.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The width is in scaled units and the fill hides its inner half. For height 100 and
    // outlineWidth 5 it is 0.1, or 10 pixels, of which 5 stay visible.
    cairo_set_line_width(cr, 2 * outlineWidth / height);
    SetColor(cr, outline);
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}

}  // namespace artgen
