#pragma once
// Draws a sprite at its object's transform. Order on screen: camera, then sorting layer
// ("Default" below "Layer1"), then sorting order, then depth (z, nearer last).
#include <cmath>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Shown.h"
#include "platform/scene/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    Shown<Sprite> sprite;
    Shown<Color> color{Color{1, 1, 1, 1}};
    Shown<std::string> sortingLayerName{std::string("Default")};
    Shown<int> sortingOrder = 0;
    // Shown instead of the object's own scale when set: lets a slot picture keep card size.
    Shown<Vec2> drawSize;
    // Null draws the plain sprite.
    Shown<MaterialPtr> material;

    // The drawn rectangle in world units, centred on the pivot (scale included, rotation ignored).
    Rect Bounds() const {
        const Vec2 size = WorldSize();
        const Vec3 p = Object().Position();
        return Rect(p.x - size.x * sprite->pivot.x, p.y - size.y * sprite->pivot.y, size.x, size.y);
    }
    Vec2 WorldSize() const {
        const Vec2 base = (drawSize->x > 0 || drawSize->y > 0) ? drawSize.Get() : sprite->Size();
        const Vec3 s = Object().LossyScale();
        return {base.x * std::abs(s.x), base.y * std::abs(s.y)};
    }
};

// Sorting layers in drawing order.
int SortingLayerRank(const std::string& name);

}  // namespace engine
