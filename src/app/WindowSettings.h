#pragma once
// The desktop window's placement kept in the settings file between runs.
#include <string>

#include "platform/desktop/WindowPlacement.h"

namespace klondike {

// The placement the settings file in `dataDir` keeps; unknown when there is none or the file
// cannot be read (the window is then fitted to the display).
engine::WindowPlacement KeptWindowPlacement(const std::string& dataDir);
// Stores `placement` in the current settings and writes them, once they have been read.
void KeepWindowPlacement(const engine::WindowPlacement& placement);

}  // namespace klondike
