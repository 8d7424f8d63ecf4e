/*
 * Paints one card face with Cairo, layer by layer. DrawFace turns the card number into a suit and
 * rank, lays the paper, clips to the card's outline, then draws a court, an ace or a grid of pips,
 * and last the two corner indexes, so that they lie on top. The helpers pass nothing to one
 * another but the Cairo context, so what one leaves set there, such as the clip, holds for the
 * next until the Saved guard in DrawFace ends.
 */
#include "Faces.h"

#include "Courts.h"

#include <cmath>
#include <vector>

namespace artgen {

namespace {

// The index column at the top left (and, turned round, at the bottom right). Ranks are big so
// that they stay readable on a phone, where a card is shown about 140 pixels wide.
constexpr double kIndexCx = 36;
constexpr double kRankTop = 16;
constexpr double kRankCap = 58;
// Text centred on kIndexCx can be this wide before its right end passes kIndexColumnRight.
constexpr double kIndexMaxW = 2 * (kIndexColumnRight - kIndexCx);
constexpr double kIndexSuitCy = 108;
constexpr double kIndexSuitH = 40;

// Pip grid: three columns, rows spread from kPipTop to the mirrored bottom row.
constexpr double kPipColL = 98, kPipColC = kCardW / 2.0, kPipColR = kCardW - 98;
constexpr double kPipTop = 76;
// Mirrors kPipTop about the card's middle, so rows t and 1 - t swap places when the card is turned
// round.
constexpr double kPipBottom = kCardH - kPipTop;

double PipHeight(Suit s) {
    switch (s) {
        case Suit::Diamonds: return 56;
        case Suit::Hearts: return 49;
        case Suit::Clubs: return 52;
        case Suit::Spades: return 53;
    }
    return 52;
}

struct Pip {
    double x;
    double t;  // 0 = top row, 1 = bottom row
};

// Aces and courts get an empty list, for which DrawPips draws nothing. Seven is the one layout
// that is not symmetric from top to bottom: its centre pip at 0.25 has no partner at 0.75.
std::vector<Pip> PipLayout(Rank rank) {
    const double L = kPipColL, C = kPipColC, R = kPipColR;
    switch (rank) {
        case Rank::Two: return {{C, 0}, {C, 1}};
        case Rank::Three: return {{C, 0}, {C, 0.5}, {C, 1}};
        case Rank::Four: return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
        case Rank::Five: return {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
        case Rank::Six: return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        case Rank::Seven: return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        case Rank::Eight:
            return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
        case Rank::Nine:
            return {{L, 0}, {R, 0}, {L, 1 / 3.0}, {R, 1 / 3.0}, {C, 0.5},
                    {L, 2 / 3.0}, {R, 2 / 3.0}, {L, 1}, {R, 1}};
        // The side rows sit a third apart and the centre pips fall midway between the outer pairs:
        // (0 + 1/3) / 2 = 1/6 and (2/3 + 1) / 2 = 5/6.
        case Rank::Ten:
            return {{L, 0}, {R, 0}, {C, 1 / 6.0}, {L, 1 / 3.0}, {R, 1 / 3.0},
                    {L, 2 / 3.0}, {R, 2 / 3.0}, {C, 5 / 6.0}, {L, 1}, {R, 1}};
        default: return {};
    }
}

void DrawCornerIndex(cairo_t* cr, const StyleLook& look, Rank rank, Suit suit) {
    const Rgb ink = InkOf(look, suit);
    cairo_new_path(cr);
    // TextPath would squeeze a wide text to kIndexMaxW anyway; the condensed face leaves it less
    // to squeeze.
    const Font font = rank == Rank::Ten && look.rankFont == Font::SansBold ? Font::SansCondensedBold : look.rankFont;
    TextPath(cr, font, RankText(look, rank), kIndexCx, kRankTop, kRankCap, kIndexMaxW);
    SetColor(cr, ink);
    cairo_fill(cr);
    DrawSuit(cr, suit, kIndexCx, kIndexSuitCy, kIndexSuitH, ink);
}

void DrawPips(cairo_t* cr, Rank rank, Suit suit, const Rgb& ink) {
    const double h = PipHeight(suit);
    for (const Pip& p : PipLayout(rank)) {
        // A t of 0.5 lands on the card's middle. The strict comparison below keeps that row
        // upright, while 0.75 is turned over.
        const double y = kPipTop + (kPipBottom - kPipTop) * p.t;
        // Pips below the middle face the other way, as on a printed card.
        DrawSuit(cr, suit, p.x, y, h, ink, p.t > 0.5);
    }
}

void DrawAce(cairo_t* cr, const StyleLook& look, CardsStyle style, Suit suit) {
    const Rgb ink = InkOf(look, suit);
    const double cx = kCardW / 2.0, cy = kCardH / 2.0;
    const bool grand = suit == Suit::Spades && style != CardsStyle::NoFaces;
    // Slavic and Eastern aces get the ring in every suit, European ones in spades alone, and
    // NoFaces aces not at all.
    if (style == CardsStyle::Slavic || style == CardsStyle::Eastern || grand) {
        // A ring of small ornaments gives the ace the weight of a printed one.
        Saved saved(cr);
        const double r = grand ? 104 : 96;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColor(cr, look.gold.WithAlpha(0.9));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The stroke above emptied the path, so no line joins the two circles.
        cairo_arc(cr, cx, cy, r - 8, 0, 2 * M_PI);
        SetColor(cr, ink.WithAlpha(0.55));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        const int n = style == CardsStyle::Eastern ? 16 : 12;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double px = cx + std::cos(a) * (r + 10), py = cy + std::sin(a) * (r + 10);
            if (style == CardsStyle::Eastern) {
                // Undoes the move and turn after each square; otherwise they would add up round
                // the ring.
                Saved s(cr);
                cairo_translate(cr, px, py);
                cairo_rotate(cr, a);
                cairo_rectangle(cr, -4, -4, 8, 8);
                SetColor(cr, look.gold);
                cairo_fill(cr);
            } else {
                cairo_arc(cr, px, py, 4.5, 0, 2 * M_PI);
                SetColor(cr, i % 2 ? look.gold : ink);
                cairo_fill(cr);
            }
        }
    }
    const double h = grand ? 150 : 136;
    DrawSuit(cr, suit, cx, cy + (suit == Suit::Hearts ? 4 : 0), h, ink);
}

void DrawInnerBorder(cairo_t* cr, const StyleLook& look) {
    cairo_new_path(cr);
    RoundedRect(cr, 6.5, 6.5, kCardW - 13, kCardH - 13, kCornerRadius - 5);
    SetColor(cr, look.frameLine.WithAlpha(0.75));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

// A further clip can only shrink the area, so the caller needs a saved state around this call to
// draw outside the card again.
void ClipToCard(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedRect(cr, 0, 0, kCardW, kCardH, kCornerRadius);
    cairo_clip(cr);
}

void DrawPaper(cairo_t* cr, const StyleLook& look) {
    cairo_new_path(cr);
    RoundedRect(cr, 0, 0, kCardW, kCardH, kCornerRadius);
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, kCardW, kCardH);
    cairo_pattern_add_color_stop_rgb(grad, 0, look.paper.r, look.paper.g, look.paper.b);
    const Rgb shade = look.paper.Darker(0.035);
    cairo_pattern_add_color_stop_rgb(grad, 1, shade.r, shade.g, shade.b);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so this drops just the local one.
    cairo_pattern_destroy(grad);
    RoundedRect(cr, 1, 1, kCardW - 2, kCardH - 2, kCornerRadius - 1);
    SetColor(cr, look.paperEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawFace(cairo_t* cr, CardsStyle style, int index) {
    const StyleLook& look = Look(style);
    const Suit suit = SuitOf(index);
    const Rank rank = RankOf(index);
    Saved saved(cr);
    DrawPaper(cr, look);
    ClipToCard(cr);
    if (look.innerBorder) DrawInnerBorder(cr, look);
    if (IsCourt(rank)) {
        DrawCourtFace(cr, style, rank, suit);
    } else if (rank == Rank::Ace) {
        DrawAce(cr, look, style, suit);
    } else {
        DrawPips(cr, rank, suit, InkOf(look, suit));
    }
    // The second turn maps (x, y) to (kCardW - x, kCardH - y), which puts the same index upside
    // down in the opposite corner.
    for (int turn = 0; turn < 2; ++turn) {
        Saved s(cr);
        if (turn == 1) {
            cairo_translate(cr, kCardW, kCardH);
            cairo_rotate(cr, M_PI);
        }
        DrawCornerIndex(cr, look, rank, suit);
    }
}

}  // namespace artgen
