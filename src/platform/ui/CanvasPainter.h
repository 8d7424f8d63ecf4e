#pragma once
// Draws canvas graphics with the renderer: sprites and plain rectangles at their screen
// placement, and texts laid out into lines and rendered with the TrueType fonts.
#include <string>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class DrawContext;
class FontCache;
class Text;

class CanvasPainter {
public:
    CanvasPainter(DrawContext& context, FontCache& fonts) : _context(context), _fonts(fonts) {}
    DrawContext& Context() { return _context; }

    // An empty sprite draws a plain rectangle of `color`.
    void DrawSprite(const Sprite& sprite, const ScreenPlacement& where, Color color);
    void DrawText(Text& text, Color color);

    // Lines of `text` at `pixels`, broken at '\n' and, when wrapWidth > 0, between words.
    // Returns false when the font is missing.
    // The pixel size `text` gets on its own: its font size on screen, shrunk to fit its rect when
    // it has best fit. 0 when it has no size on screen.
    int OwnPixels(Text& text);

    bool LayoutLines(const std::string& text, bool bold, int pixels, float wrapWidth, std::vector<std::string>& lines,
                     int& blockWidth, int& blockHeight);

private:
    int FitPixels(const Text& text, int largest, Vec2 rectPixels, bool wrap, bool& fits);
    void Render(Text& text, int pixels, float wrapWidth);

    DrawContext& _context;
    FontCache& _fonts;
    std::vector<std::string> _lines;
};

}  // namespace engine
