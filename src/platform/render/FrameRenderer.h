#pragma once
// One drawn frame: the cameras' world, then the canvases over it.
#include <cstdint>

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
        _context.EndFrame();
    }
    // What drawing the frame would measure and the game reads, without drawing it.
    void Measure(const Scene& scene) { _canvas.Measure(scene, _painter); }
    // Draws only when the frame would differ from the one drawn last (or after Invalidate);
    // returns whether it drew. A window that is not redrawn keeps showing its last picture.
    bool DrawIfChanged(const Scene& scene) {
        _context.BeginFingerprint();
        Draw(scene);
        const std::uint64_t fingerprint = _context.EndFingerprint();
        if (_drawn && fingerprint == _lastFingerprint) return false;
        _lastFingerprint = fingerprint;
        _drawn = true;
        Draw(scene);
        return true;
    }
    // The next DrawIfChanged draws whatever it finds, e.g. after the window was uncovered.
    void Invalidate() { _drawn = false; }
    DrawContext& Context() { return _context; }

private:
    DrawContext _context;
    CanvasPainter _painter;
    WorldRenderer _world;
    CanvasRenderer _canvas;
    std::uint64_t _lastFingerprint = 0;
    bool _drawn = false;
};

}  // namespace engine
