#pragma once
// The base of every behaviour on a scene object. The scene calls, in this order of a life:
// Awake when added, OnEnable, Start before the first Update, Update every frame, FixedUpdate at
// the fixed rate (50 Hz), OnApplicationPause when the app goes to or comes back from the
// background, OnDisable, OnDestroy.
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/scene/StepDue.h"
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
    // The scene stops calling a component whose class has none of its own, which then needs no
    // step for them either: the base ones note that they were reached (nothing may call them
    // directly).
    virtual void Update() { _hasNoUpdate = true; }
    virtual void FixedUpdate() { _hasNoFixedUpdate = true; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // When this component's own Update or FixedUpdate next has something to do, in seconds of real
    // time from now (StepDue.h), for a loop that would rather wait than step: asked only of a
    // component that has one. NothingDue when all it does follows from what an event or another
    // step changes (it reacts to input or to state); a component that cannot say keeps the
    // default, every frame.
    virtual double NextStepIn() const { return StepNow; }
    // Whether Update or FixedUpdate is the component's own, as far as the frames so far showed.
    bool StepsItself() const { return !_hasNoUpdate || !_hasNoFixedUpdate; }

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

    // dynamic_cast<T*>(this), remembering a no: the renderers ask every component of the scene in
    // every frame whether it is a camera, a sprite, a graphic or a canvas group, and a failed
    // dynamic_cast walks the type's bases comparing type names as strings. A component's type
    // does not change once it is made, so the first no stands.
    template <class T>
    T* As() {
        const unsigned slot = CastSlot<std::remove_const_t<T>>();
        if (slot < 64 && (_notOfType >> slot & 1u)) return nullptr;
        T* t = dynamic_cast<T*>(this);
        if (!t && slot < 64) _notOfType |= std::uint64_t{1} << slot;
        return t;
    }
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

private:
    // A number for each type asked about, from 0 in the order they are first asked for.
    template <class T>
    static unsigned CastSlot() {
        static const unsigned slot = nextCastSlot++;
        return slot;
    }
    static inline std::atomic<unsigned> nextCastSlot{0};

    friend class GameObject;
    friend class Scene;
    std::uint64_t _notOfType = 0;  // bit n: not of the type of slot n
    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _destroyed = false;
    bool _hasNoUpdate = false;
    bool _hasNoFixedUpdate = false;
};

}  // namespace engine
