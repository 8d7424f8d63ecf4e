#pragma once
// Fades and locks a whole subtree of the canvas: its alpha multiplies every graphic below, and
// when it is not interactable or does not block raycasts, nothing below takes the pointer.
#include "platform/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // What the groups from `object` up to its canvas say together.
    static float EffectiveAlpha(const GameObject& object);
    static bool Interactable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
