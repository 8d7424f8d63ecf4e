#pragma once
// Low-latency one-shot sounds: files decoded once into clips, played on a fixed number of
// voices. When every voice is busy the new sound takes the voice of the oldest sound of the
// lowest priority, unless all playing sounds rank above it; then it is dropped.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class SoundPool {
public:
    explicit SoundPool(int maxStreams);
    ~SoundPool();
    SoundPool(const SoundPool&) = delete;
    SoundPool& operator=(const SoundPool&) = delete;

    // A sound handle (0 or more), or -1 when the file could not be read.
    int Load(const std::string& assetPath);
    // Plays the sound once, now; the voice it got, or -1 (unknown handle, no voice for it).
    int Play(int sound, float volume, int priority, float rate);

    int MaxStreams() const { return static_cast<int>(_voices.size()); }

private:
    struct Voice {
        int source;
        int priority = 0;
        long long started = 0;  // order of the plays, to find the oldest
    };
    int PickVoice(int priority) const;

    std::vector<AudioClip> _sounds;
    std::vector<Voice> _voices;
    long long _plays = 0;
};

}  // namespace engine
