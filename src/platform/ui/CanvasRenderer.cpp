#include "platform/ui/CanvasRenderer.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine {

void CanvasRenderer::Draw(const Scene& scene, CanvasPainter& painter) {
    CollectCanvasGraphics(scene, _graphics);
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
