#pragma once
// Draws every canvas over the cameras' picture, in canvas order, each graphic faded by the
// canvas groups above it; the texts of a size group share the size that fits them all.
#include <map>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Graphic;
class CanvasPainter;
struct TextSizeGroup;

class CanvasRenderer {
public:
    void Draw(const Scene& scene, CanvasPainter& painter);
    // The strings of the texts a player can see now, in drawing order.
    static std::vector<std::string> VisibleTexts(const Scene& scene);

private:
    std::vector<Graphic*> _graphics;  // reused each frame
    std::map<TextSizeGroup*, std::pair<int, bool>> _groups;  // size and whether every member fits
};

}  // namespace engine
