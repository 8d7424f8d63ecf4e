#include "platform/ui/CanvasRenderer.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine {

void CanvasRenderer::Draw(const Scene& scene, CanvasPainter& painter) {
    CollectCanvasGraphics(scene, _graphics);
    // A size group's size is known only once every visible member has been measured.
    _groups.clear();
    for (Graphic* g : _graphics) {
        auto* text = dynamic_cast<Text*>(g);
        if (!text || !text->sizeGroup || text->text.empty() || CanvasGroup::EffectiveAlpha(g->Object()) <= 0) continue;
        const int own = painter.OwnPixels(*text);
        if (own <= 0) continue;
        auto [it, added] = _groups.emplace(text->sizeGroup.get(), own);
        if (!added) it->second = std::min(it->second, own);
    }
    for (auto [group, pixels] : _groups) group->pixels = pixels;
    for (Graphic* g : _graphics) {
        const float alpha = CanvasGroup::EffectiveAlpha(g->Object());
        if (alpha > 0) g->Draw(painter, alpha);
    }
}

std::vector<std::string> CanvasRenderer::VisibleTexts(const Scene& scene) {
    std::vector<Graphic*> graphics;
    CollectCanvasGraphics(scene, graphics);
    std::vector<std::string> texts;
    for (Graphic* g : graphics) {
        auto* text = dynamic_cast<Text*>(g);
        if (!text || text->text.empty()) continue;
        if (text->DrawnColor(CanvasGroup::EffectiveAlpha(g->Object())).a <= 0) continue;
        texts.push_back(text->text);
    }
    return texts;
}

}  // namespace engine
