// Crowns, caps, kokoshniks and turbans: the clearest difference between the styles.
#include "FigureParts.h"

#include <cmath>

namespace artgen::figure {

namespace {

// Draws a fur rim from its top y, h units high, with fully rounded ends and short slanted hairs.
// The hairs stop 1 unit short of both edges, so h has to be more than 2. Callers draw it after the
// cap, so that it hides the cap's lower edge.
void FurBand(const Fig& f, double y, double h) {
    cairo_t* cr = f.cr;
    const Rgb fur{0.42, 0.29, 0.18};
    cairo_new_path(cr);
    RoundedRect(cr, 34.5, y, 31, h, h / 2);
    Fill(f, fur, 0.8);
    SetColor(cr, fur.Darker(0.35));
    cairo_set_line_width(cr, 0.6);
    for (double x = 37; x < 64; x += 2.2) {
        cairo_move_to(cr, x, y + 1);
        cairo_line_to(cr, x + 0.8, y + h - 1);
    }
    cairo_stroke(cr);
}

}  // namespace

void EuropeanHeadgear(const Fig& f) {
    cairo_t* cr = f.cr;
    const Rgb gold = f.look.gold;
    if (f.rank == Rank::King || f.rank == Rank::Queen) {
        const bool king = f.rank == Rank::King;
        // Smaller y is higher, so the king's crown stands 6 units taller than the queen's.
        const double top = king ? 9 : 15;
        cairo_new_path(cr);
        // The outline climbs through four points: the outer two reach top + 4 and the inner two
        // reach top. For a king that is 13, 9, 9 and 13, with dips to 22, 19 and 22 between them.
        cairo_move_to(cr, 36.5, 31);
        cairo_line_to(cr, 37, top + 4);
        cairo_line_to(cr, 42.5, 22);
        cairo_line_to(cr, 46.5, top);
        cairo_line_to(cr, 50, king ? 19 : 21);
        cairo_line_to(cr, 53.5, top);
        cairo_line_to(cr, 57.5, 22);
        cairo_line_to(cr, 63, top + 4);
        cairo_line_to(cr, 63.5, 31);
        cairo_close_path(cr);
        Fill(f, gold);
        // Comparing doubles for equality works here because x is copied from the very same
        // literals.
        for (double x : {37.0, 46.5, 53.5, 63.0}) Dot(f, x, (x == 37.0 || x == 63.0) ? top + 4 : top, 1.6, gold.Lighter(0.3));
        cairo_new_path(cr);
        // The band spans y = 26 to 31.5 and so covers the crown's bottom line at 31.
        cairo_rectangle(cr, 36.5, 26, 27, 5.5);
        Fill(f, gold.Darker(0.1));
        Jewel(f, 50, 28.7, 1.8, f.look.red);
        Jewel(f, 42, 28.7, 1.4, f.trim);
        Jewel(f, 58, 28.7, 1.4, f.trim);
    } else {
        // A feathered cap, worn at a slant.
        cairo_new_path(cr);
        // The feather comes first, so the cap painted next covers its root.
        cairo_move_to(cr, 64, 23);
        cairo_curve_to(cr, 72, 14, 80, 10, 86, 4);
        cairo_curve_to(cr, 82, 14, 74, 20, 66, 27);
        cairo_close_path(cr);
        Fill(f, kWhite, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 34, 33);
        cairo_curve_to(cr, 31, 21, 50, 13, 66, 19);
        cairo_curve_to(cr, 71, 22, 70, 28, 66, 31);
        cairo_close_path(cr);
        Fill(f, f.trim);
        cairo_new_path(cr);
        cairo_move_to(cr, 35, 33.5);
        cairo_curve_to(cr, 45, 29.5, 56, 28.5, 66, 30.5);
        cairo_line_to(cr, 66, 27);
        cairo_curve_to(cr, 56, 25, 45, 26, 34.5, 30);
        cairo_close_path(cr);
        Fill(f, gold, 0.7);
        Jewel(f, 62, 27, 1.6, f.look.red);
    }
}

void SlavicHeadgear(const Fig& f) {
    cairo_t* cr = f.cr;
    const Rgb gold = f.look.gold;
    switch (f.rank) {
        case Rank::King: {
            // A domed cap of gold plates over a fur rim, a finial on top.
            cairo_new_path(cr);
            cairo_move_to(cr, 36, 29);
            cairo_curve_to(cr, 36, 12, 64, 12, 64, 29);
            cairo_close_path(cr);
            Fill(f, gold);
            SetColor(cr, gold.Darker(0.3));
            cairo_set_line_width(cr, 0.7);
            // The three seams start apart at the rim and meet at (50, 15). For x = 43 the second
            // control point is (43 + 50) / 2 = 46.5, which bends the seam inwards.
            for (double x : {43.0, 50.0, 57.0}) {
                cairo_move_to(cr, x, 28);
                cairo_curve_to(cr, x, 22, (x + 50) / 2, 16, 50, 15);
            }
            cairo_stroke(cr);
            Jewel(f, 46, 23, 1.3, f.trim);
            Jewel(f, 54, 23, 1.3, f.look.red);
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 5);
            cairo_line_to(cr, 51.2, 12);
            cairo_line_to(cr, 48.8, 12);
            cairo_close_path(cr);
            Fill(f, gold, 0.6);
            // The ball spans y = 10.9 to 16.1, hiding both the foot of the spike and the point
            // where the seams meet.
            Dot(f, 50, 13.5, 2.6, gold.Lighter(0.2));
            // Comes last, so the fur covers the dome's straight edge at 29 and the seams' lower
            // ends at 28.
            FurBand(f, 27, 7);
            break;
        }
        // DrawFigure paints this one before the robe and face, unlike the other headgear, so the
        // face and front hair cover the crescent's lower middle.
        case Rank::Queen: {
            // Kokoshnik: a tall crescent headdress edged with pearls.
            cairo_new_path(cr);
            cairo_move_to(cr, 33, 37);
            cairo_curve_to(cr, 30, 16, 40, 7, 50, 6);
            cairo_curve_to(cr, 60, 7, 70, 16, 67, 37);
            cairo_curve_to(cr, 62, 28, 38, 28, 33, 37);
            cairo_close_path(cr);
            Fill(f, f.trim);
            for (int i = 0; i <= 14; ++i) {
                const double t = i / 14.0;
                // Runs from pi down to 0, so the pearls go from left to right: i = 0 lands at
                // (34.5, 27), i = 7 at the top (50, 9) and i = 14 at (65.5, 27). The sine is
                // subtracted because y grows downwards.
                const double a = M_PI * (1 - t);
                Dot(f, 50 + std::cos(a) * 15.5, 27 - std::sin(a) * 18, 1.1, kWhite);
            }
            Jewel(f, 50, 16, 2.8, f.look.red);
            cairo_new_path(cr);
            cairo_move_to(cr, 42, 16);
            cairo_curve_to(cr, 44, 12, 47, 12, 47.5, 16);
            cairo_move_to(cr, 58, 16);
            cairo_curve_to(cr, 56, 12, 53, 12, 52.5, 16);
            SetColor(cr, gold);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
            // The pearl fringe over the brow.
            for (int i = 0; i < 9; ++i) Dot(f, 40 + i * 2.5, 34.5 + std::sin(i * 0.39) * 0.8, 0.9, kWhite);
            break;
        }
        default: {
            // A tall fur-trimmed hat.
            cairo_new_path(cr);
            cairo_move_to(cr, 37, 30);
            cairo_curve_to(cr, 36, 16, 46, 9, 56, 10);
            cairo_curve_to(cr, 64, 12, 65, 20, 63, 30);
            cairo_close_path(cr);
            Fill(f, f.trim);
            // Covers y = 26 to 33, and so the hat's bottom line at 30.
            FurBand(f, 26, 7);
            Jewel(f, 58, 24, 1.6, gold);
            break;
        }
    }
}

