#pragma once
// A puff of dust round a card that has just landed on a foundation.
#include "effects/GameEffect.h"
#include "platform/scene/ParticleSystem.h"

namespace klondike {

class DustSlotEffect : public GameEffect {
public:
    engine::ParticleSystem* dustBurst = nullptr;

    void Play(Callback callback = {}) override;
    void Stop(Callback callback = {}) override;

private:
    engine::TaskHandle _end;
};

}  // namespace klondike
