/*
 * Owns the objects and drives them through one frame at a time. A step advances the clocks, starts
 * waiting components, runs the fixed steps and updates, then resumes tasks, moves tweens, renders
 * and finally frees what was destroyed. Destroying only marks an object; the actual removal is
 * left to the end of the step, so the pointers held by the component lists stay valid while the
 * calls run. A caller can also ask how long it may rest before the next step is needed.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/Shown.h"
#include "platform/scene/TweenRunner.h"

namespace engine {

Scene::Scene() : _tweens(std::make_unique<TweenRunner>()) {}

Scene::~Scene() {
    // Nothing may run while the objects go.
    _tasks.StopAll();
    // Destroy marks the children too, so starting at the roots reaches every object.
    for (auto& o : _objects)
        if (!o->_parent) Destroy(*o);
    RemoveDestroyed();
    // OnDisable and OnDestroy ran during the removal and may have started tasks again.
    _tasks.StopAll();
    _tweens->KillAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    // The local transform is kept, so the new object sits at its parent's origin.
    if (parent) object.SetParent(parent, false);
    return object;
}

// Returns the first match in creation order, inactive objects included.
GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (!o->_destroyed && o->Name() == name) return o.get();
    return nullptr;
}

// Marks the whole subtree. From here on its components get no Update or FixedUpdate, but they
// exist, and get their OnDestroy, only when RemoveDestroyed runs.
void Scene::Destroy(GameObject& object) {
    if (object._destroyed) return;
    object._destroyed = true;
    _pendingRemoval = true;
    ShownChanges::Mark();
    for (auto* child : object._children) Destroy(*child);
}

void Scene::Register(Component& component) {
    _components.push_back(&component);
    _unstarted.push_back(&component);
    _updating.push_back(&component);
    _fixedUpdating.push_back(&component);
}

// Components added during the calls are not called: they have not started. A component found to
// have no call of its own leaves the list, which keeps its order.
template <class F>
void Scene::ForEachLive(std::vector<Component*>& list, bool Component::*hasNone, F&& f) {
    // A call may append to the list and move its storage, hence the fixed count and the access by
    // index.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->*hasNone) continue;
        list[kept++] = c;
        if (c->_started && !c->_object->_destroyed && c->IsActiveAndEnabled()) f(*c);
    }
    // Erases only the gap between the kept entries and the old end. With 5 entries, 2 dropped and
    // 1 added meanwhile, entries 3 and 4 go and the new one moves up to index 3.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scene::StartPending() {
    // A waiting component becomes ready only when it or its object is switched on, which counts
    // as a shown change, as does adding one.
    if (_unstarted.empty() || ShownChanges::Count() == _unstartedCheckedAt) return;
    // Noted before the Start calls, so a change made by one of them brings the next frame back
    // here.
    _unstartedCheckedAt = ShownChanges::Count();
    // Start may add components, which wait for the next frame, behind those still waiting for
    // their object to become active: the order stays the order they were added in.
    _starting.swap(_unstarted);
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* c = _starting[i];
        if (c->_started || c->_destroyed || c->_object->_destroyed) continue;
        if (!c->IsActiveAndEnabled()) {
            // Packs the still inactive ones at the front, in order; waiting never passes i, so no
            // unread entry is overwritten.
            _starting[waiting++] = c;
            continue;
        }
        c->_started = true;
        c->Start();
    }
    _starting.resize(waiting);
    _starting.insert(_starting.end(), _unstarted.begin(), _unstarted.end());
    _unstarted.swap(_starting);
    _starting.clear();
}

void Scene::RunFixedSteps() {
    // Adds scaled time, so a time scale of 0 brings no fixed steps. A frame of 0.05 s with steps
    // of 0.02 s runs two and leaves 0.01 for later.
    _fixedAccumulator += _time.deltaTime;
    const float frameDelta = _time.deltaTime;
    // The small slack keeps 0.02 s steps from being lost to rounding of 1/60 s frames.
    while (_fixedAccumulator + 1e-7 >= _time.fixedDeltaTime) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        ++_clock.fixedStep;
        // Code run inside a fixed step reads the step's length as its delta; the frame's own value
        // is put back after the loop.
        _time.deltaTime = _time.fixedDeltaTime;
        ForEachLive(_fixedUpdating, &Component::_hasNoFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        _tasks.RunFixedUpdateWaits();
    }
    _time.deltaTime = frameDelta;
}

void Scene::Step(float realDeltaSeconds, float restedSeconds) {
    ++_time.frameCount;
    _time.unscaledDeltaTime = realDeltaSeconds;
    _time.realTime += realDeltaSeconds;
    const float rested = std::clamp(restedSeconds, 0.0f, realDeltaSeconds);
    // The cap applies only to time that was not a deliberate rest. With 2 s passed, 1.8 of them
    // rested, the delta is 0.2 + 1.8 = 2 s; without the rest it would be cut to a third of a
    // second.
    _time.deltaTime = (std::min(realDeltaSeconds - rested, _time.maximumDeltaTime) + rested) * _time.timeScale;
    _time.time += _time.deltaTime;
    _clock.frame = _time.frameCount;
    _clock.time = _time.time;
    _clock.realTime = _time.realTime;

    // Starting comes first, so a component can get its first Update in the same frame, after its
    // Start.
    StartPending();
    RunFixedSteps();
    ForEachLive(_updating, &Component::_hasNoUpdate, [](Component& c) { c.Update(); });
    _tasks.RunFrameWaits();
    _tweens->Update(_time.deltaTime, _time.unscaledDeltaTime);
    if (renderHook) renderHook();
    _tasks.RunEndOfFrameWaits();
    RemoveDestroyed();
}

double Scene::NextStepIn() const {
    // Destroyed objects are freed only by a step, so it cannot wait.
    if (_pendingRemoval) return StepNow;
    double due = std::min(_tasks.NextResumeIn(_time.timeScale), _tweens->NextTickIn(_time.timeScale));
    for (const Component* c : _components) {
        if (due <= StepNow) break;
        if (c->_destroyed || c->_object->_destroyed || !c->IsActiveAndEnabled()) continue;
        // An active component that has not started needs a step to get its Start call.
        if (!c->_started) return StepNow;
        if (c->StepsItself()) due = std::min(due, c->NextStepIn());
    }
    return due;
}

void Scene::SetApplicationPaused(bool paused) {
    if (_appPaused == paused) return;
    _appPaused = paused;
    // Iterates over a copy, because a handler may add components and so move the original list.
    _iteration = _components;
    for (Component* c : _iteration)
        if (!c->_destroyed) c->OnApplicationPause(paused);
}

void Scene::DestroyNow(GameObject& object) {
    for (auto& c : object._components) {
        if (c->_destroyed) continue;
        // OnDisable goes only to components that were active, and comes before OnDestroy.
        if (c->IsActiveAndEnabled()) c->OnDisable();
        c->OnDestroy();
        c->StopAllTasks();
        c->_destroyed = true;
    }
}

void Scene::RemoveDestroyed() {
    if (!_pendingRemoval) return;
    // Cleared before the callbacks, so a Destroy made by one of them requests another removal.
    _pendingRemoval = false;
    for (auto& o : _objects)
        if (o->_destroyed) DestroyNow(*o);
    // The lists hold plain pointers, so they must let go of the components before the objects that
    // own them are freed below.
    std::erase_if(_components, [](Component* c) { return c->_destroyed; });
    for (auto* list : {&_unstarted, &_updating, &_fixedUpdating})
        std::erase_if(*list, [](Component* c) { return c->_destroyed; });
    for (auto& o : _objects) {
        if (!o->_destroyed) continue;
        // Only a surviving parent needs its child list corrected; a destroyed one goes together
        // with its list.
        if (o->_parent && !o->_parent->_destroyed) std::erase(o->_parent->_children, o.get());
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_destroyed; });
}

}  // namespace engine
