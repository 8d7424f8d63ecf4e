/*
 * Reads one text value from a small JSON file in the data folder, testing the file's kind and size
 * before its content. Each refusal returns an empty string, silently when the file is absent or
 * its status can't be had, otherwise with a warning that leaves out the content.
 */
#include "app/AdsKey.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/system/Log.h"

namespace klondike {
namespace {
// A key file is a line of text; anything much larger is not one.
constexpr std::uintmax_t MaxKeyFileBytes = 4096;
}  // namespace

std::string ReadAdsAppKey(const std::string& dataDir) {
    const std::string path = engine::Files::Join(dataDir, AdsKeyFileName);
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return {};
    // Only a regular file is asked for its size; a folder or pipe gets 0 and is refused below,
    // before anything opens it.
    const auto size = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(path, ec) : 0;
    if (!std::filesystem::is_regular_file(status) || ec || size > MaxKeyFileBytes) {
        engine::Log::Warning(std::string(AdsKeyFileName) + " is not a small regular file: advertisements stay off");
        return {};
    }
    const auto text = engine::Files::ReadAll(path);
    const auto json = engine::ParseJson(text.value_or(""));
    // The order matters: the key is looked up only in an object known to hold it.
    if (!json.is_object() || !json.contains("appKey") || !json["appKey"].is_string()) {
        engine::Log::Warning(std::string(AdsKeyFileName) + " holds no \"appKey\" text: advertisements stay off");
        return {};
    }
    return json["appKey"].get<std::string>();
}

}  // namespace klondike
