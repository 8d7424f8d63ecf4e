#pragma once
// The player record: the player's counters and flags, each read from and written straight to
// the key-value store (no copy is kept, so there is nothing to save), and the counters of the
// current run of the app, which are never stored.
//
// The counters start from 1 on a fresh install, as they always have; -1 in ShuffleDifficulty
// means no difficulty was drawn yet.
#include <string>

#include "platform/scene/Event.h"

namespace klondike {

class PlayerController {
public:
    // Undos left before an advertisement comes with one. Every write raises
    // OnUndosRemainingChange, also when the value did not change.
    static int UndosRemaining();
    static void SetUndosRemaining(int value);
    static inline engine::Event<> OnUndosRemainingChange;

    static int ShuffleDifficulty();
    static void SetShuffleDifficulty(int value);
    static std::string CurrentShuffleData();
    static void SetCurrentShuffleData(const std::string& value);
    static int ShufflesInCollection();
    static void SetShufflesInCollection(int value);
    static bool IsContinueGame();
    static void SetIsContinueGame(bool value);
    static bool IsLastGameWin();
    static void SetIsLastGameWin(bool value);
    static bool DebugMenuEnabled();
    static void SetDebugMenuEnabled(bool value);
    static std::string DifficultyRange();
    static void SetDifficultyRange(const std::string& value);
    static int CurrentShuffleNumber();
    static void SetCurrentShuffleNumber(int value);
    static int TotalGames();
    static void SetTotalGames(int value);
    static int GamesToWin();
    static void SetGamesToWin(int value);
    static int TotalWins();
    static void SetTotalWins(int value);
    static int TotalLoses();
    static void SetTotalLoses(int value);
    static int TotalResets();
    static void SetTotalResets(int value);
    static int DatabaseId();
    static void SetDatabaseId(int value);

    // This run of the app only.
    static inline int RestartCountPerSession = 0;
    static inline int GameEndCountPerSession = 0;
    static inline int HintCountPerGame = 0;
    static inline int UserScore = 0;
    static inline int IsReplay = 0;
    static inline int ReplayCountPerSession = 0;

    // The counters of this run back to their start (tests run many "runs" in one process).
    static void ResetRunCounters();
};

}  // namespace klondike
