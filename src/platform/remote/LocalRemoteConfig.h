#pragma once
// The desktop's remote configuration: "remote_config.json" in the data folder stands for the
// server. It holds one JSON object; each member is a key, its value the key's text (a value
// that is not a string counts as its JSON text). No file, or a file that is not such an object,
// is a failed fetch.
#include <mutex>
#include <optional>
#include <thread>

#include "platform/remote/RemoteConfig.h"

namespace engine {

class LocalRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* FileName = "remote_config.json";

    explicit LocalRemoteConfig(std::string path) : _path(std::move(path)) {}
    // Waits for a fetch still running.
    ~LocalRemoteConfig() override;

    void CheckAndFixDependencies(std::function<void(ServicesStatus)> done) override { done(ServicesStatus::Available); }
    void SetDefaults(const Values& defaults) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) override;
    void Activate() override;
    std::string GetString(const std::string& key) const override;

    // Reads a configuration file: its values, or nothing (logged) when it does not hold them.
    static std::optional<Values> ReadFile(const std::string& path);
    // The values of a configuration file's text; nothing when it is not one JSON object.
    static std::optional<Values> ParseValues(const std::string& text);

private:
    std::string _path;
    std::thread _worker;
    mutable std::mutex _mutex;  // guards what follows: the worker writes, the game reads
    Values _defaults, _fetched, _active;
    std::optional<std::chrono::steady_clock::time_point> _lastFetch;
};

}  // namespace engine
