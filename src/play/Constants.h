#pragma once

namespace klondike::Constants {

struct Klondike {
    static constexpr int DeckSize = 24;
    static constexpr int PenaltySeconds = 10;
    static constexpr int PenaltyScore = 2;
    static constexpr int AutoHintInterval = 10;
    static constexpr int StackCount = 7;
    static constexpr int FoundationCount = 4;
};

// The placement policy of interstitials: every 2nd restart, and the game after every 3rd end.
struct Ads {
    static constexpr int RestartAdsInterval = 2;
    static constexpr int EndgameAdsInterval = 3;
};

}  // namespace klondike::Constants
