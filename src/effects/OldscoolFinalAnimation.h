#pragma once
// The old-school run: the cards drop off the foundations one after the other, sliding sideways
// and bouncing along the fall curve, each leaving a trail of where it has been.
#include "effects/FinalAnimation.h"

namespace klondike {

class ClearFlagsImageEffect;

class OldscoolFinalAnimation : public FinalAnimation {
public:
    explicit OldscoolFinalAnimation(std::vector<Slot*> foundation);

    void StartBgSounds() override;
    void StopBgSounds() override;
    engine::Task Play(std::function<void()> callback) override;
    void Stop() override;

    // The sideways slide and the drop that brings the card's lower edge to the screen's.
    engine::Vec2 CalculateMoveOffset(Card& card) const;
    engine::SequencePtr CreateCardAnimation(Card& card);

    ClearFlagsImageEffect* cfEffect = nullptr;
    float minDelay = 0.2f;
    float maxDelay = 0.7f;
    float step = 0.015f;

    // While the trails show, the table camera draws only the slots' engine layer; the cards
    // reach the screen through the trail camera alone.
    static constexpr unsigned SlotsOnlyMask = 1u << 8;

private:
    unsigned _tableMask = (1u << 0) | (1u << 8);  // what the table camera saw before the run
};

}  // namespace klondike