void EasternHeadgear(const Fig& f) {
    cairo_t* cr = f.cr;
    const Rgb gold = f.look.gold;
    switch (f.rank) {
        case Rank::King: {
            // A tiered, tapering crown with flared wings over the ears.
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, 50 + side * 12, 29);
                cairo_curve_to(cr, 50 + side * 18, 30, 50 + side * 20, 36, 50 + side * 17, 42);
                cairo_curve_to(cr, 50 + side * 16, 36, 50 + side * 14, 33, 50 + side * 11, 33);
                cairo_close_path(cr);
                Fill(f, gold, 0.7);
            }
            // Each row holds the tier's lower y, half its width, and its height.
            const double tiers[][3] = {{24, 13, 4}, {19.5, 10, 3.5}, {15.5, 7.5, 3}, {12, 5, 2.6}};
            for (const auto& t : tiers) {
                cairo_new_path(cr);
                // The extra 1 in the height makes each tier reach into the one below: the second
                // spans 16 to 20.5, while the first begins at 20. Without it, gaps would show
                // between the tiers.
                RoundedRect(cr, 50 - t[1], t[0] - t[2], 2 * t[1], t[2] + 1, 1.5);
                Fill(f, gold, 0.7);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 0.5);
            cairo_curve_to(cr, 51, 4, 53, 7, 53.5, 9.5);
            cairo_line_to(cr, 46.5, 9.5);
            cairo_curve_to(cr, 47, 7, 49, 4, 50, 0.5);
            cairo_close_path(cr);
            Fill(f, gold.Lighter(0.15), 0.7);
            cairo_new_path(cr);
            // Spans y = 25 to 31, hiding the lower edge of the widest tier.
            cairo_rectangle(cr, 36, 25, 28, 6);
            Fill(f, gold.Darker(0.1), 0.8);
            Jewel(f, 50, 28, 1.9, f.robe);
            for (double x : {40.0, 45.0, 55.0, 60.0}) Dot(f, x, 28, 0.9, f.look.red);
            break;
        }
        case Rank::Queen: {
            // A fan-shaped headdress with strings of beads at the temples.
            cairo_new_path(cr);
            cairo_move_to(cr, 33, 29);
            cairo_curve_to(cr, 28, 10, 72, 10, 67, 29);
            cairo_close_path(cr);
            Fill(f, f.trim);
            SetColor(cr, gold);
            cairo_set_line_width(cr, 1.1);
            for (int i = 0; i < 7; ++i) {
                // The ribs spread evenly from 0.12 pi to 0.88 pi, symmetric about the vertical: i
                // = 3 gives exactly 0.5 pi, straight up.
                const double a = M_PI * (0.12 + 0.76 * i / 6.0);
                cairo_move_to(cr, 50, 29);
                cairo_line_to(cr, 50 - std::cos(a) * 17, 29 - std::sin(a) * 15);
            }
            cairo_stroke(cr);
            cairo_new_path(cr);
            // Covers the point at (50, 29) where all the ribs meet.
            cairo_rectangle(cr, 35.5, 26, 29, 5);
            Fill(f, gold, 0.8);
            Jewel(f, 50, 21, 2.4, f.look.red);
            // Seven beads hang on either side, from y = 33 to 52.2, drifting outwards from 15 to
            // 16.8 units off centre. Red falls on even i, so a string begins and ends in red.
            for (int side = -1; side <= 1; side += 2)
                for (int i = 0; i < 7; ++i) Dot(f, 50 + side * (15 + i * 0.3), 33 + i * 3.2, 1.0, i % 2 ? gold : f.look.red);
            break;
        }
        default: {
            // A wrapped turban with a jewel and a plume.
            cairo_new_path(cr);
            // The plume's foot, at y = 20 to 21, lies inside the turban's oval, which starts at
            // 17.5 and is painted over it.
            cairo_move_to(cr, 51, 20);
            cairo_curve_to(cr, 52, 12, 56, 6, 62, 2);
            cairo_curve_to(cr, 60, 9, 56, 15, 54, 21);
            cairo_close_path(cr);
            Fill(f, kWhite, 0.7);
            cairo_new_path(cr);
            EllipsePath(cr, 50, 27, 16.5, 9.5);
            Fill(f, f.trim);
            SetColor(cr, f.trim.Darker(0.3));
            cairo_set_line_width(cr, 0.8);
            // Each fold starts higher and is shorter than the last: the first runs from (35, 30)
            // to (65, 30), the fourth from (41, 21) to (60.5, 24). The left ends rise by 3 a step
            // and the right by 2, so the folds look wound at a slant.
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, 35 + i * 2, 30 - i * 3);
                cairo_curve_to(cr, 45, 22 - i * 2, 55, 24 + i * 1.5, 65 - i * 1.5, 30 - i * 2);
            }
            cairo_stroke(cr);
            // Drawn after the folds, so that they do not cross the stone.
            Jewel(f, 50, 28, 2.6, f.robe);
            break;
        }
    }
}

}  // namespace artgen::figure
