// Hair, face and beard.
#include "FigureParts.h"

#include <cmath>

namespace artgen::figure {

// Painted before the robe, which then covers the hair below the shoulders. The king's oval is 4
// units wider than the face on either side and the jack's 2.5, and that margin is what shows as
// hair once Face is drawn.
void BackHair(const Fig& f) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    if (f.rank == Rank::Queen) {
        cairo_move_to(cr, 50, 25);
        cairo_curve_to(cr, 31, 25, 29, 50, 31, 80);
        cairo_curve_to(cr, 36, 84, 41, 82, 42, 70);
        cairo_line_to(cr, 58, 70);
        cairo_curve_to(cr, 59, 82, 64, 84, 69, 80);
        cairo_curve_to(cr, 71, 50, 69, 25, 50, 25);
        cairo_close_path(cr);
    } else if (f.rank == Rank::King) {
        EllipsePath(cr, 50, 48, 16.5, 19);
    } else {
        EllipsePath(cr, 50, 45, 15, 17);
    }
    Fill(f, f.hair);
}

void Face(const Fig& f) {
    cairo_t* cr = f.cr;
    // Neck first, so the collar and the face cover its ends.
    cairo_new_path(cr);
    cairo_rectangle(cr, 45, 55, 10, 10);
    Fill(f, f.skin.Darker(0.06), 0.8);
    cairo_new_path(cr);
    EllipsePath(cr, 50, 44, 12.5, 15.5);
    Fill(f, f.skin);
    // Brows, eyes, nose and mouth: a printed card's few strokes.
    SetColor(cr, f.outline);
    cairo_set_line_width(cr, 0.9);
    // The cap style is not reset here, so later strokes of the same figure, such as the strands in
    // a king's beard, have round ends too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 42, 39.5);
    cairo_curve_to(cr, 43.5, 38, 46, 38, 47.5, 39.5);
    // A new starting point keeps the second brow separate from the first, though one stroke paints
    // both.
    cairo_move_to(cr, 52.5, 39.5);
    cairo_curve_to(cr, 54, 38, 56.5, 38, 58, 39.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, 45, 43, 1.9, 1.3);
    EllipsePath(cr, 55, 43, 1.9, 1.3);
    SetColor(cr, Rgb{0.12, 0.12, 0.18});
    cairo_fill(cr);
    SetColor(cr, f.outline.WithAlpha(0.8));
    cairo_move_to(cr, 50.5, 43);
    cairo_line_to(cr, 49, 49.5);
    cairo_line_to(cr, 51.2, 50.2);
    cairo_stroke(cr);
    // The blush is mostly transparent, so the skin shows through. Dot clears the path, which is
    // why the nose is stroked before this.
    if (f.rank == Rank::Queen) {
        Dot(f, 43.5, 50, 2.6, Rgb{0.95, 0.45, 0.45, 0.35});
        Dot(f, 56.5, 50, 2.6, Rgb{0.95, 0.45, 0.45, 0.35});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 47, 53.5);
    // The control points lie below the ends (55.2 against 53.5, y growing downwards), so the
    // corners of the mouth turn up.
    cairo_curve_to(cr, 48.5, 55.2, 51.5, 55.2, 53, 53.5);
    SetColor(cr, Rgb{0.72, 0.14, 0.16});
    cairo_set_line_width(cr, f.rank == Rank::Queen ? 1.6 : 1.1);
    cairo_stroke(cr);
}

void FrontHair(const Fig& f) {
    cairo_t* cr = f.cr;
    if (f.rank == Rank::King) {
        // Beard and moustache.
        cairo_new_path(cr);
        // The beard begins at x = 37.6 and 62.4, almost on the edges of the face oval at 37.5 and
        // 62.5. Its inner edge passes at y = 56.5, below the mouth, whose lowest point is about
        // 54.8.
        cairo_move_to(cr, 37.6, 45);
        cairo_curve_to(cr, 38, 62, 44, 71, 50, 73);
        cairo_curve_to(cr, 56, 71, 62, 62, 62.4, 45);
        cairo_curve_to(cr, 60, 53, 57, 56, 50, 56.5);
        cairo_curve_to(cr, 43, 56, 40, 53, 37.6, 45);
        cairo_close_path(cr);
        Fill(f, f.hair, 0.9);
        cairo_new_path(cr);
        // At the centre the moustache ends at y = 53.5, which leaves the middle of the mouth
        // visible above the beard.
        cairo_move_to(cr, 50, 51.5);
        cairo_curve_to(cr, 46, 50, 42, 52, 40.5, 55.5);
        cairo_curve_to(cr, 44, 54, 47, 54, 50, 53.5);
        cairo_curve_to(cr, 53, 54, 56, 54, 59.5, 55.5);
        cairo_curve_to(cr, 58, 52, 54, 50, 50, 51.5);
        cairo_close_path(cr);
        Fill(f, f.hair.Darker(0.15), 0.7);
        SetColor(cr, f.hair.Darker(0.35));
        cairo_set_line_width(cr, 0.6);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, 50 + i * 3.2, 58);
            // The factor of i shrinks from 3.2 at the top to 2.4 at the bottom, so the strands
            // draw together towards the chin: the outermost go from 6.4 off centre to 4.8.
            cairo_curve_to(cr, 50 + i * 3.4, 63, 50 + i * 3, 67, 50 + i * 2.4, 70);
        }
        cairo_stroke(cr);
    } else if (f.rank == Rank::Queen) {
        cairo_new_path(cr);
        cairo_move_to(cr, 37.5, 42);
        cairo_curve_to(cr, 37, 29, 46, 27, 50, 31);
        cairo_curve_to(cr, 54, 27, 63, 29, 62.5, 42);
        cairo_curve_to(cr, 60, 35, 55, 33, 50, 34);
        cairo_curve_to(cr, 45, 33, 40, 35, 37.5, 42);
        cairo_close_path(cr);
        Fill(f, f.hair, 0.8);
    } else {
        // Jacks wear curls at the sides below their hats.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            EllipsePath(cr, 50 + side * 12.5, 48, 3.5, 6);
            Fill(f, f.hair, 0.8);
        }
        // Jacks of clubs and spades also get a thin moustache; the red suits stay clean-shaven.
        if (f.suit == Suit::Clubs || f.suit == Suit::Spades) {
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 50.8);
            cairo_curve_to(cr, 46, 50, 43, 52, 42.5, 54);
            cairo_curve_to(cr, 45, 53, 48, 52.5, 50, 52.4);
            cairo_curve_to(cr, 52, 52.5, 55, 53, 57.5, 54);
            cairo_curve_to(cr, 57, 52, 54, 50, 50, 50.8);
            cairo_close_path(cr);
            Fill(f, f.hair.Darker(0.2), 0.5);
        }
    }
}

}  // namespace artgen::figure
