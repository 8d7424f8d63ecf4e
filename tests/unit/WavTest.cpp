// WAV bytes in and out: what the sound generator writes, what the game and the audio tests read.
#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/Wav.h"

using engine::PcmSound;
using engine::Wav;

namespace {

// Three stereo frames with both ends of the 16-bit range, so swapped bytes or a lost sign change
// the result.
PcmSound Stereo() {
    PcmSound s;
    s.sampleRate = 22050;
    s.channels = 2;
    s.samples = {0, -1, 32767, -32768, 1234, -4321};
    return s;
}

// Little-endian, low byte first: 0xfffe is stored as fe ff. It overwrites in place, so the string
// must already reach at + 1.
void Put16(std::string& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>(v >> 8);
}
void Put32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// The same samples under the extensible header that audio tools write, PCM or float inside.
std::string Extensible(std::uint16_t subFormat) {
    // The plain layout is 12 bytes of RIFF header, a 24-byte format chunk, then the data chunk at
    // 36. Widening the format body from 16 to 40 bytes moves the data chunk to 60.
    const std::string plain = Wav::Encode(Stereo());
    std::string b = plain.substr(0, 12) + "fmt " + std::string(4 + 40, '\0') + plain.substr(36);
    Put32(b, 16, 40);
    // The common fields must be copied before the tag is set; the other way round, the plain
    // format tag would overwrite 0xfffe.
    b.replace(20, 16, plain.substr(20, 16));
    Put16(b, 20, 0xfffe);
    Put16(b, 36, 22);
    Put16(b, 44, subFormat);
    Put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    return b;
}

}  // namespace

TEST(Wav, WrittenSoundsReadBackSampleForSample) {
    for (const PcmSound& s : {Stereo(), PcmSound{44100, 1, {5, -5, 0}}}) {
        const auto back = Wav::Decode(Wav::Encode(s));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->sampleRate, s.sampleRate);
        EXPECT_EQ(back->channels, s.channels);
        EXPECT_EQ(back->samples, s.samples);
    }
    EXPECT_DOUBLE_EQ(Stereo().Seconds(), 3.0 / 22050);

    const auto extensible = Wav::Decode(Extensible(1));
    ASSERT_TRUE(extensible);
    EXPECT_EQ(extensible->samples, Stereo().samples);
}

TEST(Wav, AFileCutShortKeepsItsWholeFrames) {
    std::string b = Wav::Encode(Stereo());
    // Nine of the 12 sample bytes remain and a frame takes four, so two frames survive and the odd
    // byte is dropped.
    b.resize(b.size() - 3);  // half of the last frame and a byte more are gone
    const auto s = Wav::Decode(b);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->samples, (std::vector<std::int16_t>{0, -1, 32767, -32768}));
}

TEST(Wav, WhatIsNotSixteenBitPcmIsRefused) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    };
    // Offsets refer to the plain encoding: 20 format tag, 22 channels, 24 rate, 34 bits per
    // sample, 36 name of the data chunk.
    const Case cases[] = {
        {"not RIFF", [](std::string& b) { b[0] = 'X'; }},
        {"not WAVE", [](std::string& b) { b[8] = 'X'; }},
        {"compressed", [](std::string& b) { Put16(b, 20, 2); }},
        {"8-bit", [](std::string& b) { Put16(b, 34, 8); }},
        {"no channels", [](std::string& b) { Put16(b, 22, 0); }},
        {"absurd rate", [](std::string& b) { Put32(b, 24, 7); }},
        {"format chunk longer than the file", [](std::string& b) { Put32(b, 16, 0x7fffffff); }},
        {"no data chunk", [](std::string& b) { b[36] = 'x'; }},
        {"header only", [](std::string& b) { b.resize(20); }},
        {"extensible float", [](std::string& b) { b = Extensible(3); }},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh encoding, so no damage carries over to the next.
        std::string b = Wav::Encode(Stereo());
        c.spoil(b);
        EXPECT_FALSE(Wav::Decode(b)) << c.what;
    }
}
