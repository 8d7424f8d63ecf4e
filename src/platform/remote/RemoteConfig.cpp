/*
 * Holds the one current service and the lookup rule that its implementations share.
 */
#include "platform/remote/RemoteConfig.h"

#include "platform/remote/MemoryRemoteConfig.h"

namespace engine {
namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
std::unique_ptr<RemoteConfig>& Current() {
    static std::unique_ptr<RemoteConfig> service = std::make_unique<MemoryRemoteConfig>();
    return service;
}
}  // namespace

RemoteConfig& RemoteConfig::Instance() { return *Current(); }

std::unique_ptr<RemoteConfig> RemoteConfig::SetInstance(std::unique_ptr<RemoteConfig> service) {
    auto previous = std::move(Current());
    Current() = service ? std::move(service) : std::make_unique<MemoryRemoteConfig>();
    return previous;
}

std::string RemoteConfig::CurrentValue(const Values& active, const Values& defaults, const std::string& key) {
    // Presence decides, not content: an activated empty text still hides the default.
    for (const Values* values : {&active, &defaults})
        if (auto it = values->find(key); it != values->end()) return it->second;
    return "";
}

}  // namespace engine
