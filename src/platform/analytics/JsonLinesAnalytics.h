#pragma once
// The desktop's analytics service: every event becomes one line of JSON appended to a file in
// the data folder,
//   {"name":"WinGame","time":"2026-12-25T12:00:00.123Z","params":[["score","int",120],...]}
// written by a worker thread so that no frame ever waits for the disk. When the file would grow
// past its limit it becomes `<stem>.1.jsonl` (replacing the older one) and a new file starts.
// A line cut short by a crash is the last one of its file; readers skip what does not parse.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/analytics/AnalyticsService.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* RotatedFileName = "analytics.1.jsonl";
    static constexpr std::size_t DefaultLimitBytes = 1024 * 1024;

    explicit JsonLinesAnalytics(std::string folder, std::size_t limitBytes = DefaultLimitBytes);
    // Writes every event still queued, then stops the worker.
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;
    // Blocks until every event sent so far is on disk (tests, and the app's quit).
    void Flush();

    // One event's line, without the newline.
    static std::string Line(const std::string& name, const std::string& time, const AnalyticsParameters& parameters);

private:
    void Work();
    void Append(const std::string& lines);

    std::string _path, _rotatedPath;
    std::size_t _limit;
    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<std::string> _queue;
    bool _writing = false;
    bool _stopping = false;
    bool _warned = false;
    std::thread _worker;
};

}  // namespace engine
