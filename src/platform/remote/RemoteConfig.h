#pragma once
// The remote configuration service: tuning values the game reads by key as text. Defaults are
// set in the app; a fetch brings the service's values, which count once activated. A fetch
// completes on a worker thread; everything else answers on the caller's.
//
// Until the app installs its service, Instance() is MemoryRemoteConfig: it holds what a test
// gives it and completes every call at once on the calling thread.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

enum class ServicesStatus { Available, Unavailable };
enum class FetchStatus { Success, Failure, Cancelled };

class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;
    // Whether the service can be used; `done` runs on the caller's thread.
    virtual void CheckAndFixDependencies(std::function<void(ServicesStatus)> done) = 0;
    virtual void SetDefaults(const Values& defaults) = 0;
    // Values fetched less than `cacheExpiration` ago are not fetched again. `done` runs on a
    // worker thread (the fake runs it at once).
    virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) = 0;
    // The last fetched values become the current ones.
    virtual void Activate() = 0;
    // The current value of the key: activated, else the default, else "".
    virtual std::string GetString(const std::string& key) const = 0;

    static RemoteConfig& Instance();
    // Null goes back to an empty MemoryRemoteConfig. Returns the previous service.
    static std::unique_ptr<RemoteConfig> SetInstance(std::unique_ptr<RemoteConfig> service);

protected:
    // What GetString answers from the activated values and the defaults.
    static std::string CurrentValue(const Values& active, const Values& defaults, const std::string& key);
};

}  // namespace engine
