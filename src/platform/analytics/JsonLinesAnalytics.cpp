/*
 * Turns events into JSON lines and appends them to a file from one worker thread. LogEvent formats
 * the line on the caller's thread and queues it; Work takes the whole queue as one batch and hands
 * it to Append with the lock released. _mutex guards _queue, _writing and _stopping, while _warned
 * is touched by the worker alone. _wake tells the worker about new lines or the stop, and _idle
 * tells Flush that a batch is done.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"
#include "platform/system/Log.h"

namespace engine {
namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Milliseconds since the epoch modulo 1000 leave the part below a second: 1234567 gives 567,
    // printed as .567.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// write may take fewer bytes than asked: if 60 of 100 go out, the next call starts at byte 60 with
// 40 left.
bool WriteWhole(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string folder, std::size_t limitBytes)
    : _path(Files::Join(folder, FileName)), _rotatedPath(Files::Join(folder, RotatedFileName)), _limit(limitBytes) {
    // Started in the body, when the members that Work uses are already initialised.
    _worker = std::thread([this] { Work(); });
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    // Work leaves its loop only with an empty queue, so the join waits for the last batch.
    _worker.join();
}

std::string JsonLinesAnalytics::Line(const std::string& name, const std::string& time,
                                     const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& p : parameters) {
        if (const auto* s = std::get_if<std::string>(&p.value))
            params.push_back({p.key, "string", *s});
        else if (const auto* i = std::get_if<std::int64_t>(&p.value))
            params.push_back({p.key, "int", *i});
        else
            params.push_back({p.key, "double", std::get<double>(p.value)});
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["name"] = name;
    line["time"] = time;
    line["params"] = std::move(params);
    // Replaces invalid UTF-8 rather than throwing: a name or value is never worth a crash.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalytics::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    std::string line = Line(name, UtcNow(), parameters) + "\n";
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(line));
    }
    _wake.notify_one();
}

void JsonLinesAnalytics::Flush() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, because Work empties it before the batch reaches the file;
    // _writing covers that gap.
    _idle.wait(lock, [this] { return _queue.empty() && !_writing; });
}

void JsonLinesAnalytics::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty() && _stopping) break;
        std::string batch;
        while (!_queue.empty()) {
            batch += _queue.front();
            _queue.pop_front();
        }
        _writing = true;
        lock.unlock();
        Append(batch);
        lock.lock();
        _writing = false;
        _idle.notify_all();
    }
    _idle.notify_all();
}

void JsonLinesAnalytics::Append(const std::string& lines) {
    struct stat info {};
    // With a limit of 1000, a file of 900 and a batch of 200 rotate, while a batch of 100 still
    // fits. An empty file is not rotated, so a batch above the limit is written whole.
    if (::lstat(_path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        static_cast<std::size_t>(info.st_size) + lines.size() > _limit) {
        // The older file goes; the full one takes its name, and this batch starts a new one.
        if (std::rename(_path.c_str(), _rotatedPath.c_str()) != 0 && !_warned) {
            _warned = true;
            Log::Warning("analytics: cannot rotate " + _path);
        }
    }
    // Never through a link, and only into a regular file: the events file is ours alone, and a
    // pipe put in its place would hold the worker in `open` (or in `write`) and the quit with it.
    const int fd = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat opened {};
    // fdatasync comes before Work clears _writing, so Flush returns after the sync has been tried.
    // A batch that fails is not queued again.
    const bool ok = fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && WriteWhole(fd, lines) &&
                    ::fdatasync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok && !_warned) {
        _warned = true;
        Log::Warning("analytics: events not written to " + _path);
    }
}

}  // namespace engine
