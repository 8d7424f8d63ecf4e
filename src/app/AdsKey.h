#pragma once
// The app's key at the advertising SDK: {"appKey": "..."} in ads.json in the data folder. It is
// never built into the game and never written to the log; no file or no key leaves it empty
// (and advertisements off).
#include <string>

namespace klondike {

constexpr const char* AdsKeyFileName = "ads.json";

std::string ReadAdsAppKey(const std::string& dataDir);

}  // namespace klondike
