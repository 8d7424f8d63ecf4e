#pragma once
// The effects manager and the objects its templates make: the foundations' glow and dust, the
// drag trails, the firework explosion and the soap bubble, with their particle settings and
// pictures; and the trail camera the old-school celebration draws through.
#include "app/SceneConfig.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace klondike {

class EffectsManager;

EffectsManager& BuildEffectsManager(engine::Scene& scene, const SceneConfig& config);
// The table camera the celebrations measure the screen by, and the trail camera beside it.
void AttachEffectsToCamera(engine::Scene& scene, EffectsManager& effects, engine::Camera& tableCamera);

}  // namespace klondike
