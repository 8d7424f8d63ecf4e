#pragma once
// A UTF-8 text in its rectangle: font size in canvas units, regular or bold, nine alignments,
// explicit line breaks and word wrap at the rectangle's width, and an optional best fit that
// shrinks the size (down to resizeTextMinSize) until the text fits the rectangle.
#include <memory>
#include <string>

#include "platform/scene/Math.h"
#include "platform/scene/Shown.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

// Texts that share a group are drawn at one size: the largest at which every one of them fits
// (best fit alone gives each text a size of its own). The drawing code fills `pixels` each frame.
struct TextSizeGroup {
    int pixels = 0;
    // Every member fits its rectangle at that size; false when even the smallest size allowed
    // spills, so that the owner can make room or do without the texts.
    bool fits = true;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Shown<std::string> text;
    Shown<int> fontSize = 40;
    Shown<bool> bold = false;
    Shown<TextAnchor> alignment = TextAnchor::UpperLeft;
    Shown<bool> wrap = true;
    // With best fit: the text stays on one line, shrinking, as long as it fits there nearly as
    // large as it would broken over lines (no lone word on a line), and breaks when it must.
    Shown<bool> wrapOnlyWhenNeeded = false;
    Shown<bool> resizeTextForBestFit = false;
    Shown<int> resizeTextMinSize = 10;
    Shown<std::shared_ptr<TextSizeGroup>> sizeGroup;

    void Draw(CanvasPainter& painter, float groupAlpha) override;

    // The drawn picture of the text, kept by the drawing code until what it shows changes.
    struct Rendered {
        Texture texture;  // size in pixels and the renderer's copy; no pixels kept here
        std::string key;
        int fontPixels = 0;
        std::string fitKey;  // what the last best fit was worked out for, and its answer
        int fitPixels = 0;
        bool fits = true;
        bool oneLine = false;  // the last measuring kept it on one line
        engine::Rect drawnBox;  // where the last drawing put the text, in screen pixels (x, y the top left)
    };
    Rendered& Cache() { return _cache; }
    // Whether the text fitted its rectangle at the size its last measuring gave it (a best fit
    // can reach its smallest size and still spill).
    bool FitsItsRect() const { return _cache.fits; }
    // The pixel size used for the last drawing (after a best fit), 0 before the first.
    int DrawnFontPixels() const { return _cache.fontPixels; }
    // The box the last drawing covered with the text's lines, in screen pixels; empty before.
    engine::Rect DrawnBox() const { return _cache.drawnBox; }

private:
    Rendered _cache;
};

}  // namespace engine
