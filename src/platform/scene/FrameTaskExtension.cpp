/*
 * Waits in real time, then runs the callback if there is one, inside a task that belongs to the
 * given component.
 */
#include "platform/scene/FrameTaskExtension.h"

namespace engine {
namespace {
Task DelayedAction(float seconds, std::function<void()> action) {
    co_await WaitRealSeconds{seconds};
    if (action) action();
}
}  // namespace

TaskHandle FrameTaskExtension::ExecuteAfterTime(Component& owner, float seconds, std::function<void()> action) {
    return owner.StartTask(DelayedAction(seconds, std::move(action)));
}

}  // namespace engine
