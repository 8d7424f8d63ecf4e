#pragma once
// What a part of the scene answers when the loop asks when it next needs a step: seconds of real
// time from now. A loop with nothing due may wait for the next event instead of stepping.
#include <limits>

namespace engine {

// Needs the next frame: it moves, counts frames or cannot say.
inline constexpr double StepNow = 0;
// Nothing of its own is pending: what it does follows from what an event or another step changes.
inline constexpr double NothingDue = std::numeric_limits<double>::infinity();

}  // namespace engine
