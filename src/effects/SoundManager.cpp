#include "effects/SoundManager.h"

#include "platform/Random.h"

namespace klondike {

float SoundManager::RandomPitch() { return engine::Random::Range(0.9f, 1.1f); }

void PlaySound(int id, float volume, float pitch) {
    if (auto* s = SoundManager::Instance()) s->PlaySound(id, volume, pitch);
}

}  // namespace klondike
