#pragma once
// The salute: cards hop, spin and fly to random points low on the screen, shrink away and burst
// into fireworks, over fireworks and applause.
#include "effects/FinalAnimation.h"

namespace klondike {

class SaluteFinalAnimation : public FinalAnimation {
public:
    explicit SaluteFinalAnimation(std::vector<Slot*> foundation)
        : FinalAnimation(std::move(foundation), FinalEffectStyle::Salute) {}

    void StartBgSounds() override;
    void StopBgSounds() override;
    engine::Task Play(std::function<void()> callback) override;

    engine::SequencePtr CreateCardAnimation(Card& card);
    void PlayExplosionOnPosition(engine::Vec3 position);

    static constexpr float MaxDelay = 0.5f;
    static constexpr float MinDelay = 0.15f;
};

}  // namespace klondike
