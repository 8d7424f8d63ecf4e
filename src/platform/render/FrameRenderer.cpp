#include "platform/render/FrameRenderer.h"

#include <string>

#include "platform/system/Log.h"

namespace engine {

void FrameRenderer::Draw(const Scene& scene) {
    // Taken before the walk: a change the drawing makes itself (a camera's cleared target) is
    // looked at again next time.
    _measured = Seen{ShownChanges::Count(), _context.OutputSize()};
    Walk(scene);
}

void FrameRenderer::Walk(const Scene& scene) {
    _world.Draw(scene, _context);
    _canvas.Draw(scene, _painter);
    _context.EndFrame();
}

void FrameRenderer::Measure(const Scene& scene) {
    if (_measured && _measured->Now(_context.OutputSize())) return;
    _measured = Seen{ShownChanges::Count(), _context.OutputSize()};
    _canvas.Measure(scene, _painter);
}

bool FrameRenderer::ChangedSinceDrawn() const { return !_drawn || !_looked.Now(_context.OutputSize()); }

std::uint64_t FrameRenderer::Fingerprint(const Scene& scene) {
    _context.BeginFingerprint();
    Walk(scene);
    return _context.EndFingerprint();
}

bool FrameRenderer::DrawIfChanged(const Scene& scene) {
    if (!ChangedSinceDrawn() && !(_checkSkipped && UncountedChange(scene))) return false;
    _looked = {ShownChanges::Count(), _context.OutputSize()};
    const std::uint64_t fingerprint = Fingerprint(scene);
    const bool same = _drawn && fingerprint == _lastFingerprint;
    if (!same) {
        _lastFingerprint = fingerprint;
        _drawn = true;
        Draw(scene);
    }
    // Drawing uploads pictures, which the fingerprint counts: the check compares with the frame
    // as the drawing left it.
    if (_checkSkipped) _checkFingerprint = same ? fingerprint : Fingerprint(scene);
    return !same;
}

bool FrameRenderer::UncountedChange(const Scene& scene) {
    if (Fingerprint(scene) == _checkFingerprint) return false;
    ++_uncountedChanges;
    Log::Error("a frame changed with no shown change counted (" + std::to_string(_uncountedChanges) +
               " so far): some field that is drawn was written past Shown");
    return true;
}

}  // namespace engine
