#pragma once
// A rectangle on its object that pointer presses can hit. Size and offset are in the object's
// local units (scaled with it).
#include <cmath>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Math.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    Rect WorldRect() const {
        const Vec3 s = Object().LossyScale();
        const Vec3 p = Object().Position();
        const Vec2 worldSize{size.x * std::abs(s.x), size.y * std::abs(s.y)};
        return Rect::FromCenter({p.x + offset.x * s.x, p.y + offset.y * s.y}, worldSize);
    }
    bool Contains(Vec2 worldPoint) const { return WorldRect().Contains(worldPoint); }
};

}  // namespace engine
