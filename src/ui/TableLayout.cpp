/*
 * Picks a camera size that fits the cards, then derives the view, the camera's centre and the card
 * places from it. The top row lies at y 0 and lower rows go negative.
 */
#include "ui/TableLayout.h"

#include <algorithm>

namespace klondike {

TableLayoutFigures ComputeTableLayout(const TableLayoutInput& in) {
    constexpr int n = 7;
    const float w = in.card.x, h = in.card.y, g = w * 0.125f, r = in.aspect;
    const float p = in.topPanel, c = in.canvas > 0 ? in.canvas : 1;
    const bool vertical = in.layout == CardLayout::Vertical;
    TableLayoutFigures f;
    // With cards 0.8 wide g is 0.1 and the width 6.4; at aspect 0.5 the view is 12.8 high, so
    // cameraSize is 6.4.
    if (vertical) {
        // Seven columns and eight gaps fill the width exactly.
        f.cameraSize = (8 * g + n * w) / r * 0.5f;
    } else {
        // Four foundations with five gaps below the top bar, or ten cards and eleven gaps across.
        const float byHeight = (5 * g + 4 * h) * 0.5f / (1 - p / c);
        const float byWidth = (w * (n + 3) + g * (n + 4)) / r * 0.5f;
        // The larger size satisfies both limits.
        f.cameraSize = std::max(byHeight, byWidth);
    }
    const float H = 2 * f.cameraSize, W = r * H;
    f.viewHeight = H;
    f.viewWidth = W;
    const float a = g + H * p / c;
    float avail = H - a - g;
    if (vertical) avail -= g + h;
    // Puts the view's top edge at h / 2 + a, leaving the bar and one gap above the top row. x is
    // that of the middle column, index 3.
    f.camera = {g + static_cast<float>(n / 2) * (g + w), h / 2 - H / 2 + a, -5};
    for (int i = 0; i < 4; ++i) {
        const auto fi = static_cast<float>(i);
        f.foundations[static_cast<std::size_t>(i)] =
            vertical ? engine::Vec3{g + (g + w) * fi, 0, 0} : engine::Vec3{f.camera.x - W / 2 + w / 2 + g, -(g + h) * fi, 0};
    }
    for (int i = 0; i < n; ++i) {
        const float x = g + (g + w) * static_cast<float>(i);
        f.columns[static_cast<std::size_t>(i)] = vertical ? engine::Vec3{x, -h - g, 0} : engine::Vec3{x, 0, 0};
    }
    f.stock = vertical ? engine::Vec3{7 * g + 6 * w, 0, 0} : engine::Vec3{f.camera.x + W / 2 - w - g, f.camera.y - h, 0};
    f.maxOffset = h / TableLayoutConstants::FaceOffsetY;
    f.maxLen = avail - h;
    f.backOffset = h * 0.125f;
    return f;
}

}  // namespace klondike
