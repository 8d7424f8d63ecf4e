#pragma once
// The hourglass shown while the game makes sure a lost game is really lost. It turns by a fixed
// step every frame: a slow frame turns it no further, which reads as the game being busy.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Math.h"

namespace klondike {

class SandwatchController : public engine::Component {
public:
    // Euler degrees per frame, set by the scene.
    engine::Vec3 speed;

    void Update() override { Object().SetLocalEulerAngles(Object().LocalEulerAngles() + speed); }
};

}  // namespace klondike
