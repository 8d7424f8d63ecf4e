#pragma once
// A text with a number in it, where "{0}" stands for the number: the language file's phrases,
// the house advertisements' countdown, the custom backs' file names.
#include <string>

namespace engine {

inline std::string WithNumber(std::string text, int number) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace engine
