#pragma once
// Sums of stored numbers. A score or a counter read back from a file may already sit at the
// int's limit; one more point must stay there rather than wrap (or be undefined).
#include <algorithm>
#include <climits>

namespace engine {

constexpr int SaturatingAdd(int value, long long change) {
    return static_cast<int>(std::clamp(static_cast<long long>(value) + change, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

}  // namespace engine
