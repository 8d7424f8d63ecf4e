/*
 * Links objects into a tree, passes activation down it and converts points between local and world
 * space. Each object caches whether it is active in the hierarchy; a change first refreshes that
 * flag through the subtree and then sends OnEnable or OnDisable, so handlers see settled flags.
 * World positions are not stored but worked out by walking up the parents at each call.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {
constexpr float DegToRad = 3.14159265358979f / 180.0f;

// Positive angles turn counterclockwise: (1, 0) by 90 degrees becomes (0, 1). z passes through
// unchanged.
Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * DegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A scale of 0 has no inverse; giving 0 keeps infinities and NaN out of stored positions.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) { ShownChanges::Mark(); }

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before Register and Awake, so the component can already reach its object in its creation
    // call.
    c._object = this;
    _components.push_back(std::move(component));
    ShownChanges::Mark();
    _scene.Register(c);
    c.Awake();
    // Awake may have switched the component or its object off, so the state is read only now.
    if (!c._destroyed && ActiveInHierarchy() && c.Enabled()) c.OnEnable();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // Descendants depend on this object only through this flag, so when it is unchanged the
    // subtree is already right.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (GameObject* child : _children) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    ShownChanges::Mark();
    const bool before = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    const bool after = ActiveInHierarchy();
    if (before != after) NotifyActivation(after);
}

void GameObject::NotifyActivation(bool becameActive) {
    if (_destroyed) return;
    for (auto& c : _components) {
        if (!c->Enabled() || c->_destroyed) continue;
        if (becameActive) {
            c->OnEnable();
        } else {
            c->OnDisable();
            c->StopAllTasks();
        }
    }
    // A child switched off by itself was inactive before and still is, so its whole branch hears
    // nothing.
    for (auto* child : _children)
        if (child->_activeSelf) child->NotifyActivation(becameActive);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    assert(parent != this && "an object cannot be its own parent");
    if (parent == _parent) return;
    ShownChanges::Mark();
    // Both values must be read before _parent changes, because they depend on the old ancestors.
    const Vec3 world = Position();
    const bool before = ActiveInHierarchy();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    RefreshActiveInHierarchy();
    if (keepWorldPosition) SetPosition(world);
    const bool after = ActiveInHierarchy();
    if (before != after) NotifyActivation(after);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

// Scales, rotates, then moves, at each level up. With scale 2, rotation 90 and position (5, 0),
// the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 GameObject::TransformPoint(Vec3 p) const {
    const Vec3 scaled{p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
    const Vec3 inParent = _localPosition + RotateZ(scaled, _localEuler.z);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, starting from the topmost parent.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vec3 r = RotateZ(inParent - _localPosition, -_localEuler.z);
    return {SafeDivide(r.x, _localScale.x), SafeDivide(r.y, _localScale.y), SafeDivide(r.z, _localScale.z)};
}

Vec3 GameObject::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void GameObject::SetPosition(Vec3 world) {
    Assign(_localPosition, _parent ? _parent->InverseTransformPoint(world) : world);
}

float GameObject::WorldRotationZ() const { return _localEuler.z + (_parent ? _parent->WorldRotationZ() : 0.0f); }

// Multiplies the scales axis by axis and ignores any rotation between the levels.
Vec3 GameObject::LossyScale() const {
    const Vec3 p = _parent ? _parent->LossyScale() : Vec3{1, 1, 1};
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

}  // namespace engine
