// WAV decoding: a sound it accepts is written out and read back to the same samples.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sound = engine::Wav::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!sound) return 0;
    if (sound->samples.size() > engine::Wav::MaxSamples) __builtin_trap();
    const auto again = engine::Wav::Decode(engine::Wav::Encode(*sound));
    if (!again || again->samples != sound->samples || again->channels != sound->channels ||
        again->sampleRate != sound->sampleRate)
        __builtin_trap();
    return 0;
}
