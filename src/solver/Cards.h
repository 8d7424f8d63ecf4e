#pragma once
// Card arithmetic shared by the solver, the rules model and the simulated players.
// A card is its index 0..51: suit = index / 13 (Diamonds, Hearts, Clubs, Spades),
// value = index % 13 with Two 0 ... King 11 and Ace 12. In play the Ace is the low
// card, so the solver works with ranks Ace 1 ... King 13.
#include <array>
#include <cstdint>
#include <string>

namespace solver {

constexpr int CardCount = 52;
constexpr int StockSize = 24;
constexpr int ColumnCount = 7;
constexpr int FoundationCount = 4;

using Deal = std::array<uint8_t, CardCount>;

constexpr int SuitOf(int card) { return card / 13; }
constexpr int RankOf(int card) { return card % 13 == 12 ? 1 : card % 13 + 2; }
constexpr bool IsRed(int card) { return card < 26; }
constexpr int CardOf(int suit, int rank) { return suit * 13 + (rank == 1 ? 12 : rank - 2); }
constexpr bool SameColourSuits(int a, int b) { return (a < 2) == (b < 2); }

// True when `card` may be laid on `head` in a tableau column.
constexpr bool FitsOnColumnCard(int card, int head) {
    return IsRed(card) != IsRed(head) && RankOf(card) + 1 == RankOf(head);
}

// Short human-readable form such as "10H" or "AS", for messages and debugging.
std::string CardName(int card);

// First deal position of column `column` (0..6); the column holds column + 1 cards.
constexpr int ColumnDealStart(int column) { return StockSize + column * (column + 1) / 2; }

}  // namespace solver
