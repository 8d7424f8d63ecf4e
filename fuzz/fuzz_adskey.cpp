// "ads.json" in the data folder, read as the game reads it at start-up: a key comes only from a
// JSON object's "appKey" text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Quiet.h"
#include "app/AdsKey.h"
#include "platform/files/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("klondike-fuzz-ads-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!engine::Files::WriteAll(engine::Files::Join(folder, klondike::AdsKeyFileName), text)) return 0;
    const std::string key = klondike::ReadAdsAppKey(folder);
    if (key.empty()) return 0;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("appKey") || json["appKey"] != key) __builtin_trap();
    return 0;
}
