/*
 * Draws the control icons, window panels, buttons, two marked card slots and the application icon.
 * Icons are vector paths laid out in fractions of the canvas width, with y growing downwards,
 * while panels and buttons are computed pixel by pixel from their distance to a rounded outline.
 * Composite pictures draw their base first and then paint over it, so the order of calls decides
 * what stays visible. Most path steps begin with a fresh path, because a leftover one would be
 * painted again.
 */
#include "Controls.h"

#include "Fonts.h"
#include "Icons.h"
#include "Pixels.h"
#include "Style.h"
#include "Suits.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// The dark outline is stroked first and the light fill then covers its inner half, leaving a rim
// about 2 pixels wide. The preserving stroke keeps the path for that fill.
void FilledArrowHead(cairo_t* cr, double cx, double cy, double r, double angle, double size) {
    cairo_new_path(cr);
    ArrowHead(cr, cx, cy, r, angle, size);
    SetColor(cr, Rgb{0, 0, 0, 0.25});
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgb{1, 1, 1, 0.9});
    cairo_fill(cr);
}

void NewGame(cairo_t* cr, double s) {
    // A card with a star of newness on its corner.
    cairo_new_path(cr);
    RoundedRect(cr, s * 0.22, s * 0.16, s * 0.44, s * 0.64, s * 0.06);
    StrokeIcon(cr, s * 0.06);
    // The mark spans 0.53 to 0.87 of the side both ways, so it straddles the card's right edge at
    // 0.66.
    const double cx = s * 0.70, cy = s * 0.70, r = s * 0.17;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    StrokeIcon(cr, s * 0.075);
}

void Replay(cairo_t* cr, double s) {
    // The same deal round again: a loop that comes back to its start.
    const double c = s / 2, r = s * 0.29;
    cairo_new_path(cr);
    // Angles grow clockwise on screen because y points down. The arc covers 1.7 pi and leaves a
    // gap centred on 1.5 pi, the top, where the arrow head at 1.42 pi follows the arc's end at
    // 1.35 pi.
    cairo_arc(cr, c, c, r, -M_PI * 0.35, M_PI * 1.35);
    StrokeIcon(cr, s * 0.075);
    FilledArrowHead(cr, c, c, r, M_PI * 1.42, s * 0.13);
    cairo_new_path(cr);
    cairo_move_to(cr, c - s * 0.06, c - s * 0.09);
    cairo_line_to(cr, c + s * 0.09, c);
    cairo_line_to(cr, c - s * 0.06, c + s * 0.09);
    cairo_close_path(cr);
    SetColor(cr, Rgb{1, 1, 1, 0.9});
    cairo_fill(cr);
}

void Undo(cairo_t* cr, double s) {
    // A hook turning back to the left.
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.36, s * 0.36);
    cairo_line_to(cr, s * 0.58, s * 0.36);
    // The arc starts at the top of its circle, 0.55 - 0.19 = 0.36, exactly where the line above
    // ended, and finishes at 0.74, the height of the line below. Changing one of these numbers
    // alone would put a kink in the hook.
    cairo_arc(cr, s * 0.58, s * 0.55, s * 0.19, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, s * 0.30, s * 0.74);
    StrokeIcon(cr, s * 0.075);
    cairo_new_path(cr);
    // The head's base lies at 0.38, just past the shaft's start at 0.36, so the shaft's end is
    // covered.
    cairo_move_to(cr, s * 0.16, s * 0.36);
    cairo_line_to(cr, s * 0.38, s * 0.20);
    cairo_line_to(cr, s * 0.38, s * 0.52);
    cairo_close_path(cr);
    SetColor(cr, Rgb{0, 0, 0, 0.25});
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgb{1, 1, 1, 0.9});
    cairo_fill(cr);
}

