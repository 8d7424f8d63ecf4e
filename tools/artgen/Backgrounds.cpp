#include "Backgrounds.h"

#include "Pixels.h"

#include <cmath>

namespace artgen {

namespace {

// Where a picture pixel lands on the table, in table pixels, and how far from the middle it is.
struct TablePoint {
    double u, v;     // table pixels: the picture spans the left half, squeezed two to one
    double r2;       // squared distance from the table's middle, 0 there and 2 in a corner
};

TablePoint ToTable(const Canvas& c, double x, double y) {
    const double dx = x / c.Width() - 1.0;
    const double dy = 2.0 * y / c.Height() - 1.0;
    return {x * 0.5, y, dx * dx + dy * dy};
}

Rgb Scale(const Rgb& c, double k) { return {c.r * k, c.g * k, c.b * k, 1}; }

Rgb Felt(const Canvas& c, double x, double y, const Rgb& base, uint32_t seed) {
    const TablePoint p = ToTable(c, x, y);
    // Mottling of the cloth, then a fine nap; both gentle so the files stay small.
    const double mottle = Fbm(p.u / 160, p.v / 160, seed);
    const double nap = ValueNoise(p.u / 2.2, p.v / 2.2, seed + 7) - 0.5;
    const double vignette = 1.0 - 0.21 * std::pow(p.r2, 1.15);
    const double light = 1.0 + 0.10 * std::exp(-p.r2 * 1.6);
    return Scale(base, vignette * light * (1.0 + 0.09 * mottle + 0.035 * nap));
}

Rgb Wood(const Canvas& c, double x, double y) {
    const TablePoint p = ToTable(c, x, y);
    // Planks run across the table, so the mirrored halves meet without a seam.
    constexpr double kPlank = 150;
    // Half a plank of offset keeps the gaps off the top and bottom rows, which the game samples
    // for its clear colour.
    const double pv = p.v + kPlank / 2;
    const int k = static_cast<int>(std::floor(pv / kPlank));
    const double ly = pv - k * kPlank;
    const double tone = Hash(k, 3, 11);
    const Rgb base = Mix(Rgb{0.47, 0.28, 0.14}, Rgb{0.62, 0.40, 0.21}, tone);
    const double ox = Hash(k, 5, 17) * 5000;
    const double warp = Fbm((p.u + ox) / 260, ly / 60 + k * 3.1, 23) * 44 + Fbm((p.u + ox) / 45, ly / 30, 29) * 6;
    const double ring = 0.5 + 0.5 * std::sin((ly + warp) * 0.62 + Hash(k, 9, 5) * 6.0);
    const double streak = Fbm((p.u + ox) / 60, ly / 2.5, 31);
    double shade = 1.0 - 0.16 * std::pow(ring, 6) + 0.10 * streak;
    // The gaps between planks and the butt joints along each plank.
    const double edge = std::fmin(ly, kPlank - ly);
    shade *= 0.55 + 0.45 * SmoothStep(0.5, 3.5, edge);
    const double joint = 60 + Hash(k, 1, 41) * (c.Width() * 0.5 - 120);
    shade *= 0.55 + 0.45 * SmoothStep(0.4, 1.8, std::fabs(p.u - joint));
    const double vignette = 1.0 - 0.24 * std::pow(p.r2, 1.15);
    return Scale(base, shade * vignette);
}

}  // namespace

void DrawBackground(const Canvas& canvas, GameBackground background) {
    switch (background) {
        case GameBackground::Green:
            ShadePixels(canvas, [&](double x, double y) { return Felt(canvas, x, y, Rgb{0.10, 0.43, 0.22}, 101); });
            break;
        case GameBackground::Purple:
            ShadePixels(canvas, [&](double x, double y) { return Felt(canvas, x, y, Rgb{0.34, 0.17, 0.44}, 202); });
            break;
        case GameBackground::Blue:
            ShadePixels(canvas, [&](double x, double y) { return Felt(canvas, x, y, Rgb{0.09, 0.27, 0.52}, 303); });
            break;
        case GameBackground::Wooden: ShadePixels(canvas, [&](double x, double y) { return Wood(canvas, x, y); }); break;
    }
}

}  // namespace artgen
