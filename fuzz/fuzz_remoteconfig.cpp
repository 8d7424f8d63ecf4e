// The remote configuration ("remote_config.json" on the desktop) and the three tuning records
// start-up fills from its values. A record it accepts is written to a text that reads back to
// the same record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/remote/LocalRemoteConfig.h"
#include "platform/remote/MemoryRemoteConfig.h"
#include "progress/PlayerRating.h"
#include "progress/ServicesInit.h"
#include "Quiet.h"

namespace {
template <class Record>
void ExpectRereads(const Record& record) {
    std::string why;
    const auto again = Record::FromJson(record.ToString(), why);
    if (!again || again->ToString() != record.ToString()) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    auto values = engine::LocalRemoteConfig::ParseValues(std::string(reinterpret_cast<const char*>(data), size));
    if (!values) return 0;
    engine::MemoryRemoteConfig service;
    service.remoteValues = std::move(*values);
    service.Fetch(std::chrono::seconds(0), [](engine::FetchStatus) {});
    service.Activate();
    klondike::ServicesInit::AssignData(service, true);
    ExpectRereads(*klondike::PlayerRating::irData.load());
    ExpectRereads(*klondike::PlayerRating::mstData.load());
    ExpectRereads(*klondike::PlayerRating::rateGameDialogData.load());
    return 0;
}
