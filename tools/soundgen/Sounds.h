#pragma once
// Every sound file of the game, by its path under the resource folder.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Wav.h"

namespace soundgen {

struct SoundFile {
    std::string path;  // "sounds/1.wav", "sounds/background/applause.wav", ...
    bool loop;
    std::function<engine::PcmSound()> make;
};

std::vector<SoundFile> Catalogue();

}  // namespace soundgen
