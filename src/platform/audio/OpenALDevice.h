#pragma once
// Sound through OpenAL Soft: clips are buffers, sources are non-positional OpenAL sources, so a
// sound is heard at exactly the volume asked for, centred.
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace engine {

class OpenALDevice {
public:
    // The default output device, or null (with the reason in `error`) when there is none.
    static std::unique_ptr<AudioDevice> Open(std::string& error);
};

}  // namespace engine
