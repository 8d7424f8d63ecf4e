#pragma once
// The camera the scene tests look through, ten units in front of the origin.
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace testscene {

// On a square screen it shows the 10 x 10 unit world around the origin.
inline engine::Camera& AddCamera(engine::Scene& scene,
                                 engine::Color background = {10 / 255.f, 20 / 255.f, 30 / 255.f, 1}) {
    auto& o = scene.CreateObject("camera");
    o.SetLocalPosition({0, 0, -10});
    auto& c = o.AddComponent<engine::Camera>();
    c.orthographicSize = 5;
    c.aspect = 1;
    c.backgroundColor = background;
    return c;
}

}  // namespace testscene
