#pragma once
// The solver's packed game state and the card tables its search reads, shared by the
// search itself and the checks that prune it.
#include <cstdint>

#include "solver/Cards.h"

namespace solver::search {

constexpr uint8_t NoSlot = 0xFF;

// Card arithmetic by table lookup: the search asks for ranks and suits millions of
// times a second, and a lookup is cheaper than the division the plain forms need.
struct CardTables {
    uint8_t rank[CardCount];
    uint8_t suit[CardCount];
    uint64_t fitsOn[CardCount];  // per column card: the cards that may be laid on it
    uint64_t bases[CardCount];   // per card: the column cards it may be laid on
    uint64_t below[CardCount];   // per card: the lower cards of its suit
    uint64_t upTo[4][14];        // per suit and foundation height: the cards it holds
};
constexpr CardTables MakeCardTables() {
    CardTables t{};
    for (int c = 0; c < CardCount; ++c) {
        t.rank[c] = static_cast<uint8_t>(RankOf(c));
        t.suit[c] = static_cast<uint8_t>(SuitOf(c));
        for (int d = 0; d < CardCount; ++d) {
            if (FitsOnColumnCard(d, c)) t.fitsOn[c] |= uint64_t(1) << d;
            if (FitsOnColumnCard(c, d)) t.bases[c] |= uint64_t(1) << d;
            if (SuitOf(d) == SuitOf(c) && RankOf(d) < RankOf(c)) t.below[c] |= uint64_t(1) << d;
        }
    }
    for (int suit = 0; suit < 4; ++suit)
        for (int height = 1; height <= 13; ++height)
            t.upTo[suit][height] = t.upTo[suit][height - 1] | uint64_t(1) << CardOf(suit, height);
    return t;
}
constexpr CardTables Cards = MakeCardTables();
inline int Rank(int card) { return Cards.rank[card]; }
inline int Suit(int card) { return Cards.suit[card]; }

constexpr uint64_t AllCards = (uint64_t(1) << CardCount) - 1;

// Sets of cards as masks, a bit per card: each suit's 13 bits hold its Two to King,
// then its Ace.
constexpr uint64_t EachSuit(uint64_t field) { return field | field << 13 | field << 26 | field << 39; }
constexpr uint64_t Kings = EachSuit(uint64_t(1) << 11);

// The cards that one of `cards` may be laid on: the other colour, one rank up.
inline uint64_t BasesOf(uint64_t cards) {
    auto up = [](uint64_t field) { return (field & 0x7FF) << 1 | (field >> 12 & 1); };
    const uint64_t forRed = up((cards | cards >> 13) & 0x1FFF);
    const uint64_t forBlack = up((cards >> 26 | cards >> 39) & 0x1FFF);
    return forBlack | forBlack << 13 | forRed << 26 | forRed << 39;
}

// The cards that may be laid on one of `bases`: the other colour, one rank down.
inline uint64_t CardsFittingOn(uint64_t bases) {
    auto down = [](uint64_t field) { return (field & 0xFFE) >> 1 | (field & 1) << 12; };
    const uint64_t onRed = down((bases | bases >> 13) & 0x1FFF);
    const uint64_t onBlack = down((bases >> 26 | bases >> 39) & 0x1FFF);
    return onBlack | onBlack << 13 | onRed << 26 | onRed << 39;
}
constexpr int MaxColumnCards = 19;  // six face-down cards under a full King-to-Ace run

struct Column {
    uint8_t size = 0;
    uint8_t down = 0;  // the first `down` cards lie face down
    uint8_t cards[MaxColumnCards] = {};

    int Top() const { return cards[size - 1]; }
    bool HasFaceUp() const { return size > down; }
};

struct State {
    Column col[ColumnCount];
    uint8_t found[4] = {};                            // by suit: rank of the top card, 0 when empty
    uint8_t slotOfSuit[4] = {NoSlot, NoSlot, NoSlot, NoSlot};  // which foundation a suit went to
    uint8_t talon[StockSize] = {};                    // stock and waste in list order
    uint8_t talonSize = 0;
    uint8_t turned = 0;  // turned cards; turned == talonSize means the stock is exhausted
    uint8_t flips = 0;   // completed passes
    uint8_t foundTotal = 0;
    uint64_t talonMask = 0;  // bit per card still in the stock or waste
    // Each column's share of the hash, kept from the parent state: a move changes one
    // or two columns, so only those marked changed are hashed again.
    uint8_t changed = 0x7F;  // bit per column
    uint64_t colHash[ColumnCount] = {};
};

// Whether the waste may still be turned over into the stock, now or later: always with
// unlimited passes; within three passes, until the last one has begun. `flips` counts
// the passes finished, so the cursor at the end after the second pass may still go
// round once more, and anywhere before the end in the third may not.
inline bool CanRecycle(const State& s, bool threePasses) {
    return !threePasses || s.flips < 2 || (s.flips == 2 && s.turned == s.talonSize);
}

// The passes through the stock still to begin after the one under way (none is under
// way with the cursor at the end); AnyPasses with unlimited passes.
constexpr int AnyPasses = -1;
inline int PassesToCome(const State& s, bool threePasses) {
    if (!threePasses) return AnyPasses;
    return s.turned < s.talonSize ? 2 - s.flips : 3 - s.flips;
}

}  // namespace solver::search
