#pragma once
// Rule enumerations with the numbers that saved files and settings store.
namespace klondike {

enum class GameType { OneOnOne = 0, OneOnThree = 1, ThreeOnThree = 2 };
enum class ScoreType { Standard = 0, Windows = 1 };
enum class AdsCase { None = 0, Undo = 1, Restart = 2, EndGame = 3 };

const char* GameTypeName(GameType t);    // "OneOnOne", "OneOnThree", "ThreeOnThree"
const char* ScoreTypeName(ScoreType t);  // "Standard", "Windows"

}  // namespace klondike
