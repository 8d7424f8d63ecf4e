// The generated sounds, measured: every file is there, of a sensible length, loud enough and
// below full scale, centred on zero, and starts and ends (or, for a loop, joins) without a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/files/ResourceStore.h"
#include "platform/audio/Wav.h"

namespace {

// Decodes the listed sounds and measures their samples. AllSounds gives the paths and marks the
// loops; that flag picks the length limits and the check on the ends, silence for a single sound
// and a smooth join for a loop. The loading and decoding checks stop a test at once, as the
// measurements need samples to work on.
struct SoundCase {
    std::string path;
    bool loop;
};

std::vector<SoundCase> AllSounds() {
    std::vector<SoundCase> cases;
    for (int i = 1; i <= 14; ++i) cases.push_back({"sounds/" + std::to_string(i) + ".wav", false});
    for (const char* name : {"bubbleBg", "fireworks", "applause"})
        cases.push_back({std::string("sounds/background/") + name + ".wav", true});
    return cases;
}

// Root of the mean square over count samples starting at from. The caller keeps from + count
// within x and count above zero, as neither is checked here.
double Rms(const std::vector<double>& x, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(count));
}

class SoundFilesTest : public ::testing::TestWithParam<SoundCase> {};

}  // namespace

TEST_P(SoundFilesTest, IsCleanAndInRange) {
    const SoundCase c = GetParam();
    const auto bytes = engine::ResourceStore::Instance().LoadBytes(c.path);
    ASSERT_TRUE(bytes) << c.path << " was not generated";
    const auto sound = engine::Wav::Decode(*bytes);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 44100);

    std::vector<double> x;  // in full-scale units
    // Dividing by 2^15 puts -32768 at -1 and 32767 just below 1.
    for (std::int16_t s : sound->samples) x.push_back(s / 32768.0);
    const double seconds = sound->Seconds();
    if (c.loop) {
        EXPECT_GE(seconds, 3.0);
        EXPECT_LE(seconds, 8.0);
    } else {
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 2.5);
    }

    double peak = 0, mean = 0;
    for (double s : x) {
        peak = std::max(peak, std::abs(s));
        mean += s;
    }
    mean /= static_cast<double>(x.size());
    EXPECT_GE(peak, 0.3) << "loud enough to be heard at the volumes the game asks for";
    EXPECT_LE(peak, 0.9) << "headroom below full scale";
    EXPECT_LT(std::abs(mean), 0.002) << "no DC offset";

    // 10 ms at 44100 samples a second.
    const std::size_t ms10 = 441;
    if (!c.loop) {
        EXPECT_LT(std::abs(x.front()), 0.003) << "starts from silence";
        EXPECT_LT(std::abs(x.back()), 0.003) << "ends in silence";
        EXPECT_LT(Rms(x, x.size() - ms10, ms10), 0.02 * peak) << "has died away, not been cut off";
    } else {
        // Across the join the signal moves no more than it does either side of it.
        std::vector<double> around(x.end() - ms10, x.end());
        // The last 441 samples followed by the first 441, in the order a repeat plays them: 882
        // samples with 881 steps between them.
        around.insert(around.end(), x.begin(), x.begin() + ms10);
        double steps = 0;
        for (std::size_t i = 1; i < around.size(); ++i) steps += std::pow(around[i] - around[i - 1], 2);
        const double typicalStep = std::sqrt(steps / static_cast<double>(around.size() - 1));
        // The small constant leaves room for a join in near silence, where the typical step is
        // close to 0.
        EXPECT_LE(std::abs(x.front() - x.back()), 1.5 * typicalStep + 1e-4) << "no click at the join";
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, SoundFilesTest, ::testing::ValuesIn(AllSounds()),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             std::string name = info.param.path.substr(info.param.path.rfind('/') + 1);
                             // GoogleTest allows no slash or dot in a test name, so sounds/3.wav
                             // becomes Sound_3 and sounds/background/applause.wav becomes
                             // Loop_applause.
                             name = name.substr(0, name.find('.'));
                             return (info.param.loop ? "Loop_" : "Sound_") + name;
                         });
