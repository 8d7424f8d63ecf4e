#pragma once
// The audio device of tests: it keeps every clip and every request, and a sound plays until the
// test lets it end (Finish), so that busy voices can be arranged at will.
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

class FakeAudioDevice final : public AudioDevice {
public:
    struct Clip {
        std::string name;
        std::size_t frames;
    };
    struct Play {
        int source;
        int clip;
        std::string clipName;
        float volume;
        float rate;
        bool loop;
    };
    struct Source {
        bool alive = true;
        bool playing = false;
        int clip = -1;
        bool loop = false;
    };

    std::string Name() const override { return "fake"; }
    int CreateClip(const PcmSound& sound, const std::string& name) override;
    int CreateSource() override;
    void DestroySource(int source) override;
    void PlaySource(int source, int clip, float volume, float rate, bool loop) override;
    void StopSource(int source) override;
    bool IsSourcePlaying(int source) const override;
    double Clock() const override { return 0; }

    // Ends a source's sound as if it had played out.
    void Finish(int source);
    // Sources alive and playing a looped clip.
    int LoopingSources() const;

    std::vector<Clip> clips;
    std::vector<Source> sources;
    std::vector<Play> plays;
    int sourceLimit = 64;  // CreateSource fails beyond it, like a device out of voices
};

// Installs a fake device for the life of the object and puts the previous one back after.
class FakeAudioInstall {
public:
    FakeAudioInstall();
    ~FakeAudioInstall();
    FakeAudioInstall(const FakeAudioInstall&) = delete;
    FakeAudioInstall& operator=(const FakeAudioInstall&) = delete;

    FakeAudioDevice& Device() { return *_fake; }

private:
    FakeAudioDevice* _fake;
    std::unique_ptr<AudioDevice> _previous;
};

}  // namespace engine
