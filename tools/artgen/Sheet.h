#pragma once
// A contact sheet of one card style with the backs and theme pictures, for a human to review.
#include "Style.h"

#include <string>

namespace artgen {

// scale: size of a card on the sheet relative to its file (0.5 shows them roughly as on a phone).
bool WriteSheet(const std::string& file, CardsStyle style, double scale);

// A table mock-up: background `bg` laid out as the game does (the picture in the left half, its
// mirror image in the right), seven columns of cards of `style` and the stock, at phone size.
bool WriteTablePreview(const std::string& file, CardsStyle style, int bg, bool landscape);

}  // namespace artgen
