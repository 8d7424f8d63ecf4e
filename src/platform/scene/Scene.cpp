#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/TweenRunner.h"

namespace engine {

Scene::Scene() : _tweens(std::make_unique<TweenRunner>()) {}

Scene::~Scene() {
    // Nothing may run while the objects go.
    _tasks.StopAll();
    for (auto& o : _objects)
        if (!o->_parent) Destroy(*o);
    RemoveDestroyed();
    _tasks.StopAll();
    _tweens->KillAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    if (parent) object.SetParent(parent, false);
    return object;
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (!o->_destroyed && o->Name() == name) return o.get();
    return nullptr;
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyed) return;
    object._destroyed = true;
    _pendingRemoval = true;
    for (auto* child : object._children) Destroy(*child);
}

void Scene::Register(Component& component) { _components.push_back(&component); }

template <class F>
void Scene::ForEachLive(F&& f) {
    _iteration = _components;
    for (Component* c : _iteration)
        if (!c->_destroyed && !c->_object->_destroyed && c->_started && c->IsActiveAndEnabled()) f(*c);
}

void Scene::StartPending() {
    _iteration = _components;
    for (Component* c : _iteration) {
        if (c->_started || c->_destroyed || c->_object->_destroyed || !c->IsActiveAndEnabled()) continue;
        c->_started = true;
        c->Start();
    }
}

void Scene::RunFixedSteps() {
    _fixedAccumulator += _time.deltaTime;
    const float frameDelta = _time.deltaTime;
    // The small slack keeps 0.02 s steps from being lost to rounding of 1/60 s frames.
    while (_fixedAccumulator + 1e-7 >= _time.fixedDeltaTime) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        ++_clock.fixedStep;
        _time.deltaTime = _time.fixedDeltaTime;
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        _tasks.RunFixedUpdateWaits();
    }
    _time.deltaTime = frameDelta;
}

void Scene::Step(float realDeltaSeconds, float restedSeconds) {
    ++_time.frameCount;
    _time.unscaledDeltaTime = realDeltaSeconds;
    _time.realTime += realDeltaSeconds;
    const float rested = std::clamp(restedSeconds, 0.0f, realDeltaSeconds);
    _time.deltaTime = (std::min(realDeltaSeconds - rested, _time.maximumDeltaTime) + rested) * _time.timeScale;
    _time.time += _time.deltaTime;
    _clock.frame = _time.frameCount;
    _clock.time = _time.time;
    _clock.realTime = _time.realTime;

    StartPending();
    RunFixedSteps();
    ForEachLive([](Component& c) { c.Update(); });
    _tasks.RunFrameWaits();
    _tweens->Update(_time.deltaTime, _time.unscaledDeltaTime);
    if (renderHook) renderHook();
    _tasks.RunEndOfFrameWaits();
    RemoveDestroyed();
}

double Scene::NextStepIn() const {
    if (_pendingRemoval) return StepNow;
    double due = std::min(_tasks.NextResumeIn(_time.timeScale), _tweens->NextTickIn(_time.timeScale));
    for (const Component* c : _components) {
        if (due <= StepNow) break;
        if (c->_destroyed || c->_object->_destroyed || !c->IsActiveAndEnabled()) continue;
        if (!c->_started) return StepNow;
        if (c->StepsItself()) due = std::min(due, c->NextStepIn());
    }
    return due;
}

void Scene::SetApplicationPaused(bool paused) {
    if (_appPaused == paused) return;
    _appPaused = paused;
    _iteration = _components;
    for (Component* c : _iteration)
        if (!c->_destroyed) c->OnApplicationPause(paused);
}

void Scene::DestroyNow(GameObject& object) {
    for (auto& c : object._components) {
        if (c->_destroyed) continue;
        if (c->IsActiveAndEnabled()) c->OnDisable();
        c->OnDestroy();
        c->StopAllTasks();
        c->_destroyed = true;
    }
}

void Scene::RemoveDestroyed() {
    if (!_pendingRemoval) return;
    _pendingRemoval = false;
    for (auto& o : _objects)
        if (o->_destroyed) DestroyNow(*o);
    std::erase_if(_components, [](Component* c) { return c->_destroyed; });
    for (auto& o : _objects) {
        if (!o->_destroyed) continue;
        if (o->_parent && !o->_parent->_destroyed) std::erase(o->_parent->_children, o.get());
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_destroyed; });
}

}  // namespace engine
