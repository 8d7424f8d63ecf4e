#pragma once
// The framing on the preview screen: the picture fills the screen and a card-shaped frame on it
// marks the part that becomes the back. A finger (the mouse) drags the frame, two fingers pinch
// it larger or smaller (the mouse wheel on the desktop); the frame never grows below its first
// size and never leaves the picture. Positions are canvas units from the picture's lower-left.
#include "platform/input/Pointer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace klondike {

// Two whole numbers of texture pixels: a width and height, or a column and a row.
struct PixelPair {
    int x = 0, y = 0;
    bool operator==(const PixelPair&) const = default;
};

class PreviewImageController : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    // Set by the scene. The frame is a child of the picture anchored at its lower-left corner.
    engine::RectTransform* cursorBorder = nullptr;
    // The frame's size at scale 1, in the custom back's shape.
    engine::Vec2 frameSize{360, 550};
    // How much one wheel step scales the frame.
    float wheelStep = 0.1f;

    // Frame in the middle of the picture at scale 1. A picture too small (on screen) for the
    // frame's editor size gets the largest frame of the same shape that fits.
    void Prepare();
    bool TryToChangeScale(float newValue);
    bool CheckIfBorderInImage() const;
    // The framed block in texture pixels: its size, and its lower-left pixel.
    PixelPair RegionSize() const;
    PixelPair RegionPosition() const;
    // The last touch in the picture's units, from its lower-left; (0, 0) without touches.
    engine::Vec2 GetTouchPosition() const;
    float ScaleFactor() const { return borderScale; }
    engine::Vec2 FramePosition() const;

    engine::Image& SourceImage() const;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return engine::NothingDue; }

private:
    engine::Vec2 ToPicture(engine::Vec2 screenPoint) const;
    engine::RectTransform& Picture() const;

    bool isPressed = false;
    engine::Vec3 prevBorderPos;
    engine::Vec2 borderPressOffset;
    float borderScale = 1;
};

}  // namespace klondike
