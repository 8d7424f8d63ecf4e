#pragma once
// Where the game's window sits on the desktop, and the rules that keep it usable: the first
// start fills most of the display in the display's own orientation, and a kept placement comes
// back only onto a display that still exists, never larger than it or off its edges.
#include <vector>

namespace engine {

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowPlacement {
    // Size and position of the window when it is neither maximised nor fullscreen.
    int x = 0, y = 0, width = 0, height = 0;
    bool maximized = false;
    bool fullscreen = false;

    bool Known() const { return width > 0 && height > 0; }
};

class WindowPlacer {
public:
    // Below this the bars' captions would no longer be readable.
    static constexpr int MinimumWidth = 480;
    static constexpr int MinimumHeight = 480;
    // Kept free around a first window, a share of the usable area on each side.
    static constexpr float Margin = 0.05f;
    // The first window's shape on a landscape display (width : height) and on a portrait one
    // (height : width): wide enough for the landscape table, tall enough for the portrait one.
    static constexpr float LandscapeShape = 16.0f / 10.0f;
    static constexpr float PortraitShape = 16.0f / 9.0f;

    // The first window on a display whose usable area is `usable`: centred, with the margin.
    static WindowPlacement FirstPlacement(const DisplayArea& usable);
    // `kept` moved onto the display it overlaps most (the first when none), shrunk to fit and
    // pulled inside it; the first placement when nothing was kept or no display is known.
    static WindowPlacement Restore(const WindowPlacement& kept, const std::vector<DisplayArea>& usable);
};

}  // namespace engine
