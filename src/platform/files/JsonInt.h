#pragma once
// A whole number read from JSON that came from outside. It fits an int only when it is an
// integer within the int's range: cast down, anything else would wrap or be undefined.
#include <climits>
#include <optional>

namespace engine {

// Either kind of nlohmann JSON value (plain or ordered).
template <class Json>
std::optional<int> JsonInt(const Json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    const bool fits = v.is_number_unsigned()
                          ? v.template get<unsigned long long>() <= INT_MAX
                          : v.template get<long long>() >= INT_MIN && v.template get<long long>() <= INT_MAX;
    if (!fits) return std::nullopt;
    return v.template get<int>();
}

}  // namespace engine
