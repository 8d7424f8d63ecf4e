/*
 * Draws one frame in two passes over the same collected list. The first pass measures the texts
 * that share a size group and writes the result into the group; the second draws, so group sizes
 * are settled before the first graphic is painted. The visible-text query collects a list of its
 * own and leaves the frame's state alone.
 */
#include "platform/ui/CanvasRenderer.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/render/DrawContext.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine {

void CanvasRenderer::Draw(const Scene& scene, CanvasPainter& painter) {
    Measure(scene, painter);
    for (Graphic* g : _graphics) {
        const float alpha = CanvasGroup::EffectiveAlpha(g->Object());
        if (alpha > 0) g->Draw(painter, alpha);
    }
    painter.Context().Flush();
}

void CanvasRenderer::Measure(const Scene& scene, CanvasPainter& painter) {
    CollectCanvasGraphics(scene, _graphics);
    // A size group's size is known only once every member has been measured. Members drawn
    // see-through are measured too: their owner may have made them so because they did not fit.
    _groups.clear();
    for (Graphic* g : _graphics) {
        auto* text = g->As<Text>();
        if (!text || !text->sizeGroup || text->text->empty()) continue;
        const int own = painter.OwnPixels(*text);
        // A text with no size on screen is left out; its 0 would otherwise become the minimum for
        // the whole group.
        if (own <= 0) continue;
        auto [it, added] = _groups.emplace(text->sizeGroup.Get().get(), std::pair{own, text->FitsItsRect()});
        // Members measuring 30 and 24 leave 24, and one member that does not fit turns the flag
        // false for good.
        if (!added) it->second = {std::min(it->second.first, own), it->second.second && text->FitsItsRect()};
    }
    for (auto& [group, measure] : _groups) {
        group->pixels = measure.first;
        group->fits = measure.second;
    }
}

std::vector<std::string> CanvasRenderer::VisibleTexts(const Scene& scene) {
    std::vector<Graphic*> graphics;
    CollectCanvasGraphics(scene, graphics);
    std::vector<std::string> texts;
    for (Graphic* g : graphics) {
        auto* text = g->As<Text>();
        if (!text || text->text->empty()) continue;
        if (text->DrawnColor(CanvasGroup::EffectiveAlpha(g->Object())).a <= 0) continue;
        texts.push_back(text->text);
    }
    return texts;
}

}  // namespace engine
