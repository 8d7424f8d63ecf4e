/*
 * Reaches the scene, its clock and its tasks through the owning object, so these calls need a
 * component that is already attached to one.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"

namespace engine {

Scene& Component::GetScene() const { return _object->GetScene(); }

const FrameTime& Component::Time() const { return GetScene().Time(); }

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    ShownChanges::Mark();
    const bool objectActive = _object->ActiveInHierarchy();
    _enabled = enabled;
    // On an inactive object only the flag changes; no callback runs.
    if (!objectActive || _destroyed) return;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

TaskHandle Component::StartTask(Task task) {
    if (_destroyed || !_object->ActiveInHierarchy()) {
        Log::Warning("frame task not started: object \"" + _object->Name() + "\" is inactive");
        return {};
    }
    // Passing this as owner is what lets StopAllTasks find the task later.
    return GetScene().Tasks().Start(std::move(task), this);
}

void Component::StopAllTasks() { GetScene().Tasks().StopAllOf(this); }

}  // namespace engine
