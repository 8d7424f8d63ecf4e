/*
 * Draws the sprites and texts of the canvas through the draw context. A text goes from its
 * rectangle to a font size in pixels, then through line breaking to one white picture, which stays
 * in the text's own cache and is tinted at each draw. DrawText runs this chain: OwnPixels settles
 * the size and whether the text keeps to one line, Render makes the picture when the cached one
 * does not serve, and the alignment places it. The size search and the rendering both use
 * LayoutLines, so they break lines alike.
 */
#include "platform/ui/CanvasPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/DrawContext.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {
// The anchors are numbered row by row, three to a row: 5 is row 1, column 2.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

// A text that may wrap only when needed stays on one line while it comes out at least this share
// of the size it would have broken over lines.
constexpr float OneLineShare = 0.75f;

// Pixels per canvas unit of an element along each axis, signed.
Vec2 PixelScale(const RectTransform& rt) { return rt.PlacementOf(Rect(0, 0, 1, 1)).size; }
}  // namespace

void CanvasPainter::DrawSprite(const Sprite& sprite, const ScreenPlacement& where, Color color) {
    if (sprite.IsEmpty()) {
        // FillRect takes no angle, so a turned rectangle is drawn as a stretched white texture
        // instead.
        if (where.angle == 0)
            _context.FillRect(where.center, where.size, color);
        else
            _context.Blit(_context.White(), nullptr, where.center, where.size, where.angle, color);
        return;
    }
    _context.Draw(*sprite.texture, &sprite.rect, where.center, where.size, where.angle, color);
}

// Splits the text at line breaks and, with a positive wrapWidth, at spaces too, then measures the
// block in pixels. False means that there is no font, with the lines left empty and the sizes
// zero.
bool CanvasPainter::LayoutLines(const std::string& text, bool bold, int pixels, float wrapWidth,
                                std::vector<std::string>& lines, int& blockWidth, int& blockHeight) {
    lines.clear();
    blockWidth = blockHeight = 0;
    TTF_Font* font = _fonts.Get(bold, pixels);
    if (!font) return false;
    std::size_t start = 0;
    // The comparison includes the end, so a final line break yields an empty last line: "a\n"
    // gives "a" and "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        if (wrapWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string current;
            std::size_t w = 0;
            while (w <= paragraph.size()) {
                std::size_t next = paragraph.find(' ', w);
                if (next == std::string::npos) next = paragraph.size();
                const std::string word = paragraph.substr(w, next - w);
                const std::string candidate = current.empty() ? word : current + " " + word;
                // The first word of a line is taken whatever its width. A word wider than
                // wrapWidth is thus never split, and the block comes out wider than asked, which
                // FitPixels sees as not fitting.
                if (current.empty() || LineWidth(font, candidate) <= wrapWidth) {
                    current = candidate;
                } else {
                    lines.push_back(current);
                    current = word;
                }
                w = next + 1;
            }
            lines.push_back(current);
        }
        start = end + 1;
    }
    for (const std::string& line : lines) blockWidth = std::max(blockWidth, LineWidth(font, line));
    const int n = static_cast<int>(lines.size());
    // The last line counts with its full height, the others with the line skip: three lines with a
    // skip of 20 and a height of 24 make 64.
    blockHeight = n > 0 ? TTF_FontLineSkip(font) * (n - 1) + TTF_FontHeight(font) : 0;
    return true;
}

