/*
 * Replaces the first "{0}" of a text with a number and leaves a text without one unchanged.
 */
#include "lang/TextNumber.h"

namespace klondike {

std::string WithNumber(std::string text, int number) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace klondike
