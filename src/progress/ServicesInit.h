#pragma once
// Brings up the remote services when the scene starts and fills the rating's three tuning
// records from the remote configuration. Whatever happens it ends by setting
// PlayerRating::isAssigned, which the game's start-up waits for before its first deal.
#include <functional>

#include "platform/scene/Component.h"
#include "platform/remote/RemoteConfig.h"

namespace klondike {

class ServicesInit : public engine::Component {
public:
    static constexpr const char* IRKey = "IR";
    static constexpr const char* MSTKey = "mStV2";
    static constexpr const char* RateGameDialogKey = "RateGameDialog";
    static constexpr int CacheExpirationSeconds = 60;

    void Start() override;
    void InitializeServices();
    // The completion runs on the fetch's worker thread.
    void FetchData(std::function<void(bool)> completionHandler);
    // Replaces the three records (from the service when isFetched, else the built-in defaults)
    // and publishes isAssigned last.
    static void AssignData(const engine::RemoteConfig& service, bool isFetched);

private:
    // The service this component started with; it outlives every fetch it runs.
    engine::RemoteConfig* _service = nullptr;
};

}  // namespace klondike
