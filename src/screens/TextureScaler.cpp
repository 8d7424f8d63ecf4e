/*
 * Resizes, blends, rounds and crops textures directly in their pixel buffers. A pixel is four
 * bytes with alpha last, and rows are stored from the top. Scale, Merge and RoundCorners change
 * the texture they are given and finish with PixelsChanged, while Crop leaves its source alone and
 * returns a new texture. A buffer too small for its stated size is left as it is, or gives an
 * empty texture from Crop.
 */
#include "screens/TextureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace klondike {
namespace {

bool Consistent(const engine::Texture& t) {
    return t.width > 0 && t.height > 0 &&
           t.pixels.size() >= static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
}

// Rounds and limits before the cast, since a value outside 0 to 255 would otherwise wrap round.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

void TextureScaler::Scale(engine::Texture& tex, int width, int height, FilterMode mode) {
    if (!Consistent(tex) || width <= 0 || height <= 0) return;
    // The result needs its own buffer because source pixels are still being read; tex's size and
    // pixels are replaced after the loop for the same reason.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const float sx = static_cast<float>(tex.width) / static_cast<float>(width);
    const float sy = static_cast<float>(tex.height) / static_cast<float>(height);
    const auto at = [&](int x, int y, int c) {
        // Samples beyond an edge repeat the edge pixel.
        x = std::clamp(x, 0, tex.width - 1);
        y = std::clamp(y, 0, tex.height - 1);
        return static_cast<float>(tex.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(tex.width) +
                                              static_cast<std::size_t>(x)) *
                                                 4 +
                                             static_cast<std::size_t>(c)]);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p =
                out.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            // Maps pixel centres to pixel centres. Going from 4 pixels to 2, sx is 2 and x = 0
            // gives 0.5, halfway between source pixels 0 and 1.
            const float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f;
            const float fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
            if (mode == FilterMode::Point) {
                for (int c = 0; c < 4; ++c)
                    p[c] = ToByte(at(static_cast<int>(std::lround(fx)), static_cast<int>(std::lround(fy)), c));
                continue;
            }
            // Enlarging makes fx negative at the edge, such as -0.25. floor gives x0 = -1 and ax =
            // 0.75, keeping the weight between 0 and 1, where truncation would give -0.25.
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
            for (int c = 0; c < 4; ++c) {
                const float top = at(x0, y0, c) + (at(x0 + 1, y0, c) - at(x0, y0, c)) * ax;
                const float bottom = at(x0, y0 + 1, c) + (at(x0 + 1, y0 + 1, c) - at(x0, y0 + 1, c)) * ax;
                p[c] = ToByte(top + (bottom - top) * ay);
            }
        }
    }
    tex.width = width;
    tex.height = height;
    tex.pixels = std::move(out);
    tex.PixelsChanged();
}

// Lays top over bot by top's alpha and keeps bot's own alpha. Only the buffer sizes are compared,
// so both textures must have the same width for their pixels to line up. With alpha 51, a is 0.2,
// and 100 under 200 becomes 120.
void TextureScaler::Merge(engine::Texture& bot, const engine::Texture& top) {
    if (!Consistent(bot) || top.pixels.size() < bot.pixels.size()) return;
    const std::size_t count = static_cast<std::size_t>(bot.width) * static_cast<std::size_t>(bot.height);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* b = bot.pixels.data() + i * 4;
        const std::uint8_t* t = top.pixels.data() + i * 4;
        const float a = static_cast<float>(t[3]) / 255.0f;
        for (int c = 0; c < 3; ++c)
            b[c] = ToByte(static_cast<float>(b[c]) + (static_cast<float>(t[c]) - static_cast<float>(b[c])) * a);
    }
    bot.PixelsChanged();
}

// t and s tell how far a pixel lies in from the nearer horizontal and vertical edge. With r = 10,
// the pixel at (0, 0) is 14.1 from the arc's centre and is cleared, while (3, 3) is 9.9 away and
// stays.
void TextureScaler::RoundCorners(engine::Texture& tex, int r) {
    if (!Consistent(tex)) return;
    const int w = tex.width, h = tex.height;
    for (int y = 0; y < h; ++y) {
        const int m = h - 1 - y;  // the row counted from the bottom
        const int t = h / 2 - std::abs(h / 2 - m);
        for (int u = 0; u < w; ++u) {
            const int s = w / 2 - std::abs(w / 2 - u);
            // A shortcut past the square root: when t + s reaches r, the pixel cannot lie outside
            // the arc. It also leaves both differences below positive.
            if (t + s >= r) continue;
            const double dr = r - t, ds = r - s;
            if (std::sqrt(dr * dr + ds * ds) <= r) continue;
            std::uint8_t* p =
                tex.pixels.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(u)) * 4;
            p[0] = p[1] = p[2] = p[3] = 0;
        }
    }
    tex.PixelsChanged();
}

// x and y count from the lower-left corner. The block is clipped to the texture, so it can come
// out smaller than asked: x = -5 with w = 20 gives 15 columns. A block wholly outside gives an
// empty texture.
engine::Texture TextureScaler::Crop(const engine::Texture& tex, int x, int y, int w, int h) {
    engine::Texture out;
    if (!Consistent(tex)) return out;
    const int left = std::clamp(x, 0, tex.width), right = std::clamp(x + std::max(w, 0), 0, tex.width);
    const int bottom = std::clamp(y, 0, tex.height), top = std::clamp(y + std::max(h, 0), 0, tex.height);
    out.width = right - left;
    out.height = top - bottom;
    if (out.width <= 0 || out.height <= 0) return engine::Texture{};
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    // Storage runs from the top row: the block's top row is row (height - top) there.
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4;
    for (int row = 0; row < out.height; ++row) {
        // In a texture 100 high, y = 10 and h = 20 give top = 30, so stored rows 70 to 89 are
        // copied.
        const std::size_t sourceRow = static_cast<std::size_t>(tex.height - top + row);
        std::copy_n(
            tex.pixels.data() + (sourceRow * static_cast<std::size_t>(tex.width) + static_cast<std::size_t>(left)) * 4,
            rowBytes, out.pixels.data() + static_cast<std::size_t>(row) * rowBytes);
    }
    return out;
}

}  // namespace klondike
