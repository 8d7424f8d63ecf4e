#pragma once
// The scene: every object, the frame loop that calls their components, the frame tasks and the
// tweens. The desktop app steps it with the real frame time; tests step it with a fake clock.
//
// One frame (Step):
//   1. Start for components that have not started
//   2. fixed-rate updates due (FixedUpdate, then tasks waiting for the fixed update)
//   3. Update of every active component
//   4. tasks waiting for the next frame, seconds, a condition
//   5. tweens
//   6. the render hook (drawing)
//   7. tasks waiting for the end of the frame; objects destroyed during the frame are removed
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/FrameTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Task.h"

namespace engine {

class TweenRunner;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Marks the object and its children; they leave the scene at the end of the frame.
    void Destroy(GameObject& object);
    GameObject* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

    // A step's game time is its real time up to FrameTime::maximumDeltaTime, so that a stall does
    // not jump the game ahead; restedSeconds of it the loop spent waiting on purpose, with
    // nothing due (NextStepIn), and count in full.
    void Step(float realDeltaSeconds, float restedSeconds = 0);
    // When the scene next needs a step of its own, in seconds of real time from now (StepDue.h):
    // the first of the tasks' waits, the tweens' delays and what the components with an Update of
    // their own say; the next frame for a component that has not started yet.
    double NextStepIn() const;
    // Pause or resume of the whole app (minimised, sent to the background).
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return _appPaused; }

    FrameTime& Time() { return _time; }
    const FrameTime& Time() const { return _time; }
    TaskScheduler& Tasks() { return _tasks; }
    TweenRunner& Tweens() { return *_tweens; }

    std::function<void()> renderHook;

    // Called by GameObject and Component; not for game code.
    void Register(Component& component);

private:
    void StartPending();
    void RunFixedSteps();
    void RemoveDestroyed();
    void DestroyNow(GameObject& object);
    // Every started, live, active and enabled component whose class has a call of its own.
    template <class F>
    void ForEachLive(std::vector<Component*>& list, bool Component::*hasNone, F&& f);

    FrameTime _time;
    TaskClock _clock;
    TaskScheduler _tasks{_clock};
    std::unique_ptr<TweenRunner> _tweens;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;     // added at the end; removed only by RemoveDestroyed
    std::vector<Component*> _unstarted;      // components added and not started yet, in that order
    std::vector<Component*> _starting;       // reused by StartPending
    std::uint64_t _unstartedCheckedAt = 0;   // the count of shown changes StartPending last looked at
    std::vector<Component*> _updating;       // components that may have an Update, in order
    std::vector<Component*> _fixedUpdating;  // and a FixedUpdate
    std::vector<Component*> _iteration;      // reused snapshot, so that adding during a call is safe
    double _fixedAccumulator = 0;
    bool _appPaused = false;
    bool _pendingRemoval = false;
};

}  // namespace engine