void Hint(cairo_t* cr, double s) {
    // A light bulb.
    const double c = s / 2;
    cairo_new_path(cr);
    // Sweeps 1.4 pi over the top and leaves the bottom open; the next two lines close it into a
    // narrower neck.
    cairo_arc(cr, c, s * 0.40, s * 0.22, M_PI * 0.80, M_PI * 2.20);
    cairo_line_to(cr, c + s * 0.09, s * 0.70);
    cairo_line_to(cr, c - s * 0.09, s * 0.70);
    cairo_close_path(cr);
    StrokeIcon(cr, s * 0.065);
    cairo_new_path(cr);
    cairo_move_to(cr, c - s * 0.08, s * 0.82);
    cairo_line_to(cr, c + s * 0.08, s * 0.82);
    StrokeIcon(cr, s * 0.065);
}

void Themes(cairo_t* cr, double s) {
    // Two cards, the front one turned, for a change of faces and backs.
    for (int i = 0; i < 2; ++i) {
        // Restores the transformation at the end of each pass; otherwise the second card's turn
        // would be added to the first's.
        Saved saved(cr);
        cairo_translate(cr, s * 0.5, s * 0.52);
        cairo_rotate(cr, i == 0 ? -0.30 : 0.22);
        cairo_new_path(cr);
        RoundedRect(cr, -s * 0.19, -s * 0.29, s * 0.38, s * 0.58, s * 0.05);
        StrokeIcon(cr, s * 0.06);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.47, s * 0.42);
    cairo_line_to(cr, s * 0.62, s * 0.62);
    StrokeIcon(cr, s * 0.05);
}

void Settings(cairo_t* cr, double s) {
    // A gear: eight teeth round a ring.
    const double c = s / 2, outer = s * 0.38, inner = s * 0.29;
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, w = M_PI / 14;
        // On the first pass there is no current point, and Cairo then treats this line as a move,
        // so no separate start is needed.
        cairo_line_to(cr, c + inner * std::cos(a - 2 * w), c + inner * std::sin(a - 2 * w));
        cairo_line_to(cr, c + outer * std::cos(a - w), c + outer * std::sin(a - w));
        cairo_line_to(cr, c + outer * std::cos(a + w), c + outer * std::sin(a + w));
        cairo_line_to(cr, c + inner * std::cos(a + 2 * w), c + inner * std::sin(a + 2 * w));
    }
    cairo_close_path(cr);
    StrokeIcon(cr, s * 0.055);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, s * 0.11, 0, 2 * M_PI);
    StrokeIcon(cr, s * 0.055);
}

void Statistics(cairo_t* cr, double s) {
    // Three bars on a base line.
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.16, s * 0.82);
    cairo_line_to(cr, s * 0.84, s * 0.82);
    StrokeIcon(cr, s * 0.06);
    // Fractions of the side, measured up from 0.70: the bars end at 0.42, 0.24 and 0.08. Their
    // centres are 0.23 apart and the strokes 0.11 wide, which keeps them separate.
    const double heights[] = {0.28, 0.46, 0.62};
    for (int i = 0; i < 3; ++i) {
        const double x = s * (0.27 + 0.23 * i);
        cairo_new_path(cr);
        cairo_move_to(cr, x, s * 0.70);
        cairo_line_to(cr, x, s * (0.70 - heights[i]));
        StrokeIcon(cr, s * 0.11);
    }
}

// A rounded rectangle shaded pixel by pixel: its own face over a soft shadow below it.
template <typename Face>
void ShadedBox(const Canvas& canvas, double margin, double radius, double shadowSigma, double shadowDrop, Face face) {
    const double w = canvas.Width(), h = canvas.Height();
    ShadePixels(canvas, [&](double x, double y) {
        const double d = RoundedRectDistance(x, y, margin, margin, w - 2 * margin, h - 2 * margin, radius);
        // Sampling higher up by the drop moves the shadow's shape down by the same amount.
        const double ds = RoundedRectDistance(x, y - shadowDrop, margin, margin, w - 2 * margin, h - 2 * margin, radius);
        // This is the profile of a straight edge blurred by a Gaussian: it nears 0.45 deep inside,
        // is 0.225 on the outline and fades to 0 outside.
        const double shadow = 0.45 * 0.5 * std::erfc(ds / (shadowSigma * std::sqrt(2.0)));
        // Distance to the nearest side of the canvas, used below to fade the shadow out before it
        // would be cut off in a visible line.
        const double edge = std::fmin(std::fmin(x, y), std::fmin(w - x, h - y));
        const double cover = SmoothStep(0.5, -0.5, d);
        const Rgb f = face(x, y, d);
        // Over the shadow where the face is partly drawn (its anti-aliased rim).
        const double a = cover + shadow * SmoothStep(1, 4, edge) * (1 - cover);
        // Leaves before the division below, which needs a nonzero alpha.
        if (a <= 0) return Rgb{0, 0, 0, 0};
        // The shadow is black and adds only alpha, so the face's colour is weighted by its share
        // of the total. With cover 0.5 and a shadow of 0.4 away from the canvas edge, alpha is 0.5
        // + 0.4 * 0.5 = 0.7 and k is about 0.71.
        const double k = cover / a;
        return Rgb{f.r * k, f.g * k, f.b * k, a};
    });
}

}  // namespace

