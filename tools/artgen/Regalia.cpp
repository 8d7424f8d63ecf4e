// Sceptres, swords, halberds, pennants and flowers, and the hands that hold them.
#include "FigureParts.h"

#include <cmath>

namespace artgen::figure {

namespace {

// The shaft is centred on x and ends 4 units below f.bottom wherever it starts, so callers choose
// only the top.
void Shaft(const Fig& f, double x, double top, const Rgb& c, double width) {
    cairo_new_path(f.cr);
    cairo_rectangle(f.cr, x - width / 2, top, width, f.bottom + 4 - top);
    Fill(f, c, 0.7);
}

}  // namespace

// Rank picks the kind of item and the parity of the suit picks the variant; any rank other than
// King or Queen gets the halberd or the pennant. Items stand at x 77, except the Queen's flower,
// whose stem starts at x 28. Hands uses the same two positions, so moving an item means moving its
// hand too.
void HeldItem(const Fig& f) {
    cairo_t* cr = f.cr;
    const Rgb gold = f.look.gold;
    const Rgb steel{0.80, 0.82, 0.86};
    const bool even = static_cast<int>(f.suit) % 2 == 0;
    if (f.rank == Rank::King && even) {
        // Sceptre.
        Shaft(f, 77, 30, gold, 2.6);
        Dot(f, 77, 27, 4.6, f.outline);
        Dot(f, 77, 27, 3.9, gold);
        // Taking the absolute value of i sets the outer beads 1.4 lower than the middle one, which
        // makes a small crown.
        for (int i = -1; i <= 1; ++i) Dot(f, 77 + i * 3.4, 21.5 + std::abs(i) * 1.4, 1.5, gold.Lighter(0.25));
        Jewel(f, 77, 27, 1.5, f.look.red);
    } else if (f.rank == Rank::King) {
        // Sword, point up.
        cairo_new_path(cr);
        cairo_move_to(cr, 77, 8);
        cairo_line_to(cr, 79.5, 14);
        cairo_line_to(cr, 79.5, 78);
        cairo_line_to(cr, 74.5, 78);
        cairo_line_to(cr, 74.5, 14);
        cairo_close_path(cr);
        Fill(f, steel, 0.8);
        cairo_new_path(cr);
        cairo_rectangle(cr, 68, 78, 18, 3.4);
        Fill(f, gold, 0.7);
        // Starts at 81, just above the guard's lower edge at 81.4, so no gap shows between them.
        Shaft(f, 77, 81, Rgb{0.35, 0.20, 0.12}, 3.2);
    } else if (f.rank == Rank::Queen) {
        // A flower held up to the shoulder.
        cairo_new_path(cr);
        cairo_move_to(cr, 28, 88);
        cairo_curve_to(cr, 25, 80, 27, 72, 25, 62);
        SetColor(cr, Rgb{0.18, 0.45, 0.20});
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        EllipsePath(cr, 21.5, 75, 4, 1.8);
        Fill(f, Rgb{0.25, 0.55, 0.25}, 0.5);
        const Rgb petal = even ? f.look.red : Rgb{0.98, 0.86, 0.30};
        for (int i = 0; i < 5; ++i) {
            // Subtracting a quarter turn points the first petal straight up, at (25, 56.8). The
            // petals' radius equals their distance from the centre, so they all meet there, and
            // the dot drawn last covers the join.
            const double a = 2 * M_PI * i / 5 - M_PI / 2;
            cairo_new_path(cr);
            cairo_arc(cr, 25 + std::cos(a) * 3.2, 60 + std::sin(a) * 3.2, 3.2, 0, 2 * M_PI);
            Fill(f, petal, 0.6);
        }
        Dot(f, 25, 60, 2.0, gold.Darker(0.1));
    } else if (even) {
        // Halberd.
        Shaft(f, 77, 10, Rgb{0.45, 0.28, 0.14}, 2.6);
        cairo_new_path(cr);
        cairo_move_to(cr, 77, 1);
        cairo_line_to(cr, 79, 10);
        cairo_line_to(cr, 75, 10);
        cairo_close_path(cr);
        Fill(f, steel, 0.7);
        cairo_new_path(cr);
        // The blade begins at x 78, just inside the shaft's right edge at 78.3, so the two stay
        // joined.
        cairo_move_to(cr, 78, 12);
        cairo_curve_to(cr, 84, 10, 88, 14, 89, 20);
        cairo_curve_to(cr, 85, 19, 82, 21, 78, 22);
        cairo_close_path(cr);
        Fill(f, steel, 0.7);
    } else {
        // A pennant on a staff.
        Shaft(f, 77, 14, Rgb{0.45, 0.28, 0.14}, 2.4);
        Dot(f, 77, 13, 2.2, gold);
        cairo_new_path(cr);
        cairo_move_to(cr, 78, 16);
        cairo_curve_to(cr, 82, 15, 86, 19, 90, 18);
        cairo_curve_to(cr, 87, 23, 83, 26, 78, 30);
        cairo_close_path(cr);
        Fill(f, f.trim, 0.7);
    }
}

void Hands(const Fig& f) {
    cairo_t* cr = f.cr;
    // The sleeve up to the hand that holds the item.
    const double hx = f.rank == Rank::Queen ? 28 : 77;
    // Mirrors the whole sleeve about x 50. For the Queen it starts at x 24 and its cuff spans 23
    // to 34; for the others it starts at 76 and the cuff spans 71 to 82.
    const double side = hx < 50 ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, 50 + side * 26, 70);
    cairo_curve_to(cr, 50 + side * 38, 75, 50 + side * 38, 82, hx + side * 5, 86);
    cairo_line_to(cr, hx - side * 6, 86);
    cairo_curve_to(cr, hx - side * 4, 80, 50 + side * 24, 80, 50 + side * 18, 76);
    cairo_close_path(cr);
    Fill(f, f.robe.Darker(0.12));
    cairo_new_path(cr);
    cairo_move_to(cr, hx + side * 5, 86);
    cairo_line_to(cr, hx - side * 6, 86);
    SetColor(cr, f.look.gold);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The hand reaches from y 85.2 to 92.8, so it overlaps the cuff at 86 and covers the middle of
    // the gold trim. It also covers the grip when Hands runs after HeldItem.
    EllipsePath(cr, hx, 89, 4.6, 3.8);
    Fill(f, f.skin, 0.8);
}

}  // namespace artgen::figure
