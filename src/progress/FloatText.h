#pragma once
// A float as the shortest text that reads back as the same float: 1.3f is "1.3", not
// "1.2999999523". Negative zero is written "0": a JSON reader takes "-0" as the integer zero,
// so its sign would not survive the trip anyway, and the two zeros count the same.
#include <charconv>
#include <string>

namespace klondike {

inline std::string FloatText(float value) {
    if (value == 0.0f) value = 0.0f;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace klondike
