#pragma once
// The analytics service the game reports to: an event is a name and an ordered list of
// parameters, each a key with a string, a 64-bit integer or a double. Sent and forgotten: the
// service queues and delivers on its own, never on the caller's time.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string key;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

class AnalyticsService {
public:
    // The service's own names for the start and the end of a level.
    static constexpr const char* LevelStartEventName = "level_start";
    static constexpr const char* LevelEndEventName = "level_end";

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, AnalyticsParameters parameters) = 0;
};

}  // namespace engine
