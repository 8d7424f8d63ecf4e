#pragma once
// What lies under a screen point: first the canvas (the top-most raycast-target graphic, taken
// up to the first object that handles the pointer), then the world (the top-most enabled box
// collider under the point as seen by the camera that shows its layer).
#include <vector>

#include "platform/scene/Math.h"

namespace engine {

class Camera;
class GameObject;
class Scene;

struct PointerHit {
    GameObject* target = nullptr;  // who gets the pointer events; null when nothing takes them
    bool onCanvas = false;         // a canvas graphic was hit (it blocks the world behind it)
    const Camera* camera = nullptr;
    Vec3 worldPosition;
};

class PointerRaycaster {
public:
    PointerHit Raycast(const Scene& scene, Vec2 screenPoint, Vec2 screenSize);
    // `screenPoint` in the world as the camera showing `object` sees it (zero when none does).
    Vec3 WorldPoint(const Scene& scene, const GameObject& object, Vec2 screenPoint, Vec2 screenSize);
    // The camera drawn last among those that show `layer` on the screen; null when none does.
    static const Camera* CameraFor(const std::vector<Camera*>& cameras, int layer);

private:
    bool RaycastCanvas(const Scene& scene, Vec2 screenPoint, PointerHit& hit);
    void RaycastWorld(const Scene& scene, Vec2 screenPoint, Vec2 screenSize, PointerHit& hit);

    std::vector<class Graphic*> _graphics;
    std::vector<Camera*> _cameras;
};

// Screen pixels (top left origin) of a world point through `camera`, for the current screen.
Vec2 WorldToScreenPixels(const Camera& camera, Vec3 world);
Vec3 ScreenPixelsToWorld(const Camera& camera, Vec2 screen);

}  // namespace engine
