#include "platform/system/Screen.h"

namespace engine {

void Screen::SetResizable(bool resizable) {
    _resizable = resizable;
    if (_resizeHandler) _resizeHandler(resizable);
}

void Screen::SetSize(int width, int height, float dpi) {
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
    if (dpi > 0) _dpi = dpi;
}

}  // namespace engine
