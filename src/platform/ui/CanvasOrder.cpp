/*
 * Lists what the canvases show, in drawing order. The outermost active canvases are gathered and
 * sorted, then each tree is walked parent first, and the graphics list is built on that same walk.
 */
#include "platform/ui/CanvasOrder.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
// Returning before the children are reached hides the whole subtree of an inactive or destroyed
// object.
void Walk(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    visit(object);
    for (const GameObject* child : object.Children()) Walk(*child, visit);
}
}  // namespace

void ForEachCanvasObject(const Scene& scene, const std::function<void(const GameObject&)>& visit) {
    std::vector<Canvas*> canvases;
    for (auto& o : scene.Objects()) {
        if (o->IsDestroyed()) continue;
        auto* canvas = o->GetComponent<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        // A canvas below another canvas is drawn as part of the outer one.
        bool nested = false;
        // A canvas above counts even when disabled, so disabling the outer one also takes the
        // inner one out of the order.
        for (const GameObject* p = o->Parent(); p && !nested; p = p->Parent()) nested = p->GetComponent<Canvas>() != nullptr;
        if (!nested) canvases.push_back(canvas);
    }
    // The sort must be stable: canvases of equal order keep their order in the scene.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) Walk(canvas->Object(), visit);
}

void CollectCanvasGraphics(const Scene& scene, std::vector<Graphic*>& out) {
    out.clear();
    ForEachCanvasObject(scene, [&out](const GameObject& object) {
        for (auto& c : object.Components())
            if (auto* g = c->As<Graphic>(); g && g->Enabled() && g->Rect()) out.push_back(g);
    });
}

}  // namespace engine
