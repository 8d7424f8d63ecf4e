#pragma once
// The wall-clock second (0..59) the game clock ticks on. Scripted runs and tests replace the
// source so that they run the same every time.
#include <functional>

namespace engine {

class WallClock {
public:
    static int Second();
    // An empty source restores the system clock.
    static void SetSource(std::function<int()> source);
};

}  // namespace engine
