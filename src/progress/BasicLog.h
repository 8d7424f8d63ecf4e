#pragma once
// The developer log written to the engine's log, one line a message with the local time:
// "2024-05-01T12:00:00 solitaire: 1: load app settings". Switched off, it writes nothing. The
// messages are kept in order too, for whoever reads them back.
#include <string>
#include <vector>

#include "types/MessageHandler.h"

namespace klondike {

class BasicLog : public MessageHandler {
public:
    bool isWorking = true;

    void AddMsg(const std::string& msg) override;
    const std::vector<std::string>& Lines() const { return _lines; }
    // The line as the engine's log gets it; the log ends the line itself.
    static std::string Line(const std::string& time, const std::string& msg);

private:
    std::vector<std::string> _lines;
};

}  // namespace klondike
