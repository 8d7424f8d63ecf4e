/*
 * Turns card indexes and game types into text, and game type names back into values through the
 * same function that writes them, so both directions agree.
 */
#include "solver/Cards.h"
#include "solver/GameRules.h"

namespace solver {

std::string CardName(int card) {
    if (card < 0 || card >= CardCount) return "??";
    static constexpr const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7",
                                            "8", "9", "10", "J", "Q", "K"};
    static constexpr char suits[] = {'D', 'H', 'C', 'S'};
    // Card 12 has rank 1 and suit 0 and reads "AD"; the empty first entry of ranks is there
    // because ranks start at 1.
    return std::string(ranks[RankOf(card)]) + suits[SuitOf(card)];
}

std::string_view GameTypeName(GameType type) {
    switch (type) {
        case GameType::OneOnOne: return "OneOnOne";
        case GameType::OneOnThree: return "OneOnThree";
        case GameType::ThreeOnThree: return "ThreeOnThree";
    }
    return "OneOnOne";
}

std::optional<GameType> ParseGameType(std::string_view name) {
    for (GameType t : {GameType::OneOnOne, GameType::OneOnThree, GameType::ThreeOnThree})
        if (GameTypeName(t) == name) return t;
    return std::nullopt;
}

}  // namespace solver
