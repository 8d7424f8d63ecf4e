/*
 * Drops lines below a minimum level and passes the rest to the sink if one is set, otherwise to
 * stderr.
 */
#include "platform/system/Log.h"

#include <cstdio>

namespace engine {
namespace {
// Built on first use, so a log call made while other globals are still being initialised finds it
// ready.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    if (level < MinimumLevel()) return;
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    // A moved-from std::function holds an unspecified value, so the next line must assign it at
    // once.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

}  // namespace engine
