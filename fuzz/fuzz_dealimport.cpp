// The game's own import of a packaged deal file (the first start's copy into the deal base), run
// for memory faults and undefined behaviour. It keeps the cards as bytes, unchecked: a deal is
// checked for the 52 cards once each when it is dealt, by the same code the scene tests cover.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Quiet.h"
#include "platform/files/ResourceStore.h"
#include "platform/scene/Scene.h"
#include "table/CardManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("klondike-fuzz-import-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Shuffles");
        return path;
    }();
    std::ofstream(folder / "Shuffles" / "deals.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    static engine::Scene scene;
    static engine::ResourceStore store({folder.string()});
    static klondike::CardManager& cards = [] () -> klondike::CardManager& {
        auto& c = scene.CreateObject("Cards").AddComponent<klondike::CardManager>();
        c.resources = &store;
        return c;
    }();
    const auto record = cards.GetGameTypeShufflesRecordFromJson("OneOnOne", "Shuffles/deals.json");
    if (record && record->GameType != "OneOnOne") __builtin_trap();
    return 0;
}
