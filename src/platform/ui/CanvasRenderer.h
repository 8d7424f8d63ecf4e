#pragma once
// Draws every canvas over the cameras' picture, in canvas order, each graphic faded by the
// canvas groups above it.
#include <string>
#include <vector>

namespace engine {

class Scene;
class Graphic;
class CanvasPainter;

class CanvasRenderer {
public:
    void Draw(const Scene& scene, CanvasPainter& painter);
    // The strings of the texts a player can see now, in drawing order.
    static std::vector<std::string> VisibleTexts(const Scene& scene);

private:
    std::vector<Graphic*> _graphics;  // reused each frame
};

}  // namespace engine
