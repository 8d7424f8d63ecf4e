#pragma once
// The names the player record keeps its values under in the key-value store. They are the
// stored form: renaming one loses the player's value.
namespace klondike::Constants {

struct Player {
    static constexpr const char* UndosRemaining = "UndosRemaining";
    static constexpr const char* ShuffleDifficulty = "shuffleDifficulty";
    static constexpr const char* CurrentShuffleData = "currentShuffleDataKey";
    static constexpr const char* ShufflesInCollection = "shufflesInCollectionKey";
    static constexpr const char* IsContinueGame = "IsContinueGameKey";
    static constexpr const char* IsLastGameWin = "IsLastGameWinKey";
    static constexpr const char* DebugMenuEnabled = "debugEnabled";
    static constexpr const char* DifficultyRange = "DifficultyRangeKey";
    static constexpr const char* CurrentShuffleNumber = "CurrentShuffleNumber";
    static constexpr const char* TotalGames = "gamesTotal";
    static constexpr const char* GamesToWin = "gamesToWin";
    static constexpr const char* TotalWins = "totalWins";
    static constexpr const char* TotalLoses = "totalLosesCount";
    static constexpr const char* TotalResets = "totalResetsCount";
    static constexpr const char* DatabaseId = "DatabaseShuffleIdKey";
};

}  // namespace klondike::Constants
