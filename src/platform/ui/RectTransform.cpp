/*
 * Works out where a canvas element lies, from anchors and pivot to screen pixels. Sizes and
 * transforms are derived by climbing the parents to the nearest canvas, and the result is then
 * scaled and turned over into the screen's y-down space. Nothing is cached here, so each query
 * reflects the current anchors, scales and screen size at the cost of a fresh climb.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {
// The canvas as a rectangle centred on its own origin, and where that origin lies.
Rect CanvasRect(const Canvas* canvas) {
    // Without a canvas the screen's size stands in. A size of 800x600 gives a rectangle from
    // (-400, -300) to (400, 300).
    const Vec2 size = canvas ? canvas->Size() : Screen::Size();
    return Rect(-size.x / 2, -size.y / 2, size.x, size.y);
}

const RectTransform* ParentRectTransform(const GameObject& object) {
    const GameObject* parent = object.Parent();
    // Null tells the callers to measure against the canvas rectangle instead.
    if (!parent || parent->GetComponent<Canvas>()) return nullptr;
    return parent->GetComponent<RectTransform>();
}
}  // namespace

Vec3 RectTransform::AnchoredPosition3D() const {
    return {anchoredPosition->x, anchoredPosition->y, Object().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 p) {
    anchoredPosition = p.XY();
    Vec3 local = Object().LocalPosition();
    local.z = p.z;
    Object().SetLocalPosition(local);
}

// Makes the rectangle cover its parent's exactly, whatever the pivot; rotation and scale are left
// as they are.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vec2 RectTransform::ParentSize() const {
    if (const RectTransform* parent = ParentRectTransform(Object())) return parent->RectSize();
    const Rect r = CanvasRect(RootCanvas());
    return {r.width, r.height};
}

Rect RectTransform::LocalRect() const {
    if (Object().GetComponent<Canvas>()) return CanvasRect(RootCanvas());
    const Vec2 parent = ParentSize();
    // Anchors 0.25 and 0.75 in a parent 800 wide with sizeDelta 20 give 800 * 0.5 + 20 = 420.
    const Vec2 size{parent.x * (anchorMax->x - anchorMin->x) + sizeDelta->x,
                    parent.y * (anchorMax->y - anchorMin->y) + sizeDelta->y};
    // The pivot is the origin of local space: at pivot 0.5 a width of 420 runs from -210 to 210.
    return Rect(-pivot->x * size.x, -pivot->y * size.y, size.x, size.y);
}

Affine2D RectTransform::LocalToCanvas() const {
    const Canvas* canvas = RootCanvas();
    const Rect root = CanvasRect(canvas);
    // Moves the origin from the canvas centre to its minimum corner, so canvas coordinates start
    // at 0.
    const Affine2D rootToCanvas = Affine2D::Translation({-root.x, -root.y});
    if (Object().GetComponent<Canvas>()) return rootToCanvas;

    const RectTransform* parent = ParentRectTransform(Object());
    const Rect parentRect = parent ? parent->LocalRect() : root;
    const Affine2D parentToCanvas = parent ? parent->LocalToCanvas() : rootToCanvas;
    // The pivot picks the point between the anchors that anchoredPosition is measured from:
    // anchors 0.25 and 0.75 with pivot 0.5 give 0.5, the parent's middle.
    const Vec2 reference{Lerp(anchorMin->x, anchorMax->x, pivot->x), Lerp(anchorMin->y, anchorMax->y, pivot->y)};
    const Vec2 local{parentRect.x + parentRect.width * reference.x + anchoredPosition->x,
                     parentRect.y + parentRect.height * reference.y + anchoredPosition->y};
    const Vec3 scale = Object().LocalScale();
    // Applied from right to left: scale and rotation act about the pivot, then the result is moved
    // into the parent. Another order would scale or swing the offset as well.
    return parentToCanvas * Affine2D::Translation(local) * Affine2D::RotationDegrees(Object().LocalEulerAngles().z) *
           Affine2D::Scale({scale.x, scale.y});
}

Affine2D RectTransform::LocalToScreen() const {
    const Canvas* canvas = RootCanvas();
    const float factor = canvas ? canvas->ScaleFactor() : 1.0f;
    // Turns y over after scaling to pixels: on a screen 1080 high, y 100 becomes 980.
    const Affine2D flip{1, 0, 0, -1, 0, static_cast<float>(Screen::Height())};
    return flip * Affine2D::Scale({factor, factor}) * LocalToCanvas();
}

float RectTransform::ScreenRotation() const {
    float degrees = 0;
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        if (o->GetComponent<Canvas>()) break;
        degrees += o->LocalEulerAngles().z;
    }
    return degrees;
}

Vec2 RectTransform::ScreenScale() const {
    Vec2 s{1, 1};
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        // The canvas object's own scale is not counted; its ScaleFactor comes in below. A scale of
        // 0.5 inside a parent of 2 with factor 1.5 gives 1.5.
        if (o->GetComponent<Canvas>()) break;
        s = {s.x * o->LocalScale().x, s.y * o->LocalScale().y};
    }
    const Canvas* canvas = RootCanvas();
    const float factor = canvas ? canvas->ScaleFactor() : 1.0f;
    return s * factor;
}

ScreenPlacement RectTransform::Placement() const { return PlacementOf(LocalRect()); }

ScreenPlacement RectTransform::PlacementOf(const Rect& r) const {
    const Vec2 scale = ScreenScale();
    ScreenPlacement p;
    // The centre goes through the full transform, while size and angle are built up separately
    // because the placement holds an unrotated size beside its angle.
    p.center = LocalToScreen().Apply(r.Center());
    p.size = {r.width * scale.x, r.height * scale.y};
    p.angle = -ScreenRotation();  // counter-clockwise upwards is clockwise on a y-down screen
    return p;
}

Rect RectTransform::ScreenRect() const {
    const Rect r = LocalRect();
    const Affine2D m = LocalToScreen();
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.x, r.YMax()}),
                             m.Apply({r.XMax(), r.YMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    // All four corners are needed because rotation can make any of them the outermost; a 100x100
    // square turned by 45 degrees gets a box about 141 wide.
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const Affine2D m = LocalToScreen();
    if (m.Determinant() == 0) return false;  // a zero-scale element has no area to hit
    // Testing in local space hits a rotated element by its true shape, not by the larger box of
    // ScreenRect.
    return LocalRect().Contains(m.Inverse().Apply(screenPoint));
}

Canvas* RectTransform::RootCanvas() const {
    // The search starts at the object itself, so with nested canvases the nearest one wins.
    for (const GameObject* o = &Object(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

}  // namespace engine
