#pragma once
// A float as the shortest text that reads back as the same float: 1.3f is "1.3", not
// "1.2999999523".
#include <charconv>
#include <string>

namespace klondike {

inline std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace klondike
