#pragma once
// A small random generator with a fixed, documented sequence (SplitMix64), so that a
// seed gives the same deals on every compiler and standard library.
#include <cstdint>
#include <utility>

#include "solver/Cards.h"

namespace solver {

class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound), bound > 0, without modulo bias.
    uint32_t Below(uint32_t bound) {
        uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        uint64_t x;
        do x = Next(); while (x >= limit);
        return static_cast<uint32_t>(x % bound);
    }
    double Unit() { return (Next() >> 11) * 0x1.0p-53; }

private:
    uint64_t _state;
};

// Seed of the n-th item drawn from a master seed: items can be made on any thread in
// any order and still come out the same.
inline uint64_t SubSeed(uint64_t seed, uint64_t n) {
    Random r(seed ^ (n * 0xD1B54A32D192ED03ULL));
    r.Next();
    return r.Next();
}

// A uniformly shuffled deal (Fisher-Yates), in deal order.
inline Deal RandomDeal(uint64_t seed) {
    Deal d;
    for (int i = 0; i < CardCount; ++i) d[i] = static_cast<uint8_t>(i);
    Random r(seed);
    for (int i = CardCount - 1; i > 0; --i) {
        int j = static_cast<int>(r.Below(static_cast<uint32_t>(i + 1)));
        std::swap(d[i], d[j]);
    }
    return d;
}

}  // namespace solver
