/*
 * Answers which object a screen point lands on. Raycast asks the canvas first and goes to the
 * world only when no graphic was hit; the two halves share one PointerHit, which they fill in
 * place. The canvas half stops at the first graphic that qualifies, while the world half tests all
 * colliders and keeps the best rank. The camera and graphic lists are members used as scratch
 * space by each query, so one raycaster cannot serve two threads at once.
 */
#include "platform/input/PointerRaycaster.h"

#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/Camera.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
// One enabled component with any of the three interfaces is enough. Disabled ones do not count, so
// a press on the canvas can pass from a disabled control to a parent.
bool HandlesPointer(const GameObject& o) {
    for (auto& c : o.Components()) {
        if (!c->Enabled()) continue;
        const Component* p = c.get();
        if (dynamic_cast<const IPointerDownHandler*>(p) || dynamic_cast<const IPointerUpHandler*>(p) ||
            dynamic_cast<const IPointerClickHandler*>(p))
            return true;
    }
    return false;
}

struct WorldRank {
    int cameraDepth = 0;
    int layerRank = 0;
    int order = 0;
    float z = 0;
    // The first key that differs decides: camera depth 1 with order 0 is above camera depth 0 with
    // order 50. Equal ranks are not above each other, which the tie rule in RaycastWorld depends
    // on.
    bool Above(const WorldRank& o) const {
        if (cameraDepth != o.cameraDepth) return cameraDepth > o.cameraDepth;
        if (layerRank != o.layerRank) return layerRank > o.layerRank;
        if (order != o.order) return order > o.order;
        return z < o.z;  // nearer the camera
    }
};
}  // namespace

const Camera* PointerRaycaster::CameraFor(const std::vector<Camera*>& cameras, int layer) {
    const Camera* found = nullptr;
    // No early exit, since a later match must replace an earlier one. Cameras that draw into a
    // texture are passed over because their picture is not the screen itself.
    for (const Camera* c : cameras)
        if (!c->targetTexture && c->Sees(layer)) found = c;  // the list is in drawing order
    return found;
}

Vec3 PointerRaycaster::WorldPoint(const Scene& scene, const GameObject& object, Vec2 screenPoint, Vec2 screenSize) {
    WorldRenderer::CollectCameras(scene, _cameras);
    const Camera* camera = CameraFor(_cameras, object.Layer());
    return camera ? camera->ScreenToWorldPoint(screenPoint, screenSize) : Vec3{};
}

PointerHit PointerRaycaster::Raycast(const Scene& scene, Vec2 screenPoint, Vec2 screenSize) {
    PointerHit hit;
    if (!RaycastCanvas(scene, screenPoint, hit)) RaycastWorld(scene, screenPoint, screenSize, hit);
    return hit;
}

bool PointerRaycaster::RaycastCanvas(const Scene& scene, Vec2 screenPoint, PointerHit& hit) {
    CollectCanvasGraphics(scene, _graphics);
    // Backwards, so that the graphic at the end of the list is tried first. One that fails a test
    // below lets the point through to those before it.
    for (auto it = _graphics.rbegin(); it != _graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->Object().ActiveInHierarchy()) continue;
        if (!CanvasGroup::BlocksRaycasts(g->Object())) continue;
        if (!g->Rect()->ContainsScreenPoint(screenPoint)) continue;
        hit.onCanvas = true;
        // The climb starts at the graphic's own object, so a label without a handler passes the
        // press up to the button that holds it.
        for (GameObject* o = &g->Object(); o; o = o->Parent())
            if (HandlesPointer(*o)) {
                hit.target = o;
                break;
            }
        // True even when no handler was found: the target stays null and Raycast still leaves the
        // world alone.
        return true;
    }
    return false;
}

void PointerRaycaster::RaycastWorld(const Scene& scene, Vec2 screenPoint, Vec2 screenSize, PointerHit& hit) {
    WorldRenderer::CollectCameras(scene, _cameras);
    WorldRank best;
    for (auto& o : scene.Objects()) {
        if (o->IsDestroyed()) continue;
        auto* collider = o->GetComponent<BoxCollider2D>();
        if (!collider || !collider->Enabled() || !o->ActiveInHierarchy()) continue;
        const Camera* camera = CameraFor(_cameras, o->Layer());
        if (!camera) continue;
        // Worked out for each object, as objects on different layers may be seen by different
        // cameras.
        const Vec3 world = camera->ScreenToWorldPoint(screenPoint, screenSize);
        if (!collider->Contains(world.XY())) continue;
        WorldRank rank;
        rank.cameraDepth = camera->depth;
        rank.z = o->Position().z;
        // The object's own sprite comes before a child's. With neither, layer rank and order stay
        // 0 and the object still competes.
        if (const auto* r = o->GetComponent<SpriteRenderer>() ? o->GetComponent<SpriteRenderer>()
                                                               : o->GetComponentInChildren<SpriteRenderer>()) {
            rank.layerRank = SortingLayerRank(r->sortingLayerName);
            rank.order = r->sortingOrder;
        }
        // On a full tie the renderer draws the later object over the earlier one, so the later
        // one takes the press: what is seen on top is what is touched.
        if (hit.target && best.Above(rank)) continue;
        // Until a target is set, the rank in best means nothing, hence the target test above.
        best = rank;
        hit.target = o.get();
        hit.camera = camera;
        hit.worldPosition = world;
    }
}

Vec2 WorldToScreenPixels(const Camera& camera, Vec3 world) { return camera.WorldToScreenPoint(world, Screen::Size()); }

Vec3 ScreenPixelsToWorld(const Camera& camera, Vec2 screen) { return camera.ScreenToWorldPoint(screen, Screen::Size()); }

}  // namespace engine
