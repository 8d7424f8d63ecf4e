#pragma once
// The wall clock: the second (0..59) the game clock ticks on, today's date for the daily
// statistics, and the local time of the developer log. Scripted runs and tests replace the
// sources so that they run the same every time.
#include <functional>
#include <string>

namespace engine {

struct Date {
    int day = 1, month = 1, year = 1;
    bool operator==(const Date&) const = default;
};

class WallClock {
public:
    static int Second();
    // Seconds until Second() next changes; 0 with a replaced source, which cannot say.
    static double UntilNextSecond();
    // An empty source restores the system clock.
    static void SetSource(std::function<int()> source);

    // The local date.
    static Date Today();
    static void SetDateSource(std::function<Date()> source);
    // The local time as yyyy-MM-ddTHH:mm:ss.
    static std::string SortableNow();
};

}  // namespace engine
