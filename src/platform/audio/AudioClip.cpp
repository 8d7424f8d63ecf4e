/*
 * Loads a packaged WAV sound, decodes it and registers it with the current audio device, returning
 * a clip whose id stays -1 when reading or decoding fails.
 */
#include "platform/audio/AudioClip.h"

#include "platform/system/Log.h"
#include "platform/files/ResourceStore.h"
#include "platform/audio/AudioDevice.h"

namespace engine {

AudioClip AudioClip::Load(const std::string& assetPath) {
    AudioClip clip;
    clip.name = assetPath;
    const auto bytes = ResourceStore::Instance().LoadBytes(assetPath);
    // Empty for both failures; bytes tells the warning which one happened.
    const auto sound = bytes ? Wav::Decode(*bytes) : std::nullopt;
    if (!sound) {
        Log::Warning("Sound " + assetPath + (bytes ? " is not a 16-bit PCM WAV file" : " is missing"));
        return clip;
    }
    clip.id = AudioDevice::Instance().CreateClip(*sound, assetPath);
    clip.seconds = sound->Seconds();
    return clip;
}

}  // namespace engine
