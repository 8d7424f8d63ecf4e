#pragma once
// An orthographic camera: it shows a world rectangle of height 2 × size centred on its object,
// as wide as the screen's aspect makes it, and only objects whose engine layer is in its mask.
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Shown.h"
#include "platform/scene/Sprite.h"

namespace engine {

class Camera : public Component {
public:
    Shown<float> orthographicSize = 5.0f;
    Shown<float> aspect = 9.0f / 16.0f;  // width / height, kept up to date by the app
    Shown<Color> backgroundColor{Color{0, 0, 0, 1}};
    Shown<std::uint32_t> cullingMask = 0xFFFFFFFFu;
    Shown<int> depth = 0;             // cameras draw in increasing depth
    Shown<TexturePtr> targetTexture;  // draws into this texture instead of the screen
    // Off: a camera with a target texture draws over what the texture already holds, so moving
    // objects leave trails. ClearTarget still empties it, before the camera's next picture.
    Shown<bool> clearEveryFrame = true;

    void ClearTarget() { clearRequested = true; }
    Shown<bool> clearRequested = false;

    bool Sees(int layer) const { return (cullingMask >> layer) & 1u; }
    Rect ViewRect() const {
        const Vec3 p = Object().Position();
        const float h = orthographicSize * 2, w = h * aspect;
        return Rect(p.x - w / 2, p.y - h / 2, w, h);
    }
    // Screen pixels (top left origin) to world and back, for a screen of the given size.
    Vec3 ScreenToWorldPoint(Vec2 screen, Vec2 screenSize) const {
        const Rect v = ViewRect();
        return {v.x + screen.x / screenSize.x * v.width, v.YMax() - screen.y / screenSize.y * v.height, 0};
    }
    Vec2 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
        const Rect v = ViewRect();
        return {(world.x - v.x) / v.width * screenSize.x, (v.YMax() - world.y) / v.height * screenSize.y};
    }
};

}  // namespace engine
