#pragma once
// The advertising policy. Until advertisements are built no break is ever shown: every
// continuation runs at once and is told that no advert played.
#include <functional>

#include "platform/Event.h"
#include "table/GameTypes.h"

namespace klondike {

class AdsManager {
public:
    // Raised when an advertisement covers the game and when it has gone again.
    static inline engine::Event<> AdStarted;
    static inline engine::Event<> AdFinished;

    static void Init() {}
    static void CheckAndShowAds(const std::function<void(bool)>& continuation, AdsCase) {
        if (continuation) continuation(false);
    }
};

}  // namespace klondike
