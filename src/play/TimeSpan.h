#pragma once
// A length of time in whole seconds, read by components like a clock face.
namespace klondike {

struct TimeSpan {
    long long totalSeconds = 0;

    static TimeSpan FromSeconds(long long s) { return {s}; }
    double TotalSeconds() const { return static_cast<double>(totalSeconds); }
    int Minutes() const { return static_cast<int>((totalSeconds / 60) % 60); }
    int Seconds() const { return static_cast<int>(totalSeconds % 60); }
    bool operator==(const TimeSpan&) const = default;
};

}  // namespace klondike
