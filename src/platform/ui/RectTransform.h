#pragma once
// The rectangle of a canvas element. Its parent rectangle is the parent object's RectTransform,
// or the whole canvas for a child of the canvas object. Anchors are fractions of the parent;
// the pivot is a fraction of the element itself; rotation (z) and scale come from the object's
// local transform and turn about the pivot.
//
// Canvas units: the canvas is Screen size / scale factor wide and high, y upwards.
// Screen pixels: from the window's top left, y downwards.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Math.h"
#include "platform/scene/Shown.h"
#include "platform/ui/Affine2D.h"

namespace engine {

class Canvas;

// Where an element lands on the screen: its rectangle's centre and size in pixels (a negative
// width is a mirror image) and its clockwise rotation in degrees, as the drawing code wants it.
struct ScreenPlacement {
    Vec2 center;
    Vec2 size;
    float angle = 0;
};

class RectTransform : public Component {
public:
    Shown<Vec2> anchorMin{Vec2{0.5f, 0.5f}};
    Shown<Vec2> anchorMax{Vec2{0.5f, 0.5f}};
    Shown<Vec2> pivot{Vec2{0.5f, 0.5f}};
    Shown<Vec2> anchoredPosition;
    Shown<Vec2> sizeDelta{Vec2{100, 100}};

    // Anchored position with the object's local z.
    Vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vec3 p);

    // Makes the element fill its parent (anchors 0..1, no size delta, no offset).
    void Stretch();

    // The rectangle in the element's own space, the pivot at the origin (canvas units).
    Rect LocalRect() const;
    Vec2 RectSize() const { const Rect r = LocalRect(); return {r.width, r.height}; }
    // Size of the parent rectangle in canvas units.
    Vec2 ParentSize() const;

    // From the element's own space to screen pixels (y downwards).
    Affine2D LocalToScreen() const;
    ScreenPlacement Placement() const;
    ScreenPlacement PlacementOf(const Rect& localRect) const;
    // Axis-aligned box around the element in screen pixels: x, y the top left corner.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // The canvas this element belongs to: the nearest one up the hierarchy.
    Canvas* RootCanvas() const;

private:
    Affine2D LocalToCanvas() const;   // own space to canvas units of the root canvas
    float ScreenRotation() const;     // accumulated z rotation in degrees (counter-clockwise)
    Vec2 ScreenScale() const;         // accumulated scale, the canvas scale factor included
};

}  // namespace engine
