/*
 * Answers each question by walking from an object up through its parents and combining the enabled
 * groups found on the way; nothing is stored, so a changed group counts at the next call.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    // Starts at the object itself; a group of 0.5 inside another of 0.5 gives 0.25.
    for (const GameObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* g = c->As<CanvasGroup>(); g && g->Enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::Interactable(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* g = c->As<CanvasGroup>(); g && g->Enabled() && !g->interactable)
                return false;
    return true;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* g = c->As<CanvasGroup>(); g && g->Enabled() && !g->blocksRaycasts)
                return false;
    return true;
}

}  // namespace engine
