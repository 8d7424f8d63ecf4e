#pragma once
// The canvas drawing order, shared by drawing, by pointer routing (which walks it backwards) and
// by the keyboard: canvases by sort order (then creation), each one's tree depth first, parents
// before children. Only what is shown counts: active objects, and for drawing enabled graphics
// with a rectangle.
#include <functional>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Graphic;

// Every active canvas object in drawing order.
void ForEachCanvasObject(const Scene& scene, const std::function<void(const GameObject&)>& visit);
void CollectCanvasGraphics(const Scene& scene, std::vector<Graphic*>& out);

}  // namespace engine
