#pragma once
// Analytics events. Until analytics are built the events go nowhere; the calls stand where the
// game reports them.
#include <string>

namespace klondike {

class Analytics {
public:
    static void UndoMoveEvent(const std::string& /*scoreType*/, const std::string& /*gameType*/, int /*databaseId*/) {}
    static void ShowHintEvent(const std::string& /*scoreType*/, const std::string& /*gameType*/, int /*databaseId*/) {}
};

}  // namespace klondike
