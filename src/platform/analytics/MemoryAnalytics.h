#pragma once
// Analytics for tests: every event kept in memory, in the order it was sent.
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"

namespace engine {

class MemoryAnalytics : public AnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    void LogEvent(const std::string& name, AnalyticsParameters parameters) override {
        events.push_back({name, std::move(parameters)});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.name);
        return names;
    }

    std::vector<Event> events;
};

}  // namespace engine
