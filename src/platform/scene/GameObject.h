#pragma once
// A scene object: a name, an activation flag, an engine layer, a place in the hierarchy, a
// transform and the components it owns. Objects are owned by their Scene.
#include <cassert>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Shown.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Components: created and given their creation call at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = c->As<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : _children)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Activation. Deactivating stops the frame tasks of every component below.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date by SetActive and SetParent: every component asks it every frame.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    // Engine layer 0..31, selected by cameras' culling masks.
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        assert(layer >= 0 && layer < 32 && "engine layers run from 0 to 31");
        if (_layer != layer) ShownChanges::Mark();
        _layer = layer;
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Hierarchy. With keepWorldPosition the object stays where it is on screen.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _children; }
    GameObject* FindChild(const std::string& name) const;

    // Transform. Rotation is in Euler degrees; the world transform of this 2D table uses the
    // z rotation (x and y rotations are kept and read back but do not move children).
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { Assign(_localPosition, p); }
    Vec3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 e) { Assign(_localEuler, e); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { Assign(_localScale, s); }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float WorldRotationZ() const;
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Scene& GetScene() const { return _scene; }
    bool IsDestroyed() const { return _destroyed; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void NotifyActivation(bool becameActive);
    // Sets the cached activity of this object and everything below it from the parent's.
    void RefreshActiveInHierarchy();
    static void Assign(Vec3& field, Vec3 value) {
        if (field == value) return;
        field = value;
        ShownChanges::Mark();
    }

    Scene& _scene;
    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    int _layer = 0;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{};
    Vec3 _localEuler{};
    Vec3 _localScale{1, 1, 1};
};

}  // namespace engine
