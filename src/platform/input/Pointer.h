#pragma once
// Pointer events delivered to components. A press goes to the top-most enabled collider (or
// canvas control) under the pointer; the release goes to the object that got the press, and a
// click follows when the release is still over it.
#include "platform/scene/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 screenPosition;  // pixels from the top left of the window
    Vec3 worldPosition;   // through the camera that hit the object
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

}  // namespace engine
