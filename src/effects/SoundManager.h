#pragma once
// Sounds by id 0..13 with a volume and a pitch. Playing them through the audio device comes with
// the sound loader; until then requests are only remembered, so that tests can see them.
#include <vector>

#include "platform/Component.h"

namespace klondike {

struct SoundRequest {
    int id;
    float volume;
    float pitch;
};

class SoundManager : public engine::Component {
public:
    static SoundManager* Instance() { return _instance; }

    engine::Task LoadSounds() { co_return; }
    void PlaySound(int id, float volume, float pitch);
    // After `delay` seconds of real time.
    void PlaySound(int id, float volume, float delay, float pitch);
    static float RandomPitch();
    void ResetSongCursor() { _songCursor = 0; }
    // The next note of the foundation melody.
    void PlaySongNote();

    // The most recent requests (a bounded record, so a long session does not grow it).
    const std::vector<SoundRequest>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

    void Awake() override {
        if (!_instance) _instance = this;
    }
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    std::vector<SoundRequest> _played;
    int _songCursor = 0;
    static const float SongPitches[30];
    static inline SoundManager* _instance = nullptr;
};

// Plays through the scene's sound manager when there is one, after `delay` seconds of real time.
void PlaySound(int id, float volume, float pitch, float delay = 0);

}  // namespace klondike
