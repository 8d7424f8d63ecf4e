#pragma once
// The base of every behaviour on a scene object. The scene calls, in this order of a life:
// Awake when added, OnEnable, Start before the first Update, Update every frame, FixedUpdate at
// the fixed rate (50 Hz), OnApplicationPause when the app goes to or comes back from the
// background, OnDisable, OnDestroy.
#include "platform/scene/Task.h"

namespace engine {

class GameObject;
class Scene;
struct FrameTime;

class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject& Object() const { return *_object; }
    Scene& GetScene() const;
    const FrameTime& Time() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an active object: what Update and Start need.
    bool IsActiveAndEnabled() const;

    // Starts a frame task owned by this component; it runs at once up to its first wait.
    // On an inactive object nothing starts and the handle is empty.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace engine
