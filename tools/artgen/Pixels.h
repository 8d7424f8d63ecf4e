#pragma once
// Per-pixel access for the pictures shaped by formulas (glows, shadow, backgrounds), and the
// deterministic noise they use: the same build always gives byte-identical files.
#include "Canvas.h"

#include <cmath>
#include <cstdint>

namespace artgen {

// Calls shade(x, y) -> Rgb (straight alpha) for every pixel centre and stores the result.
template <typename Shade>
void ShadePixels(const Canvas& canvas, Shade shade) {
    cairo_surface_t* s = canvas.Surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto byte = [](double v) {
        return static_cast<uint32_t>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255.0));
    };
    for (int y = 0; y < canvas.Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb c = shade(x + 0.5, y + 0.5);
            const double a = std::fmin(1.0, std::fmax(0.0, c.a));
            // Cairo keeps premultiplied colour.
            row[x] = byte(a) << 24 | byte(c.r * a) << 16 | byte(c.g * a) << 8 | byte(c.b * a);
        }
    }
    cairo_surface_mark_dirty(s);
}

inline double Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Smooth value noise in 0..1 with a feature size of one unit.
inline double ValueNoise(double x, double y, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    const double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Three octaves, centred on zero, roughly -0.5..0.5.
inline double Fbm(double x, double y, uint32_t seed) {
    return (ValueNoise(x, y, seed) - 0.5) * 0.57 + (ValueNoise(x * 2.03, y * 2.03, seed + 1) - 0.5) * 0.29 +
           (ValueNoise(x * 4.01, y * 4.01, seed + 2) - 0.5) * 0.14;
}

inline double SmoothStep(double e0, double e1, double x) {
    const double t = std::fmin(1.0, std::fmax(0.0, (x - e0) / (e1 - e0)));
    return t * t * (3 - 2 * t);
}

}  // namespace artgen
