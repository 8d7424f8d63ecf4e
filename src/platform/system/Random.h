#pragma once
// The one random generator of the game. Seeded once (by --seed or the clock) so that a run can
// be replayed exactly; every draw in the game goes through it.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    static std::uint32_t NextUInt();
};

}  // namespace engine
