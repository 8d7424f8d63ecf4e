#pragma once
// A foundation: one suit built up from the Ace to the King, one card at a time. Cards stack on
// one place; only the top two stay active, and a landing card plays the slot effect.
#include "table/Slot.h"

namespace klondike {

class GameEffect;

class KlondikeSlot : public Slot {
public:
    KlondikeSlot(engine::Scene& scene, int index, engine::GameObject* object, GameEffect* effect);

    std::string Name() const override { return "FreeSlot_" + std::to_string(index); }
    void SetPosition(engine::Vec3 p) override;
    bool CanPlaceCard(const Card* card) const override;
    bool CanPlaceGroup(const CardGroup& group) const override;
    void AddCard(Card* card, bool withAnimation, float delay) override;
    void RemoveCard(Card* card) override;

    int Layer() const { return slotObject->Layer(); }
    void SetLayer(int layer);
    GameEffect* Effect() const { return effect; }

private:
    GameEffect* effect = nullptr;
};

}  // namespace klondike
