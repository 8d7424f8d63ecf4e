/*
 * Gives the second within the minute, from the installed source if there is one, otherwise from
 * the system time modulo 60.
 */
#include "platform/WallClock.h"

#include <ctime>

namespace engine {
namespace {
std::function<int()>& Source() {
    static std::function<int()> source;
    return source;
}
}  // namespace

int WallClock::Second() {
    if (auto& s = Source()) return s();
    const std::time_t now = std::time(nullptr);
    return static_cast<int>(now % 60);
}

void WallClock::SetSource(std::function<int()> source) { Source() = std::move(source); }

}  // namespace engine
