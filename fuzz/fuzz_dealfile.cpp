// A packaged deal file: every deal it accepts holds the 52 cards once each.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "solver/DealFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = solver::ParseDealFile(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& deal : parsed.deals) {
        // Starts afresh for each deal, since the same card may appear again in the next one.
        bool seen[52] = {};
        for (auto card : deal.cards) {
            const int index = static_cast<int>(card);
            // The range tests come first, so seen is never indexed out of bounds; a card met twice
            // traps here too.
            if (index < 0 || index > 51 || seen[index]) __builtin_trap();
            seen[index] = true;
        }
        if (deal.level < 0 || deal.level >= solver::LevelCount) __builtin_trap();
    }
    return 0;
}
