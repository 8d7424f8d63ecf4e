#pragma once
// The hint allowance as the hint control sees it: how many hints are left before an
// advertisement comes with one, and an announcement on every change of that number. The
// allowance itself (counting requested hints, refilling after a rewarded video, keeping the
// count between runs) fills this in.
#include "platform/Event.h"

namespace klondike {

class HintCountForAds {
public:
    // Raised with the new count on every write of the count.
    static inline engine::Event<int> OnRemainingHintCountChange;

    static int Count() { return _hintsRemaining; }

private:
    // A full allowance until the allowance keeps its own count.
    static inline int _hintsRemaining = 20;
};

}  // namespace klondike
