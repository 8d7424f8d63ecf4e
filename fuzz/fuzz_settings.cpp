// The settings file ("settings.json"), read as the game reads it. A record it accepts holds only
// choices the game offers, and is written to a text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/GameSettings.h"

namespace {
bool Offered(const klondike::SettingsData& d) {
    return d.CardStyle >= 0 && d.CardStyle <= 3 && d.Background >= 0 && d.Background <= 3 && d.CardBack >= 0 &&
           d.CardBack <= 7 && static_cast<int>(d.Effect) >= 0 && static_cast<int>(d.Effect) <= 1 &&
           static_cast<int>(d.DeckType) >= 0 && static_cast<int>(d.DeckType) <= 2 &&
           static_cast<int>(d.ScoreType) >= 0 && static_cast<int>(d.ScoreType) <= 1 && d.Volume >= 0 && d.Volume <= 1;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    klondike::SettingsData record;
    try {
        record = klondike::GameSettings::FromText(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    if (!Offered(record)) __builtin_trap();
    const std::string written = klondike::GameSettings::Serialise(record);
    if (klondike::GameSettings::Serialise(klondike::GameSettings::FromText(written)) != written) __builtin_trap();
    return 0;
}
