#pragma once
// A solution in the game's own terms, so that the real controller can replay it:
// every step is either a tap on the stock or a move of cards from one named slot to
// another ("Stack_0".."Stack_6", "FreeSlot_0".."FreeSlot_3", "KlondikeDeck").
#include <string>
#include <vector>

namespace solver {

enum class MoveKind { StockTap, Move };

struct SolutionMove {
    MoveKind kind = MoveKind::Move;
    std::string from;  // "KlondikeDeck" for a stock tap
    std::string to;    // "KlondikeDeck" for a stock tap
    // Move: cards in the moved group (the card picked and everything on it).
    // StockTap: cards the tap turns, 0 when it gathers the waste back into the stock.
    int cards = 0;
    // Move: index of the group's root card, so a replay can check it picked the
    // right card. StockTap: -1.
    int card = -1;

    bool operator==(const SolutionMove&) const = default;
};

using Solution = std::vector<SolutionMove>;

inline constexpr const char* DeckSlotName = "KlondikeDeck";
std::string ColumnSlotName(int column);
std::string FoundationSlotName(int foundation);

// "Stack_3 -> FreeSlot_0 (1: AS)" or "tap KlondikeDeck (3)", for logs and test output.
std::string Describe(const SolutionMove& move);

}  // namespace solver
