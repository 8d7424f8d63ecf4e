#pragma once
// Reads a written set back and checks it against the catalogue, so a broken build step shows.
#include <string>

namespace artgen {

// Returns the number of problems found (0 = the set is complete and well formed) and prints each.
int CheckSet(const std::string& dir);

}  // namespace artgen
