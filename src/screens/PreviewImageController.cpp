/*
 * Lets the player place and size a frame over a picture, and converts the frame into a block of
 * texture pixels. Prepare must run first, since it sets the anchors and the starting position that
 * the later arithmetic relies on. After that OnPointerDown starts a drag, and Update moves or
 * scales the frame, keeping a change only if CheckIfBorderInImage accepts it. RegionSize and
 * RegionPosition can then be read at any moment.
 */
#include "screens/PreviewImageController.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/input/Touches.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace klondike {

engine::Image& PreviewImageController::SourceImage() const {
    auto* image = Object().GetComponent<engine::Image>();
    assert(image && "the framing sits on the picture's image");
    return *image;
}

engine::RectTransform& PreviewImageController::Picture() const {
    auto* rect = Object().GetComponent<engine::RectTransform>();
    assert(rect && "the picture needs a RectTransform");
    return *rect;
}

engine::Vec2 PreviewImageController::FramePosition() const {
    return cursorBorder ? cursorBorder->anchoredPosition.Get() : engine::Vec2{};
}

// For a 360 by 550 frame on a picture 300 wide and 1100 high, fit is 300 / 360, about 0.83, giving
// a frame of 300 by 458 centred at (150, 550).
void PreviewImageController::Prepare() {
    if (!cursorBorder) return;
    const engine::Vec2 picture = Picture().RectSize();
    // The editor's frame may be larger than a long, thin picture on screen; a frame that cannot
    // fit at scale 1 could never be placed, and would frame pixels beyond the picture.
    const float fit = std::min(
        {1.0f, frameSize.x > 0 ? picture.x / frameSize.x : 1.0f, frameSize.y > 0 ? picture.y / frameSize.y : 1.0f});
    // With both anchors at the lower-left corner and the pivot in the middle, anchoredPosition is
    // the frame's centre in picture units and sizeDelta its unscaled size.
    cursorBorder->anchorMin = cursorBorder->anchorMax = {0, 0};
    cursorBorder->pivot = {0.5f, 0.5f};
    cursorBorder->sizeDelta = frameSize * fit;
    cursorBorder->anchoredPosition = picture / 2;
    prevBorderPos = cursorBorder->AnchoredPosition3D();
    isPressed = false;
    borderScale = 1;
    // Also resets the frame object's own scale, which may remain from an earlier framing.
    TryToChangeScale(1);
}

// The new scale is stored first because CheckIfBorderInImage reads borderScale, and is taken back
// if the frame would stick out. A step too large is refused whole, not cut down to fit.
bool PreviewImageController::TryToChangeScale(float newValue) {
    if (newValue < 1 || !cursorBorder) return false;
    const float old = borderScale;
    borderScale = newValue;
    if (!CheckIfBorderInImage()) {
        borderScale = old;
        return false;
    }
    cursorBorder->Object().SetLocalScale({newValue, newValue, 1});
    return true;
}

// The centre must stay half a frame from each side. A 360-wide frame at scale 2 on a picture 1000
// wide has half = 360, so x may run from 360 to 640, both included.
bool PreviewImageController::CheckIfBorderInImage() const {
    if (!cursorBorder) return false;
    const engine::Vec2 c = cursorBorder->anchoredPosition;
    const engine::Vec2 half = cursorBorder->sizeDelta * (borderScale / 2);
    const engine::Vec2 picture = Picture().RectSize();
    return half.x <= c.x && c.x <= picture.x - half.x && half.y <= c.y && c.y <= picture.y - half.y;
}

// A frame 200 wide on a picture 800 wide covers a quarter of it, which is 400 pixels of a
// 1600-pixel texture. The image must already have a sprite; without a texture or a frame the
// result is (0, 0).
PixelPair PreviewImageController::RegionSize() const {
    const engine::Texture* tex = SourceImage().sprite->texture.get();
    const engine::Vec2 picture = Picture().RectSize();
    if (!tex || !cursorBorder || picture.x <= 0 || picture.y <= 0) return {};
    const engine::Vec2 frame = cursorBorder->sizeDelta * borderScale;
    return {static_cast<int>(frame.x / picture.x * static_cast<float>(tex->width)),
            static_cast<int>(frame.y / picture.y * static_cast<float>(tex->height))};
}

PixelPair PreviewImageController::RegionPosition() const {
    const engine::Texture* tex = SourceImage().sprite->texture.get();
    const engine::Vec2 picture = Picture().RectSize();
    if (!tex || !cursorBorder || picture.x <= 0 || picture.y <= 0) return {};
    const engine::Vec2 c = cursorBorder->anchoredPosition;
    const PixelPair size = RegionSize();
    return {static_cast<int>(c.x / picture.x * static_cast<float>(tex->width)) - size.x / 2,
            static_cast<int>(c.y / picture.y * static_cast<float>(tex->height)) - size.y / 2};
}

// The local rectangle's origin need not be its corner, so the corner is subtracted: with r.x =
// -400, a local x of -100 becomes 300.
engine::Vec2 PreviewImageController::ToPicture(engine::Vec2 screenPoint) const {
    const engine::Vec2 local = Picture().LocalToScreen().Inverse().Apply(screenPoint);
    const engine::Rect r = Picture().LocalRect();
    return {local.x - r.x, local.y - r.y};
}

engine::Vec2 PreviewImageController::GetTouchPosition() const {
    const auto& input = engine::Input::State();
    if (input.TouchCount() == 0) return {};
    return ToPicture(input.GetTouch(input.TouchCount() - 1).position);
}

void PreviewImageController::OnPointerDown(const engine::PointerEventData& e) {
    if (!cursorBorder) return;
    isPressed = true;
    // Keeps the grip: pressed at 320 with the centre at 300, the offset is -20, so a finger at 350
    // puts the centre at 330 instead of jumping under the finger.
    borderPressOffset = cursorBorder->anchoredPosition - ToPicture(e.screenPosition);
}

void PreviewImageController::OnPointerUp(const engine::PointerEventData&) { isPressed = false; }

void PreviewImageController::Update() {
    if (!cursorBorder) return;
    const auto& input = engine::Input::State();
    // The desktop's wheel stands in for the pinch; below scale 1 it stops at 1.
    if (input.pinchDelta != 0) TryToChangeScale(std::max(1.0f, borderScale * (1 + wheelStep * input.pinchDelta)));
    if (!isPressed) return;
    if (input.TouchCount() >= 2) {
        const engine::Touch& t0 = input.GetTouch(0);
        const engine::Touch& t1 = input.GetTouch(1);
        // Each finger's position minus its last movement gives the distance between them one step
        // earlier.
        const float previous = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).Length();
        const float current = (t0.position - t1.position).Length();
        const float dpi = engine::Screen::Dpi() > 0 ? engine::Screen::Dpi() : 96;
        // Dividing by dpi makes the pinch depend on physical distance: at 96 dpi, fingers opening
        // by 32 pixels add 3 * 32 / 96 = 1 and double the scale.
        TryToChangeScale(borderScale * (1 + 3 * (current - previous) / dpi));
        return;
    }
    if (input.TouchCount() == 0) return;
    cursorBorder->anchoredPosition = GetTouchPosition() + borderPressOffset;
    // A move that leaves the picture is dropped whole, and the frame returns to the last position
    // that passed the check.
    if (!CheckIfBorderInImage()) cursorBorder->SetAnchoredPosition3D(prevBorderPos);
    prevBorderPos = cursorBorder->AnchoredPosition3D();
}

}  // namespace klondike
