#pragma once
// The advertising policy. Until advertisements are built no break is ever shown: every
// continuation runs at once and is told that no advert played.
#include <functional>

#include "table/GameTypes.h"

namespace klondike {

class AdsManager {
public:
    static void Init() {}
    static void CheckAndShowAds(const std::function<void(bool)>& continuation, AdsCase) {
        if (continuation) continuation(false);
    }
};

}  // namespace klondike
