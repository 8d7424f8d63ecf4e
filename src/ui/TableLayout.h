#pragma once
// Where everything on the table goes for a screen shape: the camera and the places of the
// foundations, the columns and the stock, all card centres in world units.
#include <array>

#include "platform/scene/Math.h"

namespace klondike {

// Portrait (height at least the width) and landscape.
enum class CardLayout { Vertical = 0, Horizontal = 1 };

struct TableLayoutInput {
    CardLayout layout = CardLayout::Vertical;
    engine::Vec2 card{0.8f, 1.2222f};  // the theme's card size
    float aspect = 9.0f / 16.0f;        // screen width / height in pixels
    float topPanel = 0;                 // height of the top bar, in canvas units
    float canvas = 1;                   // height of the canvas, in canvas units
};

struct TableLayoutFigures {
    float cameraSize = 0;  // orthographic size: half the view height
    float viewWidth = 0, viewHeight = 0;
    engine::Vec3 camera;
    std::array<engine::Vec3, 4> foundations{};
    std::array<engine::Vec3, 7> columns{};
    engine::Vec3 stock;
    float maxOffset = 0, maxLen = 0, backOffset = 0;
};

struct TableLayoutConstants {
    static constexpr float FaceOffsetY = 2.4f;
    static constexpr float FaceOffsetX = 2.0f;
    static constexpr float BackOffsetY = 8.0f;
    static constexpr int DefaultLayerId = 0;
    static constexpr int IgnoreLayerId = 3;
    static constexpr int BackgroundLayerId = 8;
};

TableLayoutFigures ComputeTableLayout(const TableLayoutInput& in);

}  // namespace klondike
