#pragma once
// The player record: counters and flags of the player across games. They live in memory until
// the record is kept in the key-value store.
#include "platform/Event.h"

namespace klondike {

class PlayerController {
public:
    static inline int UserScore = 0;
    static inline int HintCountPerGame = 0;
    static inline bool IsContinueGame = false;
    static inline int IsReplay = 0;
    static inline int TotalGames = 1;
    static inline int GamesToWin = 1;
    static inline int TotalLoses = 1;
    static inline int TotalResets = 1;
    static inline int RestartCountPerSession = 0;
    static inline int GameEndCountPerSession = 0;
    static inline bool IsLastGameWin = false;
    static inline int TotalWins = 1;
    // Undos left before an advertisement comes with one; the game configuration's default
    // allowance (UndosForRewardedAd) until the record is kept in the store.
    static inline int UndosRemaining = 5;
    // Announces a new UndosRemaining; whoever writes the count raises it.
    static inline engine::Event<> OnUndosRemainingChange;

    // Back to a fresh installation (tests).
    static void ResetForTests() {
        UserScore = 0;
        HintCountPerGame = 0;
        IsContinueGame = false;
        IsReplay = 0;
        TotalGames = GamesToWin = TotalLoses = TotalResets = 1;
        RestartCountPerSession = GameEndCountPerSession = 0;
        IsLastGameWin = false;
        TotalWins = 1;
        UndosRemaining = 5;
    }
};

}  // namespace klondike
