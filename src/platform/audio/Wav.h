#pragma once
// Sound files in and out of memory: 16-bit PCM WAV bytes become samples, samples become WAV
// bytes. Anything else (compressed formats, 8- or 24-bit samples, a header that lies about its
// sizes, a file far longer than a game sound) gives an empty result, like a missing file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PcmSound {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved by channel

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0; }
};

class Wav {
public:
    // Ten minutes of stereo at 48 kHz: more than any sound of ours, little enough to hold.
    static constexpr std::size_t MaxSamples = 10ull * 60 * 48000 * 2;

    // Plain PCM and the extensible header with a PCM sub-format (what audio tools write).
    static std::optional<PcmSound> Decode(std::string_view bytes);
    static std::string Encode(const PcmSound& sound);
};

}  // namespace engine
