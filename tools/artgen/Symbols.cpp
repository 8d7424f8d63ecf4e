#include "Symbols.h"

#include "Figure.h"

#include <cmath>

namespace artgen {

void DrawCourtSymbol(cairo_t* cr, CardsStyle style, int index, double size) {
    const StyleLook& look = Look(style);
    const Rank rank = static_cast<Rank>(static_cast<int>(Rank::Jack) + index / 4);
    const Suit suit = static_cast<Suit>(index % 4);
    const double c = size / 2, r = size * 0.46;
    Saved saved(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    SetColor(cr, look.frameFill);
    cairo_fill_preserve(cr);
    {
        Saved clip(cr);
        cairo_clip(cr);
        // Head and shoulders: the figure's grid is 100 wide, so 1.3 x size shows the face large.
        cairo_translate(cr, 0, size * 0.05);
        DrawFigure(cr, CourtKind{style, rank, suit}, size, size, 1.3);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    SetColor(cr, look.gold);
    cairo_set_line_width(cr, size * 0.045);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r + size * 0.025, 0, 2 * M_PI);
    SetColor(cr, look.frameLine);
    cairo_set_line_width(cr, size * 0.015);
    cairo_stroke(cr);
    // The suit on a small badge at the lower right, so a bubble says which court it is.
    const double bx = c + r * 0.70, by = c + r * 0.70, br = size * 0.14;
    cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill_preserve(cr);
    SetColor(cr, look.gold);
    cairo_set_line_width(cr, size * 0.02);
    cairo_stroke(cr);
    DrawSuit(cr, suit, bx, by, br * 1.2, InkOf(look, suit));
}

void DrawSuitSymbol(cairo_t* cr, Suit suit, double size) {
    const StyleLook& look = Look(CardsStyle::European);
    const Rgb fill = InkOf(look, suit);
    {
        // A soft drop shadow keeps black suits visible on the dark tables.
        Saved s(cr);
        cairo_push_group(cr);
        DrawOutlinedSuit(cr, suit, size / 2, size / 2 + size * 0.03, size * 0.78, Rgb{0, 0, 0, 1}, Rgb{0, 0, 0, 1},
                         size * 0.05);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.3);
    }
    DrawOutlinedSuit(cr, suit, size / 2, size / 2, size * 0.78, fill, Rgb{1, 1, 1}, size * 0.035);
    // A highlight across the upper part gives the symbol some body.
    Saved s(cr);
    cairo_translate(cr, size / 2, size / 2);
    cairo_scale(cr, size * 0.78, size * 0.78);
    cairo_new_path(cr);
    SuitPath(cr, suit);
    cairo_clip(cr);
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, -0.5, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(grad, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(grad, 0.55, 1, 1, 1, 0.0);
    cairo_set_source(cr, grad);
    cairo_paint(cr);
    cairo_pattern_destroy(grad);
}

}  // namespace artgen
