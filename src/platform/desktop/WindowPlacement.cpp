/*
 * Fits window rectangles to display areas by arithmetic alone; no window is touched here. Restore
 * measures a kept placement against the displays with Overlap or falls back on FirstPlacement, and
 * both settle the size before the position that depends on it.
 */
#include "platform/desktop/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
long long Overlap(const WindowPlacement& w, const DisplayArea& d) {
    const long long left = std::max(w.x, d.x), right = std::min(w.x + w.width, d.x + d.width);
    const long long top = std::max(w.y, d.y), bottom = std::min(w.y + w.height, d.y + d.height);
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}
}  // namespace

WindowPlacement WindowPlacer::FirstPlacement(const DisplayArea& usable) {
    const float room = 1.0f - 2 * Margin;
    // On 1920 x 1080 the margins leave 1728 x 972, then the width drops to 972 * 1.6 = 1555,
    // placed at x 182, y 54.
    float width = usable.width * room, height = usable.height * room;
    if (usable.width >= usable.height)
        width = std::min(width, height * LandscapeShape);
    else
        height = std::min(height, width * PortraitShape);
    WindowPlacement p;
    // The minimum gives way on a smaller display, as clamp needs its low bound no greater than its
    // high one: 300 usable gives width 300.
    p.width = std::clamp(static_cast<int>(std::lround(width)), std::min(MinimumWidth, usable.width), std::max(usable.width, 1));
    p.height =
        std::clamp(static_cast<int>(std::lround(height)), std::min(MinimumHeight, usable.height), std::max(usable.height, 1));
    p.x = usable.x + (usable.width - p.width) / 2;
    p.y = usable.y + (usable.height - p.height) / 2;
    return p;
}

WindowPlacement WindowPlacer::Restore(const WindowPlacement& kept, const std::vector<DisplayArea>& usable) {
    // With no display to measure against, a known placement comes back unchanged.
    if (usable.empty()) return kept.Known() ? kept : WindowPlacement{0, 0, 720, 1280, false, false};
    if (!kept.Known()) return FirstPlacement(usable.front());
    const DisplayArea* best = &usable.front();
    long long most = 0;
    for (const DisplayArea& d : usable)
        if (const long long o = Overlap(kept, d); o > most) {
            most = o;
            best = &d;
        }
    WindowPlacement p = kept;
    p.width = std::clamp(kept.width, std::min(MinimumWidth, best->width), best->width);
    p.height = std::clamp(kept.height, std::min(MinimumHeight, best->height), best->height);
    // The size already fits, so the upper bound cannot fall below the lower; a window 800 wide at
    // x 1500 on a 1920 display at x 0 moves to 1120.
    p.x = std::clamp(kept.x, best->x, best->x + best->width - p.width);
    p.y = std::clamp(kept.y, best->y, best->y + best->height - p.height);
    return p;
}

}  // namespace engine
