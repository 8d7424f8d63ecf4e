#pragma once
// Fuzz targets feed the readers broken input by the million; their warnings would only slow the
// run and bury libFuzzer's own report, so the log goes nowhere.
#include <string>

#include "platform/system/Log.h"

namespace fuzz {

inline void SilenceLog() {
    static const bool silenced = [] {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)silenced;
}

}  // namespace fuzz
