#pragma once
// A foundation. Its rules and effects come with the foundations; for now it piles cards on its place.
#include "table/Slot.h"

namespace klondike {

class SlotEffect;

class KlondikeSlot : public Slot {
public:
    KlondikeSlot(engine::Scene& scene, int index, engine::GameObject* object, SlotEffect* effect)
        : Slot(scene, index, object), _effect(effect) {}
    std::string Name() const override { return "FreeSlot_" + std::to_string(index); }

private:
    SlotEffect* _effect;
};

}  // namespace klondike
