/*
 * Wraps a Cairo surface and its context in one owner and supplies the colour, path and distance
 * helpers that the drawing code builds on. The path helpers only add outlines, so a caller sets a
 * colour and then fills or strokes. The surface member is declared before the context, so the
 * context is released first.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace artgen {

Rgb Rgb::Lighter(double t) const {
    // The target takes this colour's own alpha, so mixing changes the shade and leaves the
    // transparency alone.
    const Rgb target = t >= 0 ? Rgb{1, 1, 1, a} : Rgb{0, 0, 0, a};
    return Mix(*this, target, std::fabs(t));
}

// Blends alpha too and does not clamp t: 0.4 towards 0.8 at t 0.25 gives 0.5, while t above 1
// overshoots.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy),
      _cr(cairo_create(_surface.get()), &cairo_destroy) {}

// The caller must not destroy the surface after passing it in.
Canvas::Canvas(cairo_surface_t* surface, int width, int height)
    : _width(width), _height(height), _surface(surface, &cairo_surface_destroy), _cr(cairo_create(surface), &cairo_destroy) {}

bool Canvas::WritePng(const std::string& file) const {
    std::error_code ec;
    const auto folder = std::filesystem::path(file).parent_path();
    // The error code is not examined here, because a folder that could not be made surfaces as a
    // failed write below.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    cairo_surface_flush(_surface.get());
    const cairo_status_t status = cairo_surface_write_to_png(_surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

void SetColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, so a 10 by 40 box asked for 8 gets 5 and its
    // arcs never cross.
    const double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path Cairo would join the previous point to the first arc with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The transformation goes back before anyone strokes the path, so the line width is not
    // stretched with the ellipse.
    cairo_restore(cr);
}

// Folds the point into one quadrant and measures from the box shrunk by the radius. For a 100 by
// 60 box with radius 10, the centre gives max(-40, -20) - 10 = -30, and a point 10 pixels right of
// the box gives 20 - 10 = 10.
double RoundedRectDistance(double px, double py, double x, double y, double w, double h, double radius) {
    const double cx = x + w / 2, cy = y + h / 2;
    const double qx = std::fabs(px - cx) - (w / 2 - radius);
    const double qy = std::fabs(py - cy) - (h / 2 - radius);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

}  // namespace artgen
