/*
 * Gives typed access to the player's values through a few helpers that turn ints, flags and texts
 * into store calls. The default a getter passes is what a fresh install sees, so the defaults are
 * part of the behaviour and differ from value to value. Only the undo count announces its changes.
 * The counters of the current run are plain static ints that do not go through the store.
 */
#include "progress/PlayerController.h"

#include "platform/store/KeyValueStore.h"
#include "progress/PlayerKeys.h"
#include "settings/GameSettings.h"

namespace klondike {
namespace {
using Keys = Constants::Player;

engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }
int Int(const char* key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void SetInt(const char* key, int value) { Store().SetInt(key, value); }
// Flags are kept as ints: SetFlag writes 1 or 0, another non-zero value also reads as true, and a
// missing key reads as false.
bool Flag(const char* key) { return Store().GetInt(key, 0) != 0; }
void SetFlag(const char* key, bool value) { Store().SetInt(key, value ? 1 : 0); }
std::string Text(const char* key) { return Store().GetString(key, ""); }
void SetText(const char* key, const std::string& value) { Store().SetString(key, value); }
}  // namespace

// With no stored count, the player gets the allowance of a rewarded advertisement. Without a
// settings instance the value of a default GameConfig is used, so the count can be read before the
// settings exist.
int PlayerController::UndosRemaining() {
    const int allowance = GameSettings::HasInstance() ? GameSettings::Instance().Config().UndosForRewardedAd
                                                      : GameConfig{}.UndosForRewardedAd;
    return Int(Keys::UndosRemaining, allowance);
}
void PlayerController::SetUndosRemaining(int value) {
    // Stored before the event is raised, so a listener that calls UndosRemaining gets the new
    // value.
    SetInt(Keys::UndosRemaining, value);
    OnUndosRemainingChange.Raise();
}

// PlayerRating::DifficultyOfDraw gives nothing below 0, so the default -1 cannot be mistaken for a
// drawn difficulty.
int PlayerController::ShuffleDifficulty() { return Int(Keys::ShuffleDifficulty, -1); }
void PlayerController::SetShuffleDifficulty(int value) { SetInt(Keys::ShuffleDifficulty, value); }
// An empty result means either that nothing was stored or that an empty text was; callers cannot
// tell the two apart.
std::string PlayerController::CurrentShuffleData() { return Text(Keys::CurrentShuffleData); }
void PlayerController::SetCurrentShuffleData(const std::string& value) { SetText(Keys::CurrentShuffleData, value); }
int PlayerController::ShufflesInCollection() { return Int(Keys::ShufflesInCollection, 0); }
void PlayerController::SetShufflesInCollection(int value) { SetInt(Keys::ShufflesInCollection, value); }
bool PlayerController::IsContinueGame() { return Flag(Keys::IsContinueGame); }
void PlayerController::SetIsContinueGame(bool value) { SetFlag(Keys::IsContinueGame, value); }
bool PlayerController::IsLastGameWin() { return Flag(Keys::IsLastGameWin); }
void PlayerController::SetIsLastGameWin(bool value) { SetFlag(Keys::IsLastGameWin, value); }
bool PlayerController::DebugMenuEnabled() { return Flag(Keys::DebugMenuEnabled); }
void PlayerController::SetDebugMenuEnabled(bool value) { SetFlag(Keys::DebugMenuEnabled, value); }
std::string PlayerController::DifficultyRange() { return Text(Keys::DifficultyRange); }
void PlayerController::SetDifficultyRange(const std::string& value) { SetText(Keys::DifficultyRange, value); }
int PlayerController::CurrentShuffleNumber() { return Int(Keys::CurrentShuffleNumber, 0); }
void PlayerController::SetCurrentShuffleNumber(int value) { SetInt(Keys::CurrentShuffleNumber, value); }
// A missing count reads as 1 here, so adding one and storing the result gives 2 on a fresh
// install. The getters below share this default.
int PlayerController::TotalGames() { return Int(Keys::TotalGames, 1); }
void PlayerController::SetTotalGames(int value) { SetInt(Keys::TotalGames, value); }
int PlayerController::GamesToWin() { return Int(Keys::GamesToWin, 1); }
void PlayerController::SetGamesToWin(int value) { SetInt(Keys::GamesToWin, value); }
int PlayerController::TotalWins() { return Int(Keys::TotalWins, 1); }
void PlayerController::SetTotalWins(int value) { SetInt(Keys::TotalWins, value); }
int PlayerController::TotalLoses() { return Int(Keys::TotalLoses, 1); }
void PlayerController::SetTotalLoses(int value) { SetInt(Keys::TotalLoses, value); }
int PlayerController::TotalResets() { return Int(Keys::TotalResets, 1); }
void PlayerController::SetTotalResets(int value) { SetInt(Keys::TotalResets, value); }
int PlayerController::DatabaseId() { return Int(Keys::DatabaseId, 1); }
void PlayerController::SetDatabaseId(int value) { SetInt(Keys::DatabaseId, value); }

// Resets only the static counters; stored values and the listeners of OnUndosRemainingChange stay.
// A new counter of this kind has to be added here, or it carries over into the next run in the
// same process.
void PlayerController::ResetRunCounters() {
    RestartCountPerSession = GameEndCountPerSession = HintCountPerGame = UserScore = IsReplay = ReplayCountPerSession = 0;
}

}  // namespace klondike
