/*
 * Paints the theme's small pictures onto a canvas the caller has already sized, taking the
 * geometry from its width and height. The glow and the shadow compute a colour for each pixel from
 * CardDistance, while the others build cairo paths and fill or stroke them. StrokeIcon consumes
 * whatever path is current, and ArrowHead only adds to it, so the caller prepares the path before
 * the first and paints after the second.
 */
#include "Icons.h"

#include "Pixels.h"
#include "Style.h"

#include <cmath>

namespace artgen {

namespace {

// Distance to the card outline inside a halo picture, scaled to any picture size.
double CardDistance(const Canvas& c, double x, double y) {
    // A picture 320 wide gives a pad of 16, one 160 wide gives 8. The same pad serves both axes,
    // because the room around the card is equal on every side.
    const double pad = kHaloPad * c.Width() / double(kCardW + 2 * kHaloPad);
    return RoundedRectDistance(x, y, pad, pad, c.Width() - 2 * pad, c.Height() - 2 * pad, kCornerRadius);
}

}  // namespace

void StrokeIcon(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, Rgb{0, 0, 0, 0.25});
    cairo_set_line_width(cr, width + 4);
    // The path must survive this wider dark stroke so that the white one can follow it. The extra
    // 4 of width leaves a rim of 2 on either side.
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgb{1, 1, 1, 0.85});
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void ArrowHead(cairo_t* cr, double cx, double cy, double r, double angle, double size) {
    // A triangle pointing along the circle's clockwise tangent at `angle`.
    const double px = cx + r * std::cos(angle), py = cy + r * std::sin(angle);
    // With y pointing down, (-sin, cos) is the clockwise direction: at angle 0 the tip lies
    // straight below the circle's rightmost point. The two base corners sit 0.95 of size to either
    // side and 0.2 behind.
    const double tx = -std::sin(angle), ty = std::cos(angle);
    const double nx = std::cos(angle), ny = std::sin(angle);
    cairo_move_to(cr, px + tx * size, py + ty * size);
    cairo_line_to(cr, px + nx * size * 0.95 - tx * size * 0.2, py + ny * size * 0.95 - ty * size * 0.2);
    cairo_line_to(cr, px - nx * size * 0.95 - tx * size * 0.2, py - ny * size * 0.95 - ty * size * 0.2);
    cairo_close_path(cr);
}

void DrawSlot(const Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    const double inset = 5;
    cairo_new_path(cr);
    RoundedRect(cr, inset, inset, canvas.Width() - 2 * inset, canvas.Height() - 2 * inset, kCornerRadius - 2);
    SetColor(cr, Rgb{1, 1, 1, 0.10});
    cairo_fill_preserve(cr);
    SetColor(cr, Rgb{1, 1, 1, 0.42});
    // The stroke is centred on a path 5 in from the edge, so it covers 2.5 to 7.5 and is not
    // clipped.
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Two bell curves share the value 1 at distance 0, so the inner and outer fades meet without a
// seam. In a picture 320 wide the outer one still has about a quarter of its strength 16 pixels
// out, which is why the edge mask below is needed.
void DrawGlow(const Canvas& canvas, const Rgb& color) {
    const double pad = kHaloPad * canvas.Width() / double(kCardW + 2 * kHaloPad);
    ShadePixels(canvas, [&](double x, double y) {
        const double d = CardDistance(canvas, x, y);
        // Brightest on the card's edge, fading out over the padding and quickly inwards, so the
        // middle stays clear even where a card does not cover it.
        const double a = d >= 0 ? std::exp(-0.5 * std::pow(d / (pad * 0.6), 2)) : std::exp(-0.5 * std::pow(d / 4.0, 2));
        const double rim = std::exp(-0.5 * std::pow(d / 2.5, 2));
        const Rgb c = Mix(color, Rgb{1, 1, 1}, 0.55 * rim);
        // Nothing may reach the picture's edge, or the sprite's rectangle would show.
        const double edge = std::fmin(std::fmin(x, y), std::fmin(canvas.Width() - x, canvas.Height() - y));
        return c.WithAlpha(a * 0.95 * SmoothStep(1, 5, edge));
    });
}

void DrawShadow(const Canvas& canvas) {
    const double sigma = 5.5;
    ShadePixels(canvas, [&](double x, double y) {
        const double d = CardDistance(canvas, x, y);
        // Half of erfc falls smoothly from 1 to 0, like a straight edge blurred by sigma. The
        // midpoint lies 2 pixels inside the outline; with a pad of 16 the alpha already rounds to
        // zero at the picture's border.
        const double a = 0.5 * std::erfc((d + 2) / (sigma * std::sqrt(2.0)));
        return Rgb{0, 0, 0, 0.55 * a};
    });
}

void DrawRecycle(const Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    const double cx = canvas.Width() / 2.0, cy = canvas.Height() / 2.0;
    const double r = canvas.Width() * 0.31, w = canvas.Width() * 0.085, head = canvas.Width() * 0.11;
    // Two arcs chasing each other clockwise, a gap before each arrowhead.
    for (int i = 0; i < 2; ++i) {
        // The first arc runs from about -68 to 43 degrees and the second is half a turn further
        // on, starting near 112. The arrowhead sits in the 68 degree gap between them.
        const double start = M_PI * (i + 0.12) - M_PI / 2, end = start + M_PI * 0.62;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, start, end);
        StrokeIcon(cr, w);
        cairo_new_path(cr);
        ArrowHead(cr, cx, cy, r, end + 0.05, head);
        SetColor(cr, Rgb{0, 0, 0, 0.25});
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked before the fill, so the white covers the inner half of the line and only a rim
        // of 2 stays outside.
        cairo_stroke_preserve(cr);
        SetColor(cr, Rgb{1, 1, 1, 0.85});
        cairo_fill(cr);
    }
}

void DrawStop(const Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    const double cx = canvas.Width() / 2.0, cy = canvas.Height() / 2.0;
    const double r = canvas.Width() * 0.34, w = canvas.Width() * 0.08;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    const double k = r * std::cos(M_PI / 4);
    // The bar joins the circle in one path, so both get their dark rim before any white is laid
    // down and no rim cuts across the crossing points.
    cairo_move_to(cr, cx - k, cy - k);
    cairo_line_to(cr, cx + k, cy + k);
    StrokeIcon(cr, w);
}

void DrawCardBorder(const Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    const double w = canvas.Width(), h = canvas.Height();
    const double radius = kCornerRadius * w / kCardW, frame = 7;
    cairo_new_path(cr);
    RoundedRect(cr, 0, 0, w, h, radius);
    RoundedRect(cr, frame, frame, w - 2 * frame, h - 2 * frame, radius - frame / 2);
    // Even-odd leaves the area inside both outlines unpainted, so only the frame between them is
    // filled and the middle stays transparent.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, Rgb{0.99, 0.99, 0.98});
    cairo_fill(cr);
    // A hairline at both edges keeps the frame distinct on white photos and on a pale table.
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, radius - 0.5);
    SetColor(cr, Rgb{0.62, 0.62, 0.64});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The half pixel offset puts this line on the frame's innermost pixel, from 6 to 7.
    RoundedRect(cr, frame - 0.5, frame - 0.5, w - 2 * frame + 1, h - 2 * frame + 1, radius - frame / 2);
    SetColor(cr, Rgb{0.80, 0.80, 0.82});
    cairo_stroke(cr);
}

}  // namespace artgen
