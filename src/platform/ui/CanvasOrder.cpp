#include "platform/ui/CanvasOrder.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
void Walk(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled() && g->Rect()) out.push_back(g);
    for (const GameObject* child : object.Children()) Walk(*child, out);
}
}  // namespace

void CollectCanvasGraphics(const Scene& scene, std::vector<Graphic*>& out) {
    out.clear();
    std::vector<Canvas*> canvases;
    for (auto& o : scene.Objects()) {
        if (o->IsDestroyed()) continue;
        auto* canvas = o->GetComponent<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        // A canvas below another canvas is drawn as part of the outer one.
        bool nested = false;
        for (const GameObject* p = o->Parent(); p && !nested; p = p->Parent()) nested = p->GetComponent<Canvas>() != nullptr;
        if (!nested) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) Walk(canvas->Object(), out);
}

}  // namespace engine
