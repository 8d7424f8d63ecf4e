/*
 * Gives the rule enumerations their names as text.
 */
#include "types/GameTypes.h"

namespace klondike {

const char* GameTypeName(GameType t) {
    switch (t) {
        case GameType::OneOnOne:
            return "OneOnOne";
        case GameType::OneOnThree:
            return "OneOnThree";
        case GameType::ThreeOnThree:
            return "ThreeOnThree";
    }
    // Reached only when t holds a number outside the three enumerators.
    return "";
}

const char* ScoreTypeName(ScoreType t) { return t == ScoreType::Windows ? "Windows" : "Standard"; }

}  // namespace klondike
