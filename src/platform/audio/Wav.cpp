/*
 * Converts between WAV bytes and samples, putting numbers together byte by byte so that the result
 * does not depend on the machine's byte order. Decode walks the chunks after the 12-byte header,
 * takes channels and rate from the format chunk and returns once it has read the data chunk, which
 * must come after the format. Encode writes one fixed 44-byte header and the samples behind it.
 */
#include "platform/audio/Wav.h"

namespace engine {
namespace {

// Each byte is made unsigned first, since a plain char may be negative and would fill the higher
// bits with ones. The bytes 44 ac 00 00 (hex) give 44100. The caller makes sure that four bytes
// are there.
std::uint32_t Le32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xfffe;

}  // namespace

std::optional<PcmSound> Wav::Decode(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    PcmSound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    // Ensures that the id and length can be read, and that `bytes.size() - at` below cannot wrap
    // around.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        std::size_t size = Le32(bytes, at + 4);
        at += 8;
        if (id == "fmt ") {
            if (size < 16 || size > bytes.size() - at) return std::nullopt;
            std::uint16_t format = Le16(bytes, at);
            const int channels = Le16(bytes, at + 2);
            const std::uint32_t rate = Le32(bytes, at + 4);
            const int bits = Le16(bytes, at + 14);
            // The extensible header names the real format in the first two bytes of its GUID.
            if (format == FormatExtensible && size >= 40) format = Le16(bytes, at + 24);
            if (format != FormatPcm || bits != 16 || channels < 1 || channels > 8 || rate < 1000 || rate > 192000)
                return std::nullopt;
            sound.channels = channels;
            sound.sampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            // A writer that was stopped early leaves the size unset; take what is there.
            if (size > bytes.size() - at) size = bytes.size() - at;
            // Rounds down to whole frames: 11 bytes of stereo hold 5 samples, which make 2 frames,
            // so 4 samples are kept.
            const std::size_t count = size / 2 / sound.channels * sound.channels;
            if (count > MaxSamples) return std::nullopt;
            sound.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                sound.samples[i] = static_cast<std::int16_t>(Le16(bytes, at + 2 * i));
            return sound;
        }
        if (size > bytes.size() - at) return std::nullopt;
        at += size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

std::string Wav::Encode(const PcmSound& sound) {
    const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(sound.channels);
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The RIFF size leaves out its own tag and length field: 44 header bytes less 8 make 36.
    Put32(out, 36 + dataSize);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, FormatPcm);
    Put16(out, channels);
    Put32(out, static_cast<std::uint32_t>(sound.sampleRate));
    // Bytes per second, then bytes per frame: stereo at 44100 Hz gives 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(sound.sampleRate) * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataSize);
    for (std::int16_t s : sound.samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
