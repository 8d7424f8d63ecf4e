// The rate prompt's stored answers ("rate_game_dialog_data" of the key-value store): a record it
// accepts has counts the game can reach, and is written to a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/RateGameDialog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto record = klondike::RateGameData::FromJson(std::string(reinterpret_cast<const char*>(data), size), why);
    if (!record) {
        if (why.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (record->rejectedAmount < 0 || record->gamesPlayedAfterRated < 0) __builtin_trap();
    const auto again = klondike::RateGameData::FromJson(record->ToJson(), why);
    if (!again || !(*again == *record)) __builtin_trap();
    return 0;
}
