#include "effects/SoundManager.h"

#include "platform/FrameTaskExtension.h"
#include "platform/Random.h"

namespace klondike {

const float SoundManager::SongPitches[30] = {0.95f, 0.95f, 1.01f, 1.12f, 1.12f, 1.01f, 0.95f, 0.86f, 0.76f, 0.76f,
                                             0.86f, 0.95f, 0.95f, 0.86f, 0.86f, 0.95f, 0.95f, 1.01f, 1.12f, 1.12f,
                                             1.01f, 0.95f, 0.86f, 0.76f, 0.76f, 0.86f, 0.95f, 0.86f, 0.76f, 0.76f};

void SoundManager::PlaySongNote() {
    if (_songCursor == 30) _songCursor = 0;
    const float note = SongPitches[_songCursor++];
    PlaySound(8, 0.4f, note);
}

float SoundManager::RandomPitch() {
    static const float pitches[5] = {0.92f, 0.96f, 1.0f, 1.04f, 1.08f};
    return pitches[engine::Random::Range(0, 5)];
}

void SoundManager::PlaySound(int id, float volume, float delay, float pitch) {
    if (delay <= 0) {
        PlaySound(id, volume, pitch);
        return;
    }
    engine::FrameTaskExtension::ExecuteAfterTime(*this, delay, [this, id, volume, pitch] { PlaySound(id, volume, pitch); });
}

void SoundManager::PlaySound(int id, float volume, float pitch) {
    constexpr std::size_t Kept = 512;
    if (_played.size() == Kept) _played.erase(_played.begin(), _played.begin() + Kept / 2);
    _played.push_back({id, volume, pitch});
}

void PlaySound(int id, float volume, float pitch, float delay) {
    if (auto* s = SoundManager::Instance()) s->PlaySound(id, volume, delay, pitch);
}

}  // namespace klondike
