/*
 * Turns a game type into its fixed name, or an empty string for a value outside the enum.
 */
#include "table/GameTypes.h"

namespace klondike {

const char* GameTypeName(GameType t) {
    switch (t) {
        case GameType::OneOnOne: return "OneOnOne";
        case GameType::OneOnThree: return "OneOnThree";
        case GameType::ThreeOnThree: return "ThreeOnThree";
    }
    return "";
}

}  // namespace klondike
