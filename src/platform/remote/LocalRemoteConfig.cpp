/*
 * Serves configuration values from a local JSON file through three maps. Fetch reads the file on a
 * worker thread into _fetched, Activate copies that to _active, and GetString looks there before
 * the defaults. One mutex covers the maps and the fetch time, and at most one worker exists at a
 * time.
 */
#include "platform/remote/LocalRemoteConfig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/system/Log.h"

namespace engine {
namespace {
// A configuration is a few short texts; anything larger is not one.
constexpr std::uintmax_t MaxFileSize = 1 << 20;

}  // namespace

LocalRemoteConfig::~LocalRemoteConfig() {
    // The worker uses this object's members, and destroying a joinable std::thread would end the
    // program.
    if (_worker.joinable()) _worker.join();
}

std::optional<RemoteConfig::Values> LocalRemoteConfig::ReadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    // A file of exactly 1048576 bytes still passes; one byte more does not.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > MaxFileSize || ec) {
        Log::Warning("remote configuration " + path + " is not a file of a readable size");
        return std::nullopt;
    }
    const auto text = Files::ReadAll(path);
    auto values = ParseValues(text ? *text : std::string());
    if (!values)
        Log::Warning("remote configuration " + path + " is not a JSON object nested at most " +
                     std::to_string(JsonDepthLimit) + " levels deep");
    return values;
}

std::optional<RemoteConfig::Values> LocalRemoteConfig::ParseValues(const std::string& text) {
    const auto json = ParseJson(text);
    if (!json.is_object()) return std::nullopt;
    Values values;
    // The number 5 and the string "5" both become the text 5; a nested object becomes its JSON
    // text.
    for (const auto& [key, value] : json.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void LocalRemoteConfig::SetDefaults(const Values& defaults) {
    std::lock_guard lock(_mutex);
    _defaults = defaults;
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) {
    // Assigning over a joinable std::thread ends the program, so a second Fetch blocks here until
    // the first has finished.
    if (_worker.joinable()) _worker.join();
    _worker = std::thread([this, cacheExpiration, done = std::move(done)] {
        const auto now = std::chrono::steady_clock::now();
        {
            std::lock_guard lock(_mutex);
            // With an expiration of 60 seconds, values 59 seconds old are kept and values 60
            // seconds old are read again; zero always reads.
            if (_lastFetch && now - *_lastFetch < cacheExpiration) {
                done(FetchStatus::Success);
                return;
            }
        }
        // Read without the lock, so GetString need not wait for the disk.
        auto values = ReadFile(_path);
        {
            std::lock_guard lock(_mutex);
            // A failed read leaves the earlier values and their time as they were.
            if (values) {
                _fetched = std::move(*values);
                _lastFetch = now;
            }
        }
        done(values ? FetchStatus::Success : FetchStatus::Failure);
    });
}

void LocalRemoteConfig::Activate() {
    std::lock_guard lock(_mutex);
    // Replaces the whole map: a key gone from the fetched values falls back to its default.
    _active = _fetched;
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return CurrentValue(_active, _defaults, key);
}

}  // namespace engine
