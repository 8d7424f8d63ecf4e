#pragma once
// Games per game type and day. Until the statistics window lands only the counts are kept.
#include "platform/Component.h"

namespace klondike {

class KlondikeStatistics : public engine::Component {
public:
    void AddStat(bool win, int /*score*/) { (win ? wins : losses) += 1; }
    int wins = 0;
    int losses = 0;
};

}  // namespace klondike