// Binary search for the largest size whose block fits the rectangle, taking it that a size above
// one that fails fails too. If none fits, it returns the smallest size with fits false.
int CanvasPainter::FitPixels(const Text& text, int largest, Vec2 rectPixels, bool wrap, bool& fits) {
    // Converts the minimum size to pixels: a font size of 40 shown at 80 pixels makes the unit 2,
    // so a minimum of 10 becomes 20.
    const float unit = largest / static_cast<float>(std::max(text.fontSize.Get(), 1));
    int low = std::max(1, static_cast<int>(std::lround(text.resizeTextMinSize * unit)));
    int high = largest;
    fits = true;
    // With no range to search, the size is returned unmeasured and counts as fitting.
    if (low >= high) return high;
    int best = low;
    fits = false;
    std::vector<std::string> lines;
    while (low <= high) {
        const int mid = (low + high) / 2;
        int w = 0, h = 0;
        const bool laidOut = LayoutLines(text.text, text.bold, mid, wrap ? rectPixels.x : 0, lines, w, h);
        if (laidOut && w <= rectPixels.x + 0.5f && h <= rectPixels.y + 0.5f) {
            best = mid;
            fits = true;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

void CanvasPainter::Render(Text& text, int pixels, float wrapWidth) {
    Text::Rendered& cache = text.Cache();
    // Emptied first, so that an early return leaves no picture of the old text behind.
    cache.texture = Texture{};
    int blockWidth = 0, blockHeight = 0;
    if (!LayoutLines(text.text, text.bold, pixels, wrapWidth, _lines, blockWidth, blockHeight)) return;
    if (blockWidth <= 0 || blockHeight <= 0) return;
    TTF_Font* font = _fonts.Get(text.bold, pixels);
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const int skip = TTF_FontLineSkip(font);
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (_lines[i].empty()) continue;
        // White glyphs: the colour is a tint, so a colour change needs no new picture.
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, _lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!line) continue;
        const int column = Column(text.alignment);
        const int x = column == 0 ? 0 : column == 1 ? (blockWidth - line->w) / 2 : blockWidth - line->w;
        SDL_Rect at{x, static_cast<int>(i) * skip, line->w, line->h};
        // Without blending, the glyphs' alpha is copied into the transparent block as it is.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, block, &at);
        SDL_FreeSurface(line);
    }
    _context.FromSurface(cache.texture, block);
    SDL_FreeSurface(block);
}

// The size the text would take by itself, before its size group limits it; 0 when nothing can be
// drawn. It also sets the cache's fits and oneLine, which DrawText needs for its wrap width.
int CanvasPainter::OwnPixels(Text& text) {
    RectTransform* rt = text.Rect();
    if (!rt) return 0;
    const Rect r = rt->LocalRect();
    const Vec2 scale = PixelScale(*rt);
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    const int pixels = static_cast<int>(std::lround(text.fontSize * sy));
    if (sx <= 0 || sy <= 0 || pixels <= 0) return 0;
    if (!text.resizeTextForBestFit) {
        text.Cache().fits = true;
        text.Cache().oneLine = !text.wrap;
        return pixels;
    }
    const Vec2 rectPixels{std::abs(r.width) * sx, std::abs(r.height) * sy};
    // The search measures the text a dozen times; a text that did not change keeps its answer.
    Text::Rendered& cache = text.Cache();
    // Holds what the search depends on; a new setting that affects the fit must be added here, or
    // the old answer stays. The separator keeps digits at the end of the text apart from the size.
    const std::string key = text.text + '\x1f' + std::to_string(pixels) + (text.bold ? "b" : "r") +
                            std::to_string(std::lround(rectPixels.x)) + "x" + std::to_string(std::lround(rectPixels.y)) +
                            (text.wrap ? "w" : "") + (text.wrapOnlyWhenNeeded ? "n" : "") +
                            std::to_string(text.resizeTextMinSize);
    if (cache.fitKey != key) {
        cache.oneLine = !text.wrap;
        cache.fitPixels = FitPixels(text, pixels, rectPixels, text.wrap, cache.fits);
        if (text.wrap && text.wrapOnlyWhenNeeded) {
            // One line when it fits there nearly as large; broken over lines when that is the
            // only way, or a much larger one.
            bool fitsOneLine = false;
            const int oneLine = FitPixels(text, pixels, rectPixels, false, fitsOneLine);
            // If the broken text fits at 40 pixels, one line wins from 30 up, as 40 * 0.75 = 30;
            // at 29 the text stays broken.
            if (fitsOneLine && (!cache.fits || oneLine >= cache.fitPixels * OneLineShare)) {
                cache.oneLine = true;
                cache.fitPixels = oneLine;
                cache.fits = true;
            }
        }
        cache.fitKey = key;
    }
    return cache.fitPixels;
}

void CanvasPainter::DrawText(Text& text, Color color) {
    RectTransform* rt = text.Rect();
    if (!rt || text.text->empty()) return;
    const Rect r = rt->LocalRect();
    const Vec2 scale = PixelScale(*rt);
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx <= 0 || sy <= 0) return;
    int pixels = OwnPixels(text);
    // The group can only shrink a text, never push it beyond its own fit.
    if (text.sizeGroup && text.sizeGroup->pixels > 0) pixels = std::min(pixels, text.sizeGroup->pixels);
    if (pixels <= 0) return;
    // Reads the oneLine that OwnPixels has just set, so it must come after that call.
    const float wrapWidth = text.wrap && !text.Cache().oneLine ? std::abs(r.width) * sx : 0;

    Text::Rendered& cache = text.Cache();
    // The row is left out, as it only moves the finished picture, while the column shifts the
    // lines within it. The colour is left out because it is applied when drawing.
    const std::string key = text.text + '\x1f' + std::to_string(pixels) + (text.bold ? "b" : "r") +
                            std::to_string(std::lround(wrapWidth)) + std::to_string(Column(text.alignment));
    SDL_Texture* texture = cache.key == key ? _context.Native(cache.texture) : nullptr;
    if (!texture) {
        Render(text, pixels, wrapWidth);
        cache.key = key;
        cache.fontPixels = pixels;
        texture = _context.Native(cache.texture);
        if (!texture) return;
    }

    // The picture is measured in pixels; dividing by the scale brings it back to the units of the
    // local rectangle, which PlacementOf expects.
    const float w = cache.texture.width / sx, h = cache.texture.height / sy;
    const int column = Column(text.alignment), row = Row(text.alignment);
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.XMax() - w;
    // The y axis points up here, so the upper row starts from YMax.
    const float y = row == 0 ? r.YMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    const ScreenPlacement where = rt->PlacementOf(Rect(x, y, w, h));
    // The placed size can be negative on a mirrored element, so the box is built from absolute
    // lengths.
    const float boxW = std::abs(where.size.x), boxH = std::abs(where.size.y);
    cache.drawnBox = engine::Rect(where.center.x - boxW / 2, where.center.y - boxH / 2, boxW, boxH);
    _context.Blit(texture, nullptr, where.center, where.size, where.angle, color);
}

}  // namespace engine
