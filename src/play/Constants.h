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

}  // namespace klondike::Constants
