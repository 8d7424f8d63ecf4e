#pragma once
// Small RAII layer over Cairo image surfaces plus the shapes every picture shares.
#include <cairo.h>

#include <memory>
#include <string>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
    Rgb WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Mixes towards white (t > 0) or black (t < 0); used for highlights and shades of one colour.
    Rgb Lighter(double t) const;
    Rgb Darker(double t) const { return Lighter(-t); }
};

Rgb Mix(const Rgb& a, const Rgb& b, double t);

// An ARGB surface of a fixed size with its drawing context.
class Canvas {
public:
    Canvas(int width, int height);
    // Draws onto a surface of another kind (an SVG file), which the canvas then owns.
    Canvas(cairo_surface_t* surface, int width, int height);
    cairo_t* Context() const { return _cr.get(); }
    cairo_surface_t* Surface() const { return _surface.get(); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Writes the picture, creating missing folders; returns false and says why on failure.
    bool WritePng(const std::string& file) const;

private:
    int _width;
    int _height;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _cr;
};

void SetColor(cairo_t* cr, const Rgb& c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Adds a closed ellipse to the path without touching the current transformation.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// Signed distance from (px, py) to a rounded rectangle, negative inside; the soft pictures
// (glows, shadow) are shaped from it pixel by pixel.
double RoundedRectDistance(double px, double py, double x, double y, double w, double h, double radius);

// Saves and restores the Cairo state around a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : _cr(cr) { cairo_save(cr); }
    ~Saved() { cairo_restore(_cr); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* _cr;
};

}  // namespace artgen
