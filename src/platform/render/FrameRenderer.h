#pragma once
// One drawn frame: the cameras' world, then the canvases over it.
#include <cstdint>
#include <optional>

#include "platform/render/DrawContext.h"
#include "platform/render/WorldRenderer.h"
#include "platform/scene/Shown.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/FontCache.h"

struct SDL_Renderer;

namespace engine {

class Scene;

class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, FontCache& fonts) : _context(renderer), _painter(_context, fonts) {}

    void Draw(const Scene& scene);
    // What drawing the frame would measure and the game reads, without drawing it. A frame in
    // which nothing shown changed since the last one measured or drawn measures nothing.
    void Measure(const Scene& scene);
    // Draws only when the frame would differ from the one drawn last (or after Invalidate);
    // returns whether it drew. A window that is not redrawn keeps showing its last picture.
    // While no shown change was counted and the output kept its size, the scene is not even
    // walked; otherwise its fingerprint decides.
    bool DrawIfChanged(const Scene& scene);
    // Whether DrawIfChanged would look at the scene at all: something shown changed since the
    // last frame it looked at, the output changed size, or it was invalidated. Cheap, for a loop
    // deciding whether to wake up for a frame.
    bool ChangedSinceDrawn() const;
    // The next DrawIfChanged draws whatever it finds, e.g. after the window was uncovered.
    void Invalidate() { _drawn = false; }

    // On, each frame skipped for want of a counted change is walked anyway and its fingerprint
    // compared with the one the frame drawn last would have now: a change that got past the count
    // (a field written without going through Shown) is logged as an error and counted, and drawn.
    // The tests switch it on.
    void SetCheckingSkippedFrames(bool on) {
        _checkSkipped = on;
        _drawn = false;  // the check starts from a frame it has seen
    }
    int UncountedChanges() const { return _uncountedChanges; }

    DrawContext& Context() { return _context; }

private:
    DrawContext _context;
    CanvasPainter _painter;
    WorldRenderer _world;
    CanvasRenderer _canvas;
    // What the output showed when DrawIfChanged last looked, and what Measure last saw.
    struct Seen {
        std::uint64_t changes = 0;
        Vec2 size;
        bool Now(Vec2 output) const { return changes == ShownChanges::Count() && size == output; }
    };
    // The world, then the canvas, then the frame's end: what drawing and fingerprinting share.
    void Walk(const Scene& scene);
    std::uint64_t Fingerprint(const Scene& scene);
    bool UncountedChange(const Scene& scene);

    std::uint64_t _lastFingerprint = 0;
    std::uint64_t _checkFingerprint = 0;  // of the frame as the last look left it, for checking
    Seen _looked;
    std::optional<Seen> _measured;  // none before the first measure or draw
    bool _drawn = false;
    bool _checkSkipped = false;
    int _uncountedChanges = 0;
};

}  // namespace engine
