/*
 * Brings the remote tuning values into PlayerRating's shared records. Start checks the services'
 * dependencies; when they are available, InitializeServices registers the defaults and FetchData
 * passes its outcome on to AssignData, otherwise AssignData is called directly for the built-in
 * values. Both ways end in AssignData, the one place here that writes the records and then raises
 * the flag.
 */
#include "progress/ServicesInit.h"

#include "platform/system/Log.h"
#include "progress/PlayerRating.h"

namespace klondike {
namespace {
// The record a remote value gives, or the built-in defaults when it gives none.
template <class Record>
std::shared_ptr<const Record> ReadRecord(const engine::RemoteConfig& service, const char* key, const char* label) {
    // A record is taken whole or not at all: with Min 600 and Max 500 the text is refused, and
    // even a valid WinGame beside them falls back to the built-in 13.
    std::string why;
    std::optional<Record> record = Record::FromJson(service.GetString(key), why);
    if (!record) {
        engine::Log::Warning(std::string("remote value ") + key + " keeps the built-in defaults: " + why);
        record.emplace();
    }
    engine::Log::Info(label + record->ToString());
    return std::make_shared<const Record>(*record);
}
}  // namespace

void ServicesInit::Start() {
    _service = &engine::RemoteConfig::Instance();
    _service->CheckAndFixDependencies([this](engine::ServicesStatus status) {
        if (status == engine::ServicesStatus::Available) {
            InitializeServices();
            return;
        }
        engine::Log::Warning("remote services are not available; the built-in tuning applies");
        AssignData(*_service, false);
    });
}

void ServicesInit::InitializeServices() {
    _service->SetDefaults({{IRKey, IRData::DefaultValuesString()},
                           {MSTKey, MSTData::DefaultValuesString()},
                           {RateGameDialogKey, RateGameDialogData::DefaultValuesString()}});
    // The completion holds the service and not this component, and AssignData is static, so a
    // fetch that ends after the component is gone touches nothing of it.
    FetchData([service = _service](bool isFetched) { AssignData(*service, isFetched); });
}

void ServicesInit::FetchData(std::function<void(bool)> completionHandler) {
    engine::RemoteConfig& service = *_service;
    service.Fetch(std::chrono::seconds(CacheExpirationSeconds),
                  [&service, completionHandler = std::move(completionHandler)](engine::FetchStatus status) {
                      if (status != engine::FetchStatus::Success) {
                          completionHandler(false);
                          engine::Log::Info("remote configuration fetch cancelled or failed");
                      } else {
                          engine::Log::Info("remote configuration fetch completed");
                      }
                      service.Activate();
                      completionHandler(true);
                  });
}

void ServicesInit::AssignData(const engine::RemoteConfig& service, bool isFetched) {
    if (isFetched) {
        PlayerRating::irData.store(ReadRecord<IRData>(service, IRKey, "irData:"));
        PlayerRating::mstData.store(ReadRecord<MSTData>(service, MSTKey, "mstData:"));
        PlayerRating::rateGameDialogData.store(
            ReadRecord<RateGameDialogData>(service, RateGameDialogKey, "rateGameDialogData:"));
    } else {
        PlayerRating::irData.store(std::make_shared<const IRData>());
        PlayerRating::mstData.store(std::make_shared<const MSTData>());
        PlayerRating::rateGameDialogData.store(std::make_shared<const RateGameDialogData>());
    }
    // Raised after the three stores: were it set earlier, a reader that saw it could still pick up
    // the built-in records in place of the fetched ones.
    PlayerRating::isAssigned.store(true, std::memory_order_release);
}

}  // namespace klondike
