#pragma once
// Text lookup. Until the language file is read every lookup gives its default, or its key.
#include <string>

#include "platform/Task.h"

namespace klondike {

class LocalizationManager {
public:
    static engine::Task ReadLangXml(std::string /*language*/) { co_return; }
    static std::string GetText(const std::string& key, const std::string& def = "") {
        if (key.empty()) return "";
        return def.empty() ? key : def;
    }
};

}  // namespace klondike
