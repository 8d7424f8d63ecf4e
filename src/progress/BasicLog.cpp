/*
 * Keeps each message added while it is switched on and passes it to the engine's log; switched
 * off, it does neither.
 */
#include "progress/BasicLog.h"

#include "platform/system/Log.h"
#include "platform/system/WallClock.h"

namespace klondike {

std::string BasicLog::Line(const std::string& time, const std::string& msg) { return time + " solitaire: " + msg + " "; }

void BasicLog::AddMsg(const std::string& msg) {
    if (!isWorking) return;
    _lines.push_back(msg);
    engine::Log::Info(Line(engine::WallClock::SortableNow(), msg));
}

}  // namespace klondike
