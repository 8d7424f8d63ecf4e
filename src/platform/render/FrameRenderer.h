#pragma once
// One drawn frame: the cameras' world, then the canvases over it.
#include "platform/render/DrawContext.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/FontCache.h"

struct SDL_Renderer;

namespace engine {

class Scene;

class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, FontCache& fonts) : _context(renderer), _painter(_context, fonts) {}

    void Draw(const Scene& scene) {
        _world.Draw(scene, _context);
        _canvas.Draw(scene, _painter);
    }
    DrawContext& Context() { return _context; }

private:
    DrawContext _context;
    CanvasPainter _painter;
    WorldRenderer _world;
    CanvasRenderer _canvas;
};

}  // namespace engine
