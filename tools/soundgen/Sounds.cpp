// What each sound is made of. The one-shots are numbered as the game asks for them; the tone of
// the note (9.wav) is the middle of the melody, which the game plays at other rates for the
// other notes.
#include "Sounds.h"

#include <cmath>

#include "Synth.h"

namespace soundgen {
namespace {

engine::PcmSound Click(double hz, std::uint64_t seed) {
    Noise n(seed);
    Buffer b = Silence(0.07);
    Mix(b, Tone(hz, 0.07, 0.002, {{1, 1, 0.012}, {2.1, 0.3, 0.006}}), 0);
    Mix(b, NoiseBurst(n, 0.03, 2000, 8000, 0.001, 0.004), 0, 0.3);
    return FinishOneShot(b, 0.55);
}

// The snap of a card edge: bright noise with a duller body under it.
Buffer Flick(Noise& n, double brightness) {
    Buffer b = NoiseBurst(n, 0.09, 1400 * brightness, 6000 * brightness, 0.003, 0.018);
    Mix(b, NoiseBurst(n, 0.07, 300, 1200, 0.002, 0.014), 0, 0.5);
    return b;
}

engine::PcmSound Recycle() {
    // The waste swept back onto the stock: a swell of paper noise, then the pile settling.
    Noise n(3);
    Buffer b = Silence(0.45);
    Buffer sweep = NoiseBurst(n, 0.32, 700, 4200, 0.14, 0.06);
    Mix(b, sweep, 0);
    for (int i = 0; i < 3; ++i) Mix(b, Flick(n, 0.7), 0.2 + 0.045 * i, 0.6 - 0.15 * i);
    return FinishOneShot(b, 0.65);
}

engine::PcmSound TurnFromStock() {
    Noise n(4);
    Buffer b = Silence(0.12);
    Mix(b, Flick(n, 1), 0);
    return FinishOneShot(b, 0.65);
}

engine::PcmSound PickUp() {
    Noise n(5);
    Buffer b = Silence(0.16);
    Mix(b, NoiseBurst(n, 0.16, 600, 3200, 0.025, 0.035), 0);
    return FinishOneShot(b, 0.5);
}

engine::PcmSound Drop() {
    // A card laid on the felt: a soft low knock and a short brush of paper.
    Noise n(6);
    Buffer b = Silence(0.16);
    Mix(b, Tone(165, 0.16, 0.002, {{1, 1, 0.03}, {2.3, 0.35, 0.015}}), 0);
    Mix(b, NoiseBurst(n, 0.09, 200, 2600, 0.001, 0.012), 0, 0.8);
    return FinishOneShot(b, 0.7);
}

engine::PcmSound FlipUp() {
    Noise n(7);
    Buffer b = Silence(0.11);
    Mix(b, NoiseBurst(n, 0.06, 1000, 5000, 0.002, 0.01), 0);
    Mix(b, NoiseBurst(n, 0.06, 800, 4000, 0.002, 0.012), 0.035, 0.6);
    return FinishOneShot(b, 0.6);
}

engine::PcmSound Shake() {
    // The cards rattling back into place: three soft knocks, each weaker.
    Noise n(8);
    Buffer b = Silence(0.3);
    for (int i = 0; i < 3; ++i) {
        Mix(b, Tone(230 - 20 * i, 0.09, 0.002, {{1, 1, 0.022}}), 0.07 * i, 1 - 0.25 * i);
        Mix(b, NoiseBurst(n, 0.05, 200, 1800, 0.001, 0.008), 0.07 * i, 0.4 - 0.1 * i);
    }
    return FinishOneShot(b, 0.55);
}

// A wooden bar: the fundamental rings, the bright fourth partial dies at once.
Buffer Bar(double hz, double seconds, double ring) {
    return Tone(hz, seconds, 0.004, {{1, 1, ring}, {3.93, 0.25, 0.05}, {2, 0.08, ring / 3}});
}

engine::PcmSound Note() {
    Buffer b = Silence(0.9);
    Mix(b, Bar(880, 0.9, 0.28), 0);
    return FinishOneShot(b, 0.7);
}

// A bell: inharmonic partials that fade at different speeds.
Buffer Bell(double hz, double seconds, double ring) {
    return Tone(hz, seconds, 0.003, {{1, 1, ring}, {2.76, 0.3, ring / 4}, {5.4, 0.1, ring / 10}, {2, 0.15, ring / 2}});
}

engine::PcmSound Win() {
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};  // C E G C, rising
    Buffer b = Silence(2.0);
    for (int i = 0; i < 4; ++i) Mix(b, Bell(notes[i], 2.0 - 0.12 * i, i == 3 ? 0.5 : 0.3), 0.12 * i, i == 3 ? 1 : 0.7);
    return FinishOneShot(b, 0.75);
}

engine::PcmSound Loss() {
    const double notes[] = {392.0, 311.13, 261.63};  // G E-flat C, falling
    Buffer b = Silence(1.8);
    for (int i = 0; i < 3; ++i)
        Mix(b, Tone(notes[i], 1.8 - 0.25 * i, 0.01, {{1, 1, i == 2 ? 0.4 : 0.22}, {2, 0.2, 0.1}, {3, 0.05, 0.05}}),
            0.25 * i);
    return FinishOneShot(b, 0.65);
}

engine::PcmSound Shuffle() {
    // A riffle: card edges snapping faster and faster, then the deck squared.
    Noise n(12);
    Buffer b = Silence(0.85);
    double t = 0, gap = 0.06;
    for (int i = 0; i < 16; ++i) {
        Mix(b, Flick(n, n.Uniform(0.8, 1.1)), t, n.Uniform(0.5, 0.8));
        t += gap;
        gap *= 0.9;
    }
    Mix(b, Tone(150, 0.15, 0.002, {{1, 1, 0.03}}), t + 0.05, 0.7);
    return FinishOneShot(b, 0.6);
}

Buffer Bubble(double hz) { return Glide(hz, hz * 2.6, 0.04, 0.1, 0.002, 0.022); }

engine::PcmSound Pop() {
    Buffer b = Silence(0.11);
    Mix(b, Bubble(520), 0);
    return FinishOneShot(b, 0.7);
}

Buffer Crackle(Noise& n) { return NoiseBurst(n, 0.02, 2500, 9000, 0.0005, 0.003); }

Buffer Boom(Noise& n, double seconds) {
    Buffer b = NoiseBurst(n, seconds, 40, 2400, 0.003, seconds / 5);
    Mix(b, Glide(90, 40, 0.3, seconds, 0.003, 0.18), 0, 0.9);
    return b;
}

engine::PcmSound Bang() {
    Noise n(14);
    Buffer b = Silence(1.6);
    Mix(b, Boom(n, 1.4), 0);
    for (int i = 0; i < 40; ++i) {
        const double at = n.Uniform(0.15, 1.3);
        Mix(b, Crackle(n), at, 0.35 * std::exp(-(at - 0.15) / 0.5) * n.Uniform(0.4, 1));
    }
    return FinishOneShot(b, 0.85);
}

engine::PcmSound BubblesLoop() {
    Noise n(101);
    Buffer b = Silence(4);
    for (int i = 0; i < 48; ++i) Mix(b, Bubble(n.Uniform(300, 900)), n.Uniform(0, 4), n.Uniform(0.2, 1), true);
    return FinishLoop(b, 0.6);
}

engine::PcmSound FireworksLoop() {
    Noise n(102);
    Buffer b = Silence(6);
    for (int k = 0; k < 5; ++k) {
        const double at = 1.2 * k + n.Uniform(0, 0.6);
        Mix(b, Boom(n, 1.2), at, n.Uniform(0.4, 0.8), true);
        for (int i = 0; i < 40; ++i)
            Mix(b, Crackle(n), at + 0.1 + n.Uniform(0, 0.9), 0.3 * n.Uniform(0.2, 1), true);
    }
    return FinishLoop(b, 0.7);
}

engine::PcmSound ApplauseLoop() {
    // Many hands, each clap a short burst of its own colour, over the murmur of the crowd.
    Noise n(103);
    Buffer b = LoopedBed(n, 5, 250, 1200);
    for (double& s : b) s *= 0.25;
    for (int i = 0; i < 2600; ++i) {
        const double centre = n.Uniform(900, 2600);
        Mix(b, NoiseBurst(n, 0.03, centre * 0.6, centre * 1.6, 0.001, 0.007), n.Uniform(0, 5), n.Uniform(0.3, 1), true);
    }
    return FinishLoop(b, 0.7);
}

}  // namespace

std::vector<SoundFile> Catalogue() {
    return {
        {"sounds/1.wav", false, [] { return Click(1600, 1); }},
        {"sounds/2.wav", false, [] { return Click(1100, 2); }},
        {"sounds/3.wav", false, Recycle},
        {"sounds/4.wav", false, TurnFromStock},
        {"sounds/5.wav", false, PickUp},
        {"sounds/6.wav", false, Drop},
        {"sounds/7.wav", false, FlipUp},
        {"sounds/8.wav", false, Shake},
        {"sounds/9.wav", false, Note},
        {"sounds/10.wav", false, Win},
        {"sounds/11.wav", false, Loss},
        {"sounds/12.wav", false, Shuffle},
        {"sounds/13.wav", false, Pop},
        {"sounds/14.wav", false, Bang},
        {"sounds/background/bubbleBg.wav", true, BubblesLoop},
        {"sounds/background/fireworks.wav", true, FireworksLoop},
        {"sounds/background/applause.wav", true, ApplauseLoop},
    };
}

}  // namespace soundgen
