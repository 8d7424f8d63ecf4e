#pragma once
// The card object template: a card object with its face, glow and shadow renderers and its
// touch area.
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"

namespace klondike {

Card& MakeCardObject(engine::Scene& scene, engine::GameObject& parent);

}  // namespace klondike
