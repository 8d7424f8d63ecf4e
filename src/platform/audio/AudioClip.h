#pragma once
// A sound held by the audio device, read from the packaged assets.
#include <string>

namespace engine {

struct AudioClip {
    int id = -1;  // the device's clip, -1 when the file could not be read
    std::string name;
    double seconds = 0;

    bool IsValid() const { return id >= 0; }

    // A WAV asset named with its extension ("sounds/1.wav"), decoded once and handed to the
    // current device. A missing or unreadable file gives an invalid clip and one log line.
    static AudioClip Load(const std::string& assetPath);
};

}  // namespace engine
