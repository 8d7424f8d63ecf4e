#pragma once
// The canvas drawing order, shared by drawing and by pointer routing (which walks it backwards):
// canvases by sort order (then creation), each one's tree depth first, parents before children.
// Only graphics that are shown count: active objects, enabled graphics with a rectangle.
#include <vector>

namespace engine {

class Scene;
class Graphic;

void CollectCanvasGraphics(const Scene& scene, std::vector<Graphic*>& out);

}  // namespace engine