void DrawControlIcon(const Canvas& canvas, ControlIcon icon) {
    cairo_t* cr = canvas.Context();
    // The width alone sets the scale, so the canvas is expected to be square.
    const double s = canvas.Width();
    switch (icon) {
        case ControlIcon::NewGame: NewGame(cr, s); break;
        case ControlIcon::Replay: Replay(cr, s); break;
        case ControlIcon::Undo: Undo(cr, s); break;
        case ControlIcon::Hint: Hint(cr, s); break;
        case ControlIcon::Themes: Themes(cr, s); break;
        case ControlIcon::Settings: Settings(cr, s); break;
        case ControlIcon::Statistics: Statistics(cr, s); break;
    }
}

// The badge goes on after the icon and hides what lies beneath it, a disc from 0.52 to 0.96 of the
// side in the lower right.
void DrawAdvertIcon(const Canvas& canvas, ControlIcon icon) {
    DrawControlIcon(canvas, icon);
    cairo_t* cr = canvas.Context();
    const double s = canvas.Width();
    const double cx = s * 0.74, cy = s * 0.74, r = s * 0.22;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, {0.98, 0.76, 0.26});
    cairo_fill_preserve(cr);
    SetColor(cr, {0.20, 0.12, 0.02, 0.6});
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
    // The play mark sits a little right of the middle, so that it looks centred.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.34, cy - r * 0.48);
    cairo_line_to(cr, cx + r * 0.52, cy);
    cairo_line_to(cr, cx - r * 0.34, cy + r * 0.48);
    cairo_close_path(cr);
    SetColor(cr, {0.20, 0.12, 0.02});
    cairo_fill(cr);
}

void DrawPanel(const Canvas& canvas) {
    const double h = canvas.Height();
    const Rgb top{0.16, 0.36, 0.23}, bottom{0.09, 0.25, 0.15}, rim{0.80, 0.70, 0.42};
    // Margin, radius and shadow are in pixels, not fractions, so panels of different sizes keep
    // the same corners and rim. The margin leaves room for the shadow.
    ShadedBox(canvas, 16, 26, 7, 5, [&](double, double y, double d) {
        // A thin gold rim inside the edge, the green face darkening downwards.
        const Rgb face = Mix(top, bottom, y / h);
        // The product of a rising and a falling step makes a band: full gold from 4.5 to 2.5
        // pixels inside the outline, with green on both sides of it.
        return Mix(face, rim, SmoothStep(-5.5, -4.5, d) * (1 - SmoothStep(-2.5, -1.5, d)));
    });
}

void DrawButton(const Canvas& canvas) {
    const double h = canvas.Height();
    const Rgb light{0.99, 0.95, 0.80}, dark{0.88, 0.76, 0.48}, edge{0.55, 0.42, 0.18};
    ShadedBox(canvas, 5, 14, 2.5, 2.5, [&](double, double y, double d) {
        // The power holds the light colour longer: halfway down, the mix is only about 0.35
        // instead of 0.5.
        const Rgb face = Mix(light, dark, std::pow(y / h, 1.5));
        // A darker band along the lower edge makes it stand up from the window.
        const double lower = SmoothStep(h - 13, h - 9, y);
        // The lower band is laid over the face first, then the full-strength outline over both, so
        // the outline looks the same all the way round.
        return Mix(Mix(face, edge, 0.55 * lower), edge, SmoothStep(-2.5, -1.0, d));
    });
}

