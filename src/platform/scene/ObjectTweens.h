#pragma once
// Tweens of an object's transform and a renderer's alpha, the pieces every effect and
// celebration builds its sequences from. Each starts from the value at the start of its run.
#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TweenRunner.h"

namespace engine {

// World position carried by `offset`. The move adds to the position rather than setting it, so
// moves started together (a hop and a flight, a fall and a slide) add up.
inline TweenPtr MoveBy(GameObject& o, Vec3 offset, float duration) {
    auto applied = std::make_shared<Vec3>();
    auto t = o.GetScene().Tweens().To<Vec3>([] { return Vec3{}; },
                                            [&o, applied](Vec3 v) {
                                                o.SetPosition(o.Position() + (v - *applied));
                                                *applied = v;
                                            },
                                            offset, duration);
    t->SetTarget(&o);
    return t;
}

// World y to `y`, x and z left as they are when each frame is shown.
inline TweenPtr MoveYTo(GameObject& o, float y, float duration) {
    auto t = o.GetScene().Tweens().To<float>([&o] { return o.Position().y; },
                                             [&o](float v) {
                                                 Vec3 p = o.Position();
                                                 p.y = v;
                                                 o.SetPosition(p);
                                             },
                                             y, duration);
    t->SetTarget(&o);
    return t;
}

// Turned on by `degrees` about the z axis, adding to whatever else turns the object.
inline TweenPtr RotateBy(GameObject& o, float degrees, float duration) {
    auto applied = std::make_shared<float>(0.0f);
    auto t = o.GetScene().Tweens().To<float>([] { return 0.0f; },
                                             [&o, applied](float v) {
                                                 Vec3 e = o.LocalEulerAngles();
                                                 e.z += v - *applied;
                                                 o.SetLocalEulerAngles(e);
                                                 *applied = v;
                                             },
                                             degrees, duration);
    t->SetTarget(&o);
    return t;
}

inline TweenPtr ScaleTo(GameObject& o, Vec3 scale, float duration) {
    auto t = o.GetScene().Tweens().To<Vec3>([&o] { return o.LocalScale(); }, [&o](Vec3 s) { o.SetLocalScale(s); },
                                            scale, duration);
    t->SetTarget(&o);
    return t;
}

inline TweenPtr FadeTo(SpriteRenderer& r, float alpha, float duration) {
    auto t = r.GetScene().Tweens().To<float>(
        [&r] { return r.color->a; }, [&r](float a) { r.color.Edit([a](Color& c) { c.a = a; }); }, alpha, duration);
    t->SetTarget(&r);
    return t;
}

}  // namespace engine
