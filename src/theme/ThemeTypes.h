#pragma once
// The theme choices the settings store by number, and the names their pictures are filed under.
#include <array>
#include <string>

namespace klondike {

enum class CardsStyle { European = 0, Slavic = 1, Eastern = 2, NoFaces = 3 };
enum class CardsBackStyle { Green = 0, Blue = 1, Purple = 2, Orange = 3 };
enum class GameBackground { Green = 0, Purple = 1, Blue = 2, Wooden = 3 };

inline constexpr int CardsStyleCount = 4;
inline constexpr int CardsBackStyleCount = 4;

// A number outside the enum (an edited settings file) names no folder that exists, so its
// pictures come out missing, as any missing asset does.
inline std::string Name(CardsStyle style) {
    static constexpr std::array<const char*, CardsStyleCount> names{"European", "Slavic", "Eastern", "NoFaces"};
    const int i = static_cast<int>(style);
    return i >= 0 && i < CardsStyleCount ? names[static_cast<std::size_t>(i)] : std::to_string(i);
}

inline std::string Name(CardsBackStyle back) {
    static constexpr std::array<const char*, CardsBackStyleCount> names{"Green", "Blue", "Purple", "Orange"};
    const int i = static_cast<int>(back);
    return i >= 0 && i < CardsBackStyleCount ? names[static_cast<std::size_t>(i)] : std::to_string(i);
}

}  // namespace klondike
