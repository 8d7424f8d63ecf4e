#pragma once
// The application's icon as a desktop installs it: one PNG per size of the hicolor theme and a
// scalable SVG, under DIR/hicolor/<size>/apps/klondike.{png,svg}.
#include <string>

namespace artgen {

// Returns the number of files that could not be written.
int WriteAppIcons(const std::string& dir);

}  // namespace artgen