void DrawFoundationSlot(const Canvas& canvas) {
    DrawSlot(canvas);
    cairo_t* cr = canvas.Context();
    const double w = canvas.Width(), h = canvas.Height();
    const Rgb faint{1, 1, 1, 0.22};
    cairo_new_path(cr);
    TextPath(cr, Font::SansBold, "A", w / 2, h * 0.30, h * 0.22, w * 0.6);
    SetColor(cr, faint);
    cairo_fill(cr);
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // The centres fall at 0.23, 0.41, 0.59 and 0.77 of the width, symmetrical about the middle.
    for (int i = 0; i < 4; ++i) DrawSuit(cr, suits[i], w * (0.23 + 0.18 * i), h * 0.70, h * 0.085, faint);
}

void DrawRecycleWithPasses(const Canvas& canvas, int passesLeft) {
    // The arrows go down first so that the digit, outlined and then filled, lies on top of them.
    DrawRecycle(canvas);
    cairo_t* cr = canvas.Context();
    const double s = canvas.Width();
    cairo_new_path(cr);
    TextPath(cr, Font::SansBold, std::to_string(passesLeft), s / 2, s * 0.36, s * 0.28, s * 0.4);
    SetColor(cr, Rgb{0, 0, 0, 0.25});
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgb{1, 1, 1, 0.9});
    cairo_fill(cr);
}

void DrawAppIcon(const Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    const double s = canvas.Width();
    cairo_new_path(cr);
    RoundedRect(cr, s * 0.04, s * 0.04, s * 0.92, s * 0.92, s * 0.18);
    // The inner circle sits higher than the outer one, which moves the brightest felt above the
    // middle.
    cairo_pattern_t* felt = cairo_pattern_create_radial(s * 0.5, s * 0.4, s * 0.1, s * 0.5, s * 0.5, s * 0.7);
    cairo_pattern_add_color_stop_rgb(felt, 0, 0.13, 0.55, 0.30);
    cairo_pattern_add_color_stop_rgb(felt, 1, 0.04, 0.30, 0.15);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    // Drops only this function's reference; the context holds its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(felt);
    // Three cards fanned from a point below the middle, the front one an Ace of spades.
    const double cw = s * 0.34, ch = s * 0.52;
    for (int i = 0; i < 3; ++i) {
        Saved saved(cr);
        // Cairo applies the latest transformation to the points first: the card is shifted so its
        // bottom centre lies 0.06 of the side above the pivot, then turned about the pivot, then
        // moved into place. Swapping these calls would break the fan.
        cairo_translate(cr, s * 0.5, s * 0.80);
        // Gives -0.32, 0 and 0.32 radians, so the card drawn last leans right and covers the
        // others.
        cairo_rotate(cr, (i - 1) * 0.32);
        cairo_translate(cr, -cw / 2, -ch - s * 0.06);
        cairo_new_path(cr);
        RoundedRect(cr, 0, 0, cw, ch, s * 0.03);
        SetColor(cr, Rgb{0, 0, 0, 0.3});
        cairo_set_line_width(cr, s * 0.012);
        cairo_stroke_preserve(cr);
        SetColor(cr, i == 2 ? Rgb{0.99, 0.99, 0.97} : Rgb{0.94, 0.94, 0.92});
        cairo_fill(cr);
        const Suit suit = i == 0 ? Suit::Hearts : i == 1 ? Suit::Diamonds : Suit::Spades;
        const Rgb ink = IsRed(suit) ? Rgb{0.80, 0.10, 0.12} : Rgb{0.08, 0.08, 0.10};
        // The front card is fully visible and gets the larger suit; those behind it are partly
        // covered.
        DrawSuit(cr, suit, cw * 0.5, ch * 0.5, ch * (i == 2 ? 0.36 : 0.24), ink);
        cairo_new_path(cr);
        TextPath(cr, Font::SansBold, "A", cw * 0.2, ch * 0.07, ch * 0.11, cw * 0.3);
        SetColor(cr, ink);
        cairo_fill(cr);
    }
}

}  // namespace artgen
