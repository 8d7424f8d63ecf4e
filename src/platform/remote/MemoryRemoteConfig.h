#pragma once
// The remote configuration of tests: the values a test gives, no thread, no file.
#include <optional>

#include "platform/remote/RemoteConfig.h"

namespace engine {

class MemoryRemoteConfig : public RemoteConfig {
public:
    ServicesStatus dependencies = ServicesStatus::Available;
    // What a fetch brings: these values, or a failure when unset.
    std::optional<Values> remoteValues;
    int fetchCount = 0;

    void CheckAndFixDependencies(std::function<void(ServicesStatus)> done) override { done(dependencies); }
    void SetDefaults(const Values& defaults) override { _defaults = defaults; }
    void Fetch(std::chrono::seconds, std::function<void(FetchStatus)> done) override {
        ++fetchCount;
        if (remoteValues) _fetched = *remoteValues;
        done(remoteValues ? FetchStatus::Success : FetchStatus::Failure);
    }
    void Activate() override { _active = _fetched; }
    std::string GetString(const std::string& key) const override { return CurrentValue(_active, _defaults, key); }

private:
    Values _defaults, _fetched, _active;
};

}  // namespace engine
