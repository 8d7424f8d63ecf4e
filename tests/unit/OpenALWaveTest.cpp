// The OpenAL device for real, through OpenAL Soft's file-writing backend: what the game asks for
// is what comes out, at the volume and the rate it asked for.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "platform/files/Files.h"
#include "platform/audio/OpenALDevice.h"

namespace {

namespace fs = std::filesystem;
constexpr int Rate = 44100;

// A 440 Hz sine at half scale with soft ends, so that a click could only come from the device.
engine::PcmSound Tone(double seconds) {
    engine::PcmSound s;
    const int n = static_cast<int>(seconds * Rate);
    for (int i = 0; i < n; ++i) {
        const double fade = std::min({1.0, i / 220.0, (n - 1 - i) / 220.0});
        s.samples.push_back(static_cast<std::int16_t>(
            std::lround(0.5 * 32767 * fade * std::sin(2 * std::numbers::pi * 440 * i / Rate))));
    }
    return s;
}

struct Heard {
    double start = 0, seconds = 0, peak = 0, hz = 0;
};

// The stretches of the output louder than a threshold, with their peak and pitch.
std::vector<Heard> Listen(const engine::PcmSound& out) {
    std::vector<Heard> heard;
    const auto& x = out.samples;
    std::size_t i = 0;
    while (i < x.size()) {
        if (std::abs(x[i]) < 300) {
            ++i;
            continue;
        }
        // A stretch ends where 20 ms pass without a loud sample.
        std::size_t end = i, quiet = 0;
        for (std::size_t k = i; k < x.size() && quiet < 882; ++k) {
            if (std::abs(x[k]) >= 300) {
                end = k;
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        Heard h;
        h.start = static_cast<double>(i) / Rate;
        h.seconds = static_cast<double>(end - i) / Rate;
        int crossings = 0;
        for (std::size_t k = i; k <= end; ++k) {
            h.peak = std::max(h.peak, std::abs(x[k]) / 32768.0);
            if (k > i && (x[k - 1] < 0) != (x[k] < 0)) ++crossings;
        }
        h.hz = crossings / 2.0 / std::max(h.seconds, 1e-9);
        heard.push_back(h);
        i = end + 1;
    }
    return heard;
}

}  // namespace

TEST(OpenALWave, ASoundComesOutAtTheVolumeAndRateAskedFor) {
    const fs::path dir = fs::temp_directory_path() / ("klondike-openal-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path output = dir / "out.wav", config = dir / "alsoft.conf";
    std::ofstream(config) << "[general]\ndrivers = wave\nchannels = mono\nfrequency = 44100\nsample-type = int16\n"
                             "[wave]\nfile = "
                          << output.string() << "\n";
    // Read when the library starts, which is at the first device this process opens.
    ::setenv("ALSOFT_CONF", config.c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "wave", 1);

    struct Request {
        float volume, rate;
    };
    const Request requests[] = {{0.5f, 1.5f}, {1.0f, 1.0f}, {0.25f, 0.75f}};
    {
        std::string error;
        auto device = engine::OpenALDevice::Open(error);
        ASSERT_TRUE(device) << error;
        EXPECT_EQ(device->Name(), "OpenAL Soft");
        const int clip = device->CreateClip(Tone(0.4), "tone");
        const int source = device->CreateSource();
        ASSERT_GE(clip, 0);
        ASSERT_GE(source, 0);
        for (const Request& r : requests) {
            device->PlaySource(source, clip, r.volume, r.rate, false);
            // The backend writes in real time: wait for the sound, then leave a gap after it.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (device->IsSourcePlaying(source) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_FALSE(device->IsSourcePlaying(source)) << "a one-shot ends by itself";
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        EXPECT_GT(device->Clock(), 0.5);
    }  // closing the device completes the file

    const auto bytes = engine::Files::ReadAll(output.string());
    ASSERT_TRUE(bytes) << "the backend wrote no file";
    const auto out = engine::Wav::Decode(*bytes);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->channels, 1);
    const auto heard = Listen(*out);
    ASSERT_EQ(heard.size(), std::size(requests));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const Request& r = requests[i];
        EXPECT_NEAR(heard[i].peak, 0.5 * r.volume, 0.03 * r.volume) << i;
        EXPECT_NEAR(heard[i].hz, 440 * r.rate, 440 * r.rate * 0.03) << i;
        EXPECT_NEAR(heard[i].seconds, 0.4 / r.rate, 0.02) << i;
        if (i > 0) {
            EXPECT_GT(heard[i].start, heard[i - 1].start + heard[i - 1].seconds);
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
