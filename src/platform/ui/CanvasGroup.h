#pragma once
// Fades and locks a whole subtree of the canvas: its alpha multiplies every graphic below, and
// when it is not interactable or does not block raycasts, nothing below takes the pointer.
#include "platform/scene/Component.h"
#include "platform/scene/Shown.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    Shown<float> alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // What the groups from `object` up to its canvas say together.
    static float EffectiveAlpha(const GameObject& object);
    static bool Interactable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
