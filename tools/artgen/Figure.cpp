/*
 * Builds a court figure by painting shapes from back to front on a 100-unit grid. DrawFigure
 * gathers the colours and measures into a Fig, scales the context, and hands the Fig to the part
 * painters, whose order decides what covers what. Nothing here clips to the box, so the caller
 * must cut off whatever runs past it.
 */
#include "Figure.h"

#include "FigureParts.h"

#include <cmath>

namespace artgen {

namespace figure {

// Either branch uses up the path, so the next shape can start without clearing it. The current
// colour is left changed.
void Fill(const Fig& f, const Rgb& c, double outlineWidth) {
    SetColor(f.cr, c);
    if (outlineWidth > 0) {
        cairo_fill_preserve(f.cr);
        SetColor(f.cr, f.outline);
        cairo_set_line_width(f.cr, outlineWidth);
        cairo_stroke(f.cr);
    } else {
        cairo_fill(f.cr);
    }
}

// Throws away any path not yet painted, so callers must fill or stroke their own shape first.
void Dot(const Fig& f, double x, double y, double r, const Rgb& c) {
    cairo_new_path(f.cr);
    cairo_arc(f.cr, x, y, r, 0, 2 * M_PI);
    SetColor(f.cr, c);
    cairo_fill(f.cr);
}

void Jewel(const Fig& f, double x, double y, double r, const Rgb& c) {
    Dot(f, x, y, r + 0.6, f.outline);
    Dot(f, x, y, r, c);
    Dot(f, x - r * 0.35, y - r * 0.35, r * 0.3, kWhite.WithAlpha(0.8));
}

}  // namespace figure

namespace {

Rgb HairOf(CardsStyle style, Suit suit, Rank rank) {
    if (rank == Rank::King && suit == Suit::Clubs && style != CardsStyle::Eastern) return {0.82, 0.82, 0.80};
    if (style == CardsStyle::Eastern) {
        static const Rgb dark[4] = {{0.10, 0.08, 0.08}, {0.16, 0.10, 0.08}, {0.08, 0.08, 0.10}, {0.20, 0.14, 0.10}};
        // The suit's value is the index here, unwrapped, so it must be 0 to 3.
        return dark[static_cast<int>(suit)];
    }
    static const Rgb hair[4] = {{0.90, 0.68, 0.30}, {0.50, 0.28, 0.12}, {0.30, 0.18, 0.10}, {0.64, 0.30, 0.12}};
    return hair[(static_cast<int>(suit) + static_cast<int>(rank)) % 4];
}

}  // namespace

void DrawFigure(cairo_t* cr, const CourtKind& court, double w, double h, double zoom) {
    const StyleLook& look = Look(court.style);
    const int s = static_cast<int>(court.suit);
    const double scale = w / 100.0 * zoom;
    using namespace figure;
    Fig f{cr,
          court.style,
          court.rank,
          court.suit,
          look,
          look.robes[(s + static_cast<int>(court.rank)) % 4],
          look.trims[(s + static_cast<int>(court.rank)) % 4],
          HairOf(court.style, court.suit, court.rank),
          court.style == CardsStyle::Eastern ? Rgb{0.98, 0.86, 0.72} : Rgb{0.99, 0.85, 0.74},
          kOutline,
          h / scale + 14};  // robes run on past the waist, under a slanted split
    Saved saved(cr);
    // Keeps grid x = 50 at the box's centre: with w = 200 and zoom 1.25 the scale is 2.5, the
    // shift is -25, and -25 + 125 = 100.
    cairo_translate(cr, w / 2 - 50 * scale, 0);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (f.rank != Rank::Queen) HeldItem(f);
    BackHair(f);
    // This headdress goes behind the face, which then covers its lower edge.
    if (f.style == CardsStyle::Slavic && f.rank == Rank::Queen) SlavicHeadgear(f);
    RobePath(f);
    Fill(f, f.robe);
    RobePattern(f);
    // Fill used up the path, and the pattern has painted over the inner half of the outline, so
    // both are renewed.
    RobePath(f);
    SetColor(cr, f.outline);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    Placket(f);
    SuitBadge(f);
    Face(f);
    Collar(f);
    FrontHair(f);
    switch (f.style) {
        case CardsStyle::European: EuropeanHeadgear(f); break;
        case CardsStyle::Slavic:
            if (f.rank != Rank::Queen) SlavicHeadgear(f);
            break;
        case CardsStyle::Eastern: EasternHeadgear(f); break;
        case CardsStyle::NoFaces: break;
    }
    if (f.rank == Rank::Queen) HeldItem(f);
    Hands(f);
}

}  // namespace artgen
