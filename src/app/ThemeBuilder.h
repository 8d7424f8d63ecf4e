#pragma once
// The theme picker's windows on the table's canvas: the picker itself, the gallery (the
// desktop's file browser unless the scene brings another picker) and the framing preview.
#include "app/TableScene.h"

namespace klondike {

// Builds them hidden under the canvas root, wires them to the table and stores the picker and
// the gallery in `table`. The table bars' theme control calls ThemeSettings::Show.
void BuildThemeWindows(engine::Scene& scene, TableScene& table);

}  // namespace klondike
