#pragma once
// The shared delayed action: wait seconds of real time (not scaled game time), then act.
#include <functional>

#include "platform/scene/Component.h"

namespace engine {

class FrameTaskExtension {
public:
    // Started on `owner`, so the action never runs after that component is gone.
    static TaskHandle ExecuteAfterTime(Component& owner, float seconds, std::function<void()> action = {});
};

}  // namespace engine
