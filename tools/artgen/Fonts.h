#pragma once
// DejaVu faces through FreeType, so ranks and letters (Latin and Cyrillic) render the same everywhere.
#include "Canvas.h"

#include <string>

namespace artgen {

enum class Font { SansBold, SansCondensedBold, SerifBold, SerifCondensedBold };

enum class Align { Left, Center, Right };

// Loads the faces once; safe to call from any thread. Returns false when a font file is missing.
bool LoadFonts();

// Adds `text` to the path so that its capital height is `capHeight` and its capitals' top sits at
// `top`, anchored horizontally at x. Text wider than maxWidth is narrowed, never clipped.
void TextPath(cairo_t* cr, Font font, const std::string& text, double x, double top, double capHeight,
              double maxWidth, Align align = Align::Center);

}  // namespace artgen
