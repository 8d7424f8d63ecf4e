/*
 * Paints the court cards' pictures. NoFaces gets a large letter and suit; the other styles get a
 * framed, double-headed figure. The framed kind is built in layers: frame background, two clipped
 * figures, frame lines, then the suits. The second head and second suit reuse the upper half's
 * coordinates after a half turn of the whole card, so what is placed for one half lands mirrored
 * through the centre in the other.
 */
#include "Courts.h"

#include "Figure.h"
#include "Fonts.h"

#include <cmath>

namespace artgen {

namespace {

// The frame sits between the two index columns and is symmetric under a half turn.
constexpr double kFrameX = kIndexColumnRight + kIndexToFrameGap, kFrameY = 24;
// Taking the margin off both sides centres the frame on the card, which the half turn in
// DrawCourtFace depends on.
constexpr double kFrameW = kCardW - 2 * kFrameX, kFrameH = kCardH - 2 * kFrameY;

// The split between the two heads is slanted on the Slavic cards, as on their printed decks.
double SplitSlant(CardsStyle style) { return style == CardsStyle::Slavic ? 22 : 0; }

void DrawNoFacesCourt(cairo_t* cr, Rank rank, Suit suit) {
    const StyleLook& look = Look(CardsStyle::NoFaces);
    const Rgb ink = InkOf(look, suit);
    cairo_new_path(cr);
    TextPath(cr, Font::SansBold, RankText(look, rank), kCardW / 2.0, 92, 128, 150);
    SetColor(cr, ink);
    cairo_fill(cr);
    DrawSuit(cr, suit, kCardW / 2.0, 300, 96, ink);
}

void DrawFrameBack(cairo_t* cr, const StyleLook& look, CardsStyle style) {
    cairo_new_path(cr);
    RoundedRect(cr, kFrameX, kFrameY, kFrameW, kFrameH, 6);
    SetColor(cr, look.frameFill);
    cairo_fill(cr);
    if (style == CardsStyle::Eastern) {
        // Fine diagonal hatching: a lacquered screen behind the figure.
        Saved s(cr);
        // The fill above used up the path, so it is built again for the clip, which in turn leaves
        // an empty path for the lines.
        RoundedRect(cr, kFrameX, kFrameY, kFrameW, kFrameH, 6);
        cairo_clip(cr);
        SetColor(cr, look.frameLine.WithAlpha(0.10));
        cairo_set_line_width(cr, 1.2);
        // Lines lean 45 degrees, ending kFrameH to the left of where they start, so starts must
        // run on to kFrameW + kFrameH to cover the lower right corner.
        for (double d = -kFrameH; d < kFrameW + kFrameH; d += 9) {
            cairo_move_to(cr, kFrameX + d, kFrameY);
            cairo_line_to(cr, kFrameX + d - kFrameH, kFrameY + kFrameH);
        }
        cairo_stroke(cr);
    }
}

void DrawFrameLines(cairo_t* cr, const StyleLook& look, CardsStyle style) {
    cairo_new_path(cr);
    RoundedRect(cr, kFrameX, kFrameY, kFrameW, kFrameH, 6);
    SetColor(cr, look.frameLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (style != CardsStyle::European) {
        RoundedRect(cr, kFrameX + 5, kFrameY + 5, kFrameW - 10, kFrameH - 10, 3);
        SetColor(cr, look.gold);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    const double cy = kCardH / 2.0;
    const double slant = SplitSlant(style);
    // One end is lowered and the other raised by the same amount, so the line passes through the
    // card's centre and a half turn maps it onto itself.
    cairo_move_to(cr, kFrameX, cy + slant);
    cairo_line_to(cr, kFrameX + kFrameW, cy - slant);
    SetColor(cr, look.frameLine.WithAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

void DrawCourtFace(cairo_t* cr, CardsStyle style, Rank rank, Suit suit) {
    if (style == CardsStyle::NoFaces) {
        DrawNoFacesCourt(cr, rank, suit);
        return;
    }
    const StyleLook& look = Look(style);
    Saved saved(cr);
    DrawFrameBack(cr, look, style);
    {
        Saved clip(cr);
        cairo_new_path(cr);
        // The inset of 1.5 is half the frame line's width of 3, so the figure stops at that line's
        // inner edge.
        RoundedRect(cr, kFrameX + 1.5, kFrameY + 1.5, kFrameW - 3, kFrameH - 3, 5);
        cairo_clip(cr);
        const double halfH = kFrameH / 2;
        for (int turn = 0; turn < 2; ++turn) {
            // A Cairo clip can only shrink, so the first half's clip must be restored away before
            // the second is set.
            Saved s(cr);
            if (turn == 1) {
                // Together these send (x, y) to (kCardW - x, kCardH - y).
                cairo_translate(cr, kCardW, kCardH);
                cairo_rotate(cr, M_PI);
            }
            // Each head gets its half; the robes meet at the split.
            const double slant = SplitSlant(style);
            // The 2 unit overshoot leaves the outer edge to the frame's clip. The lower edge
            // follows the split line, so for Slavic cards it runs from 22 below the middle on the
            // left to 22 above it on the right.
            cairo_move_to(cr, kFrameX - 2, kFrameY - 2);
            cairo_line_to(cr, kFrameX + kFrameW + 2, kFrameY - 2);
            cairo_line_to(cr, kFrameX + kFrameW + 2, kCardH / 2.0 - slant);
            cairo_line_to(cr, kFrameX - 2, kCardH / 2.0 + slant);
            cairo_close_path(cr);
            cairo_clip(cr);
            // Puts the origin at the frame's corner; the figure is then given the frame's width
            // and half its height.
            cairo_translate(cr, kFrameX, kFrameY);
            DrawFigure(cr, CourtKind{style, rank, suit}, kFrameW, halfH, 1.22);
        }
    }
    // Drawn after the figures, so the split line covers the seam between the two halves.
    DrawFrameLines(cr, look, style);
    // The suit beside the head, as on printed courts.
    for (int turn = 0; turn < 2; ++turn) {
        Saved s(cr);
        if (turn == 1) {
            cairo_translate(cr, kCardW, kCardH);
            cairo_rotate(cr, M_PI);
        }
        DrawOutlinedSuit(cr, suit, kFrameX + 22, kFrameY + 24, 26, InkOf(look, suit), look.frameFill, 2);
    }
}

}  // namespace artgen
