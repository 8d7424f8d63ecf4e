#include "platform/system/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::function<int()>& Source() {
    static std::function<int()> source;
    return source;
}

std::function<Date()>& DateSource() {
    static std::function<Date()> source;
    return source;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace

int WallClock::Second() {
    if (auto& s = Source()) return s();
    // The same clock as UntilNextSecond's: std::time may read a coarser one that turns a few
    // milliseconds later, and a loop woken for the second would find it not turned yet.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count() % 60);
}

double WallClock::UntilNextSecond() {
    if (Source()) return 0;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto intoSecond = sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    return 1.0 - std::chrono::duration<double>(intoSecond).count();
}

void WallClock::SetSource(std::function<int()> source) { Source() = std::move(source); }

Date WallClock::Today() {
    if (auto& s = DateSource()) return s();
    const std::tm local = LocalNow();
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void WallClock::SetDateSource(std::function<Date()> source) { DateSource() = std::move(source); }

std::string WallClock::SortableNow() {
    const std::tm local = LocalNow();
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

}  // namespace engine
