#include "Effects.h"

#include "Pixels.h"

#include <cmath>

namespace artgen {

namespace {
// Distance from the middle, 0 there and 1 at the picture's inscribed circle.
double Radial(const Canvas& c, double x, double y) {
    const double cx = c.Width() / 2.0, cy = c.Height() / 2.0;
    return std::hypot((x - cx) / cx, (y - cy) / cy);
}
}  // namespace

void DrawSpark(const Canvas& canvas) {
    // White so that a particle's colour tints it: a hot core in a soft halo.
    ShadePixels(canvas, [&](double x, double y) {
        const double r = Radial(canvas, x, y);
        const double core = std::exp(-r * r * 30), halo = std::pow(std::fmax(0.0, 1 - r), 2.2);
        return Rgb{1, 1, 1, std::fmin(1.0, core + 0.55 * halo)};
    });
}

void DrawDust(const Canvas& canvas) {
    // A cloudy puff: its outline wobbles with the noise, so puffs overlap without looking stamped.
    const double s = canvas.Width();
    ShadePixels(canvas, [&](double x, double y) {
        const double r = Radial(canvas, x, y) + Fbm(x / s * 4, y / s * 4, 71) * 0.5;
        const double a = SmoothStep(1.0, 0.25, r) * 0.85;
        const double tone = 0.92 + Fbm(x / s * 6, y / s * 6, 72) * 0.2;
        return Rgb{tone, tone * 0.97, tone * 0.92, a};
    });
}

void DrawDrop(const Canvas& canvas) {
    ShadePixels(canvas, [&](double x, double y) {
        const double r = Radial(canvas, x, y);
        const double body = SmoothStep(1.0, 0.8, r);
        const double shine = std::exp(-std::pow(Radial(canvas, x + canvas.Width() * 0.18, y + canvas.Height() * 0.18) * 3, 2));
        return Mix(Rgb{0.62, 0.84, 1.0}, Rgb{1, 1, 1}, shine).WithAlpha(body * (0.55 + 0.45 * shine));
    });
}

void DrawBubble(const Canvas& canvas) {
    // A soap film: almost clear in the middle, a rim that catches the light, colours drifting
    // round it as oil on water does.
    ShadePixels(canvas, [&](double x, double y) {
        const double r = Radial(canvas, x, y);
        if (r > 1) return Rgb{0, 0, 0, 0};
        const double angle = std::atan2(y - canvas.Height() / 2.0, x - canvas.Width() / 2.0);
        const double edge = SmoothStep(1.0, 0.96, r);
        const double rim = std::pow(r, 6) * 0.75 + 0.10;
        const double hue = angle * 2 + r * 5;  // a whole number of turns, so no seam
        const Rgb film{0.55 + 0.35 * std::sin(hue), 0.65 + 0.30 * std::sin(hue + 2.1), 0.85 + 0.15 * std::sin(hue + 4.2)};
        return Mix(film, Rgb{1, 1, 1}, std::pow(r, 10) * 0.6).WithAlpha(rim * edge);
    });
}

void DrawBubbleHighlight(const Canvas& canvas) {
    // The window light on the upper left of the bubble, and a smaller one opposite.
    const double w = canvas.Width(), h = canvas.Height();
    ShadePixels(canvas, [&](double x, double y) {
        const double big = std::hypot((x - w * 0.33) / (w * 0.13), (y - h * 0.28) / (h * 0.075));
        const double small = std::hypot((x - w * 0.72) / (w * 0.05), (y - h * 0.76) / (h * 0.035));
        const double a = SmoothStep(1.0, 0.3, big) * 0.9 + SmoothStep(1.0, 0.2, small) * 0.55;
        return Rgb{1, 1, 1, std::fmin(1.0, a)};
    });
}

void DrawDissolveNoise(const Canvas& canvas) {
    // Grey levels spread over the whole range, so a threshold rising from 0 to 1 eats the film
    // away patch by patch at an even pace.
    const double s = canvas.Width();
    ShadePixels(canvas, [&](double x, double y) {
        const double n = std::fmin(1.0, std::fmax(0.0, 0.5 + Fbm(x / s * 6, y / s * 6, 91) * 1.9));
        return Rgb{n, n, n, 1};
    });
}

void DrawHourglass(const Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    const double w = canvas.Width(), h = canvas.Height();
    const double left = w * 0.28, right = w * 0.72, top = h * 0.16, bottom = h * 0.84, mid = h * 0.5;
    // Sand: a heap below, the rest draining from above.
    cairo_new_path(cr);
    cairo_move_to(cr, left + w * 0.06, bottom - h * 0.04);
    cairo_curve_to(cr, w * 0.42, bottom - h * 0.16, w * 0.58, bottom - h * 0.16, right - w * 0.06, bottom - h * 0.04);
    cairo_close_path(cr);
    cairo_move_to(cr, left + w * 0.1, top + h * 0.16);
    cairo_line_to(cr, right - w * 0.1, top + h * 0.16);
    cairo_line_to(cr, w * 0.5, mid - h * 0.02);
    cairo_close_path(cr);
    SetColor(cr, Rgb{0.98, 0.80, 0.42});
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.49, mid - h * 0.03, w * 0.02, h * 0.28);
    cairo_fill(cr);
    // The glass.
    cairo_new_path(cr);
    cairo_move_to(cr, left, top);
    cairo_curve_to(cr, left, mid - h * 0.12, w * 0.47, mid - h * 0.06, w * 0.47, mid);
    cairo_curve_to(cr, w * 0.47, mid + h * 0.06, left, mid + h * 0.12, left, bottom);
    cairo_line_to(cr, right, bottom);
    cairo_curve_to(cr, right, mid + h * 0.12, w * 0.53, mid + h * 0.06, w * 0.53, mid);
    cairo_curve_to(cr, w * 0.53, mid - h * 0.06, right, mid - h * 0.12, right, top);
    cairo_close_path(cr);
    SetColor(cr, Rgb{0, 0, 0, 0.3});
    cairo_set_line_width(cr, w * 0.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgb{1, 1, 1, 0.9});
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
    // Caps top and bottom.
    for (double yy : {top, bottom}) {
        cairo_new_path(cr);
        RoundedRect(cr, w * 0.2, yy - h * 0.035, w * 0.6, h * 0.07, h * 0.02);
        SetColor(cr, Rgb{0.55, 0.33, 0.16});
        cairo_fill_preserve(cr);
        SetColor(cr, Rgb{0.25, 0.14, 0.06});
        cairo_set_line_width(cr, w * 0.012);
        cairo_stroke(cr);
    }
}

}  // namespace artgen
