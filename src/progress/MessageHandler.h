#pragma once
// The developer log of start-up and diagnostic messages, kept in order for the debug panel.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Log.h"

namespace klondike {

class MessageHandler : public engine::Component {
public:
    void AddMsg(const std::string& text) {
        _lines.push_back(text);
        engine::Log::Info(text);
    }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

}  // namespace klondike
