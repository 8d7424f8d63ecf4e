#pragma once
// The building blocks of the game's sounds: grains (short sounds made of filtered noise or of
// decaying partials), mixed into a buffer at a time, then finished into 16-bit samples.
#include <cstdint>
#include <vector>

#include "platform/audio/Wav.h"

namespace soundgen {

constexpr int SampleRate = 44100;
using Buffer = std::vector<double>;

// A fixed-seed generator: the build writes the same files every time.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Next();                        // -1..1
    double Uniform(double low, double high);

private:
    std::uint64_t _state;
};

// A smooth rise over `attack` seconds, then an exponential fall with time constant `decay`.
double Envelope(double t, double attack, double decay);

// Band-limited noise (two second-order filters) shaped by the envelope.
Buffer NoiseBurst(Noise& noise, double seconds, double lowHz, double highHz, double attack, double decay);

struct Partial {
    double ratio;      // of the fundamental
    double amplitude;
    double decay;      // seconds
};
// A struck tone: sine partials over a shared attack, each with its own decay.
Buffer Tone(double hz, double seconds, double attack, const std::vector<Partial>& partials);
// A sine gliding exponentially from `fromHz` to `toHz` over `glide` seconds.
Buffer Glide(double fromHz, double toHz, double glide, double seconds, double attack, double decay);

// Adds `grain` times `gain` into `into` from second `at`; with `wrap` it runs on from the start,
// which is how the loops join without a seam.
void Mix(Buffer& into, const Buffer& grain, double at, double gain = 1, bool wrap = false);
Buffer Silence(double seconds);

// A one-shot: DC removed, faded in and out over a few milliseconds, scaled to `peak`.
engine::PcmSound FinishOneShot(Buffer buffer, double peak);
// A loop: DC removed without touching the join, scaled to `peak`.
engine::PcmSound FinishLoop(Buffer buffer, double peak);
// Continuous noise for a loop bed: its last stretch is crossfaded into its start.
Buffer LoopedBed(Noise& noise, double seconds, double lowHz, double highHz);

}  // namespace soundgen
