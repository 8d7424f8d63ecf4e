// Robes, their patterns, collars and the king's badge.
#include "FigureParts.h"

#include <cmath>

namespace artgen::figure {

// Leaves the robe's outline as the current path for the caller to fill, stroke or clip with. The
// shape is symmetric about x = 50. It runs from -6 to 106 and 2 units below f.bottom, so the
// outline of its lower edge falls outside the grid's width and below the waist.
void RobePath(const Fig& f) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 64);
    cairo_curve_to(cr, 26, 66, 15, 69, 11, 80);
    cairo_curve_to(cr, 8, 88, 2, 94, -6, f.bottom + 2);
    cairo_line_to(cr, 106, f.bottom + 2);
    cairo_curve_to(cr, 98, 94, 92, 88, 89, 80);
    cairo_curve_to(cr, 85, 69, 74, 66, 60, 64);
    cairo_close_path(cr);
}

void RobePattern(const Fig& f) {
    cairo_t* cr = f.cr;
    // Confines the robe-shaped clip to this method; if it leaked out, the collar, face and hat
    // would be cut to the robe as well.
    Saved s(cr);
    RobePath(f);
    cairo_clip(cr);
    const Rgb mark = f.style == CardsStyle::Eastern ? f.robe.Lighter(0.25) : f.look.gold;
    if (f.style == CardsStyle::European) {
        // The step of 11 is odd, so y changes parity from row to row and every second row shifts
        // by 5.5, half the spacing: y = 78 starts at x = 1, y = 89 at 6.5. An even step would line
        // the rows up in plain columns.
        for (double y = 78; y < f.bottom; y += 11)
            for (double x = 1 + (static_cast<int>(y) % 2) * 5.5; x < 100; x += 11) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, y - 2.2);
                cairo_line_to(cr, x + 1.6, y);
                cairo_line_to(cr, x, y + 2.2);
                cairo_line_to(cr, x - 1.6, y);
                cairo_close_path(cr);
                SetColor(cr, mark.WithAlpha(0.85));
                cairo_fill(cr);
            }
    } else if (f.style == CardsStyle::Slavic) {
        // Embroidery: a lattice of small rhombs with a dot in each.
        SetColor(cr, mark.WithAlpha(0.75));
        cairo_set_line_width(cr, 0.9);
        // Here the row number y / 9 decides the shift: 72 / 9 = 8 starts at x = 6, and 81 / 9 = 9
        // starts at 10.5.
        for (double y = 72; y < f.bottom + 8; y += 9)
            for (double x = 6 + (static_cast<int>(y / 9) % 2) * 4.5; x < 96; x += 9) {
                cairo_move_to(cr, x, y - 3);
                cairo_line_to(cr, x + 3, y);
                cairo_line_to(cr, x, y + 3);
                cairo_line_to(cr, x - 3, y);
                cairo_close_path(cr);
            }
        // The rhombs are gathered into one path and stroked together. Dot clears the current path,
        // so the dots need a second loop with the same bounds after this stroke.
        cairo_stroke(cr);
        for (double y = 72; y < f.bottom + 8; y += 9)
            for (double x = 6 + (static_cast<int>(y / 9) % 2) * 4.5; x < 96; x += 9) Dot(f, x, y, 0.8, kWhite);
    } else {
        // Eastern robes: rows of overlapping scales.
        SetColor(cr, mark.WithAlpha(0.8));
        cairo_set_line_width(cr, 0.9);
        int row = 0;
        for (double y = 70; y < f.bottom + 8; y += 6, ++row)
            for (double x = (row % 2) * 5; x < 104; x += 10) {
                // Starts the arc on its own; without it Cairo would draw a line from the end of
                // the previous scale.
                cairo_new_sub_path(cr);
                // Since y grows downwards, 0 to pi is the lower half of the circle. At radius 5
                // and spacing 10, neighbours in a row just touch.
                cairo_arc(cr, x, y, 5, 0, M_PI);
            }
        cairo_stroke(cr);
    }
}

