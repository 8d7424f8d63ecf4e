/*
 * Builds mono sounds as buffers of doubles and turns them into 16-bit samples. Grains come from
 * filtered noise or from sines shaped by Envelope, Mix adds them into a longer buffer, and
 * FinishOneShot or FinishLoop ends the chain through ToPcm. Levels before that are free, since
 * ToPcm rescales to the requested peak. Noise calls advance the caller's generator, so changing
 * their order or length alters what later calls draw from it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double Pi = std::numbers::pi;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

// A second-order filter in the usual cookbook form, low-pass or high-pass, Q = 0.707.
class Biquad {
public:
    // The cutoff is held between 10 and 19845 Hz, below half the sample rate. Dividing by a0 here
    // spares Step a division.
    Biquad(double hz, bool highPass) {
        const double w = 2 * Pi * std::clamp(hz, 10.0, SampleRate * 0.45) / SampleRate;
        const double alpha = std::sin(w) / std::numbers::sqrt2;  // 2 Q, Q = 1 / sqrt 2
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        if (highPass) {
            _b0 = (1 + c) / 2 / a0;
            _b1 = -(1 + c) / a0;
        } else {
            _b0 = (1 - c) / 2 / a0;
            _b1 = (1 - c) / a0;
        }
        _b2 = _b0;
        _a1 = -2 * c / a0;
        _a2 = (1 - alpha) / a0;
    }
    double Step(double x) {
        const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Each call starts with fresh filters of zero history and draws exactly count values from noise.
Buffer BandNoise(Noise& noise, std::size_t count, double lowHz, double highHz) {
    Biquad high(lowHz, true), low(highHz, false);
    Buffer b(count);
    for (double& s : b) s = low.Step(high.Step(noise.Next()));
    return b;
}

double Peak(const Buffer& b) {
    double peak = 0;
    for (double s : b) peak = std::max(peak, std::abs(s));
    return peak;
}

// With a loudest sample of 0.5 and a peak of 0.8, the scale is 1.6 and that sample becomes 26214.
// A peak above 1 would leave the 16-bit range; an all-zero buffer stays silent.
engine::PcmSound ToPcm(const Buffer& b, double peak) {
    const double p = Peak(b);
    const double scale = p > 0 ? peak / p : 0;
    engine::PcmSound pcm;
    pcm.sampleRate = SampleRate;
    pcm.channels = 1;
    pcm.samples.reserve(b.size());
    for (double s : b) pcm.samples.push_back(static_cast<std::int16_t>(std::lround(s * scale * 32767)));
    return pcm;
}

}  // namespace

double Noise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 7;
    _state ^= _state << 17;
    // The top 53 bits over 2^52 give 0 to just under 2, so the result can be -1 but never 1.
    return static_cast<double>(_state >> 11) / static_cast<double>(1ull << 52) - 1;
}

double Noise::Uniform(double low, double high) { return low + (high - low) * (Next() + 1) / 2; }

// Both pieces equal 1 at t = attack, so they join without a jump.
double Envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return 0.5 - 0.5 * std::cos(Pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

Buffer NoiseBurst(Noise& noise, double seconds, double lowHz, double highHz, double attack, double decay) {
    Buffer b = BandNoise(noise, Samples(seconds), lowHz, highHz);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] *= Envelope(double(i) / SampleRate, attack, decay);
    return b;
}

Buffer Tone(double hz, double seconds, double attack, const std::vector<Partial>& partials) {
    Buffer b(Samples(seconds));
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        if (f >= SampleRate * 0.45) continue;  // above what the file can carry
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = double(i) / SampleRate;
            b[i] += p.amplitude * Envelope(t, attack, p.decay) * std::sin(2 * Pi * f * t);
        }
    }
    return b;
}

Buffer Glide(double fromHz, double toHz, double glide, double seconds, double attack, double decay) {
    Buffer b(Samples(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / SampleRate;
        // Halfway from 200 to 800 Hz this gives 400. It needs a glide above zero and nonzero
        // frequencies of the same sign.
        const double f = fromHz * std::pow(toHz / fromHz, std::min(t / glide, 1.0));
        // Summing the phase keeps the wave continuous while f changes; sin(2 Pi f t) would bend
        // the pitch.
        phase += 2 * Pi * f / SampleRate;
        b[i] = Envelope(t, attack, decay) * std::sin(phase);
    }
    return b;
}

// Into 10 samples, a grain of 4 starting at 8 lands on 8, 9, 0, 1 with wrap, and loses its last
// two without.
void Mix(Buffer& into, const Buffer& grain, double at, double gain, bool wrap) {
    if (into.empty()) return;
    const std::size_t start = Samples(at);
    for (std::size_t i = 0; i < grain.size(); ++i) {
        std::size_t k = start + i;
        if (k >= into.size()) {
            if (!wrap) return;
            k %= into.size();
        }
        into[k] += gain * grain[i];
    }
}

Buffer Silence(double seconds) { return Buffer(Samples(seconds)); }

engine::PcmSound FinishOneShot(Buffer b, double peak) {
    // A first-order DC blocker, then fades so that neither end starts or stops on a step.
    double x1 = 0, y1 = 0;
    for (double& s : b) {
        const double y = s - x1 + 0.995 * y1;
        x1 = s;
        y1 = y;
        s = y;
    }
    // Capping each fade at a quarter of the buffer keeps them from overlapping in very short
    // sounds.
    const std::size_t fadeIn = std::min(b.size() / 4, Samples(0.002));
    const std::size_t fadeOut = std::min(b.size() / 4, Samples(0.015));
    for (std::size_t i = 0; i < fadeIn; ++i) b[i] *= double(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i) b[b.size() - 1 - i] *= double(i) / fadeOut;
    return ToPcm(b, peak);
}

// Subtracting one constant shifts both ends equally, whereas a running filter would start from
// zero history and upset the join.
engine::PcmSound FinishLoop(Buffer b, double peak) {
    double mean = 0;
    for (double s : b) mean += s;
    mean /= std::max<std::size_t>(b.size(), 1);
    for (double& s : b) s -= mean;
    return ToPcm(b, peak);
}

// The bed must last at least the 0.25 second fade, because the blend writes that many samples.
Buffer LoopedBed(Noise& noise, double seconds, double lowHz, double highHz) {
    const std::size_t length = Samples(seconds), fade = Samples(0.25);
    const Buffer raw = BandNoise(noise, length + fade, lowHz, highHz);
    Buffer b(raw.begin(), raw.begin() + length);
    // The start is blended from the stretch that follows the end, so the end runs into it.
    for (std::size_t i = 0; i < fade; ++i) {
        // The squares of the two weights add up to 1, which holds the noise power steady across
        // the blend.
        const double w = std::sin(0.5 * Pi * double(i) / fade);
        b[i] = raw[i] * w + raw[length + i] * std::sqrt(1 - w * w);
    }
    return b;
}

}  // namespace soundgen
