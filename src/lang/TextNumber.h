#pragma once
// Texts of the language file with a number in them: "{0}" stands for the number.
#include <string>

namespace klondike {

std::string WithNumber(std::string text, int number);

}  // namespace klondike