void Placket(const Fig& f) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 43, 66);
    cairo_line_to(cr, 57, 66);
    cairo_line_to(cr, 61, f.bottom + 2);
    cairo_line_to(cr, 39, f.bottom + 2);
    cairo_close_path(cr);
    // Kings outside the Eastern style get the fur; all other figures get a panel in the trim
    // colour with buttons.
    const bool ermine = f.rank == Rank::King && f.style != CardsStyle::Eastern;
    Fill(f, ermine ? kWhite : f.trim);
    // The step of 9 flips the parity of y from row to row: y = 74 puts tails at x = 45 and 55,
    // while y = 83 puts a single one at 50.
    if (ermine) {
        // Ermine: white fur with black tails.
        for (double y = 74; y < f.bottom; y += 9)
            for (double x = 45 + (static_cast<int>(y) % 2) * 5; x < 57; x += 10) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, y - 2.5);
                cairo_line_to(cr, x + 1.2, y + 1.5);
                cairo_line_to(cr, x - 1.2, y + 1.5);
                cairo_close_path(cr);
                SetColor(cr, kOutline);
                cairo_fill(cr);
            }
    } else {
        for (double y = 76; y < f.bottom; y += 12) {
            Dot(f, 50, y, 2.2, f.look.gold);
            Dot(f, 50, y, 0.9, f.robe);
        }
    }
    // Gold hems along both edges of the front panel.
    cairo_move_to(cr, 43, 66);
    cairo_line_to(cr, 39, f.bottom + 2);
    cairo_move_to(cr, 57, 66);
    cairo_line_to(cr, 61, f.bottom + 2);
    SetColor(cr, f.look.gold);
    // Wider than the panel's 1.0 outline, so the gold covers it along both sides.
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Runs after Face, so the collar hides the lower end of the neck, and before FrontHair, so a
// king's beard hangs over it.
void Collar(const Fig& f) {
    cairo_t* cr = f.cr;
    switch (f.style) {
        case CardsStyle::European: {
            // A pleated ruff.
            cairo_new_path(cr);
            EllipsePath(cr, 50, 65, 17, 5.5);
            Fill(f, kWhite, 0.9);
            SetColor(cr, f.outline.WithAlpha(0.6));
            cairo_set_line_width(cr, 0.6);
            for (int i = -6; i <= 6; ++i) {
                const double x = 50 + i * 2.5;
                cairo_move_to(cr, x, 62);
                cairo_line_to(cr, x, 68);
            }
            cairo_stroke(cr);
            break;
        }
        case CardsStyle::Slavic: {
            cairo_new_path(cr);
            RoundedRect(cr, 38, 60, 24, 9, 3);
            Fill(f, f.look.gold, 0.9);
            // The studs run from 41.5 to 58.5, centred on x = 50 like the band under them.
            for (int i = 0; i < 5; ++i) Dot(f, 41.5 + i * 4.25, 64.5, 1.1, f.look.red);
            break;
        }
        case CardsStyle::Eastern: {
            // Crossed lapels.
            cairo_new_path(cr);
            cairo_move_to(cr, 39, 62);
            cairo_line_to(cr, 45, 62);
            cairo_line_to(cr, 57, 86);
            cairo_line_to(cr, 52, 88);
            cairo_close_path(cr);
            Fill(f, f.look.gold, 0.9);
            // The second lapel is painted over the first, and its darker gold keeps the crossing
            // visible.
            cairo_move_to(cr, 61, 62);
            cairo_line_to(cr, 55, 62);
            cairo_line_to(cr, 45, 82);
            cairo_line_to(cr, 49, 85);
            cairo_close_path(cr);
            Fill(f, f.look.gold.Darker(0.12), 0.9);
            break;
        }
        case CardsStyle::NoFaces: break;
    }
}

void SuitBadge(const Fig& f) {
    if (f.rank != Rank::King) return;
    // Kings carry their suit on the chest.
    DrawOutlinedSuit(f.cr, f.suit, 50, 80, 9, InkOf(f.look, f.suit), f.look.gold, 1.0);
}

}  // namespace artgen::figure
