#pragma once
// A component that plays one clip on a voice of its own, once or looping. The voice is taken
// from the device on the first Play and given back when the component goes.
#include "platform/scene/Component.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDestroy() override;

private:
    int _source = -1;
};

}  // namespace engine
