#pragma once
// Every picture the game loads: its path under the resource folder, its size and how to draw it.
#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace artgen {

enum class Shape {
    Card,        // rounded card: transparent corners, opaque middle
    Glow,        // transparent edges and a clear middle
    Shadow,      // transparent edges, dark middle
    Frame,       // card border: transparent corners and middle, opaque rim
    Opaque,      // backgrounds
    Icon,        // transparent corners
};

struct Asset {
    std::string path;  // relative, without extension, e.g. "cards/European/00"
    int width;
    int height;
    Shape shape;
    std::function<void(const Canvas&)> draw;
};

std::vector<Asset> Catalogue();

}  // namespace artgen
