#pragma once
// A tableau column. Its building rules and fanning come with the columns; for now it fans every
// card by a fixed step below the slot and animates the arrival of dealt cards.
#include "table/Slot.h"

namespace klondike {

class KlondikeCardStack : public Slot {
public:
    KlondikeCardStack(engine::Scene& scene, int index) : Slot(scene, index, nullptr) {}
    std::string Name() const override { return "Stack_" + std::to_string(index); }
    void AddCard(Card* c, bool withAnimation, float delay) override;
    // Where card i of the pile lies.
    engine::Vec3 CardPosition(int i) const;
};

}  // namespace klondike
