/*
 * Holds the current screen size and density, and signals changes to the resize handler and the
 * canvases.
 */
#include "platform/system/Screen.h"

#include "platform/scene/Shown.h"

namespace engine {

void Screen::SetResizable(bool resizable) {
    _resizable = resizable;
    if (_resizeHandler) _resizeHandler(resizable);
}

void Screen::SetSize(int width, int height, float dpi) {
    // A zero or negative side becomes 1, so no stored side is below one pixel.
    const int w = width > 0 ? width : 1, h = height > 0 ? height : 1;
    // The canvases' scale follows the screen.
    if (w != _width || h != _height) ShownChanges::Mark();
    _width = w;
    _height = h;
    if (dpi > 0) _dpi = dpi;
}

}  // namespace engine
