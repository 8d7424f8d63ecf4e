#pragma once
// A firework explosion: a few particle systems played together.
#include <vector>

#include "effects/GameEffect.h"
#include "platform/scene/ParticleSystem.h"

namespace klondike {

class SaluteEffect : public GameEffect {
public:
    std::vector<engine::ParticleSystem*> particles;

    // The callback comes once the longest of the systems has played out.
    void Play(Callback callback = {}) override;
    void Stop(Callback callback = {}) override;

private:
    engine::TaskHandle _end;
};

}  // namespace klondike
