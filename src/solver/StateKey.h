#pragma once
// The key the solver's table of seen states holds for each state: a hash of the table
// that ignores the order of the columns, and, for a state halfway through a step, the
// follow-up it waits for.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "solver/GameRules.h"
#include "solver/SearchState.h"

namespace solver::search {

// Some moves only prepare the next one, and a state between the two allows only that
// follow-up (the search names the column concerned beside it):
//   UpFromColumn   part of a run moved off to free the card it uncovers, which goes up;
//   OntoLaidCard   a waste card laid on a column: the next move lays a card on it;
//   OntoFoundationCard  a foundation card brought down: the next move lays a card on
//                  it, brings the next card of its suit down too, or lays out a waste
//                  card for that one to go on;
//   KingToEmpty    a column emptied, which only a King can use: the next move puts one
//                  there.
// Whatever is played in between could be played before the preparing move as well, so
// moving it up to its follow-up loses nothing and spares all the interleavings. For the
// two cards laid that holds with one card turned and no pass limit: a waste card stays
// in reach there however long it waits, and a foundation card as well. With three
// cards turned, taking a card out of the waste changes which others can be reached, so
// the card laid may have to go first; and there the rule for the foundation card, though
// sound, saves less than the states between the two moves cost.
enum class Follow : uint8_t { Any, UpFromColumn, OntoLaidCard, OntoFoundationCard, KingToEmpty };

inline uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// The high and low halves of a 128-bit product, folded together.
inline uint64_t Fold(uint64_t a, uint64_t b) {
    unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return static_cast<uint64_t>(p) ^ static_cast<uint64_t>(p >> 64);
}

// Per column size: which bytes of the column's three words hold its size, its
// face-down count and its cards.
struct MaskTable {
    uint64_t m[MaxColumnCards + 1][3];
};
constexpr MaskTable MakeMasks() {
    MaskTable t{};
    for (int size = 0; size <= MaxColumnCards; ++size)
        for (int k = 0; k < 3; ++k) {
            int n = 2 + size - 8 * k;
            n = n < 0 ? 0 : n > 8 ? 8 : n;
            t.m[size][k] = n == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * n)) - 1;
        }
    return t;
}
constexpr MaskTable ColumnMasks = MakeMasks();

// A column read eight bytes at a time (its size, its face-down count and its cards),
// with the bytes past its last card masked off, as they hold leftovers.
inline uint64_t ColumnHash(const Column& c) {
    static_assert(sizeof(Column) == 2 + MaxColumnCards && offsetof(Column, cards) == 2);
    uint64_t w[3] = {};
    std::memcpy(w, &c, sizeof(Column));
    const uint64_t* mask = ColumnMasks.m[c.size];
    // Two independent wide multiplies fold the words: short to wait for, and every
    // input bit reaches the high half. The salts have every byte above any value a
    // column byte takes, so no factor is ever zero.
    return Fold((w[0] & mask[0]) ^ 0xA0B1C2D3E4F58697ULL, (w[1] & mask[1]) ^ 0xE7F98BADC9F0A1B3ULL) ^
           Fold((w[2] & mask[2]) ^ 0x8DB3E5C7F9A1D2E3ULL, 0x9E3779B97F4A7C15ULL);
}

// The hash of a table. It does not depend on the order of the columns: two tables that
// differ only by which column holds what play the same. Each column's share is kept in
// the state and hashed again only when the column has changed.
inline uint64_t ColumnsKey(State& s) {
    for (uint32_t bits = s.changed; bits; bits &= bits - 1) {
        int c = __builtin_ctz(bits);
        s.colHash[c] = ColumnHash(s.col[c]);
    }
    s.changed = 0;
    uint64_t h = 0;
    for (uint64_t x : s.colHash) h += x;
    return h;
}
constexpr uint64_t TalonFactor = 0x2545F4914F6CDD1DULL;
inline uint64_t TableKey(State& s, const GameRules& rules) {
    const uint64_t h = ColumnsKey(s);
    uint64_t talon = s.talonMask * TalonFactor;
    if (rules.threePasses) {
        talon += s.turned + (uint64_t(s.flips) << 58);
    } else if (s.turned % rules.TurnSize() != 0 && s.turned != s.talonSize) {
        // With unlimited passes, every cursor position that a run of taps comes back
        // to (the multiples of the turn size and the exhausted stock) reaches the
        // others by taps alone, so they are one state. Only the positions off that
        // cycle, which a card taken from the waste leaves behind, differ.
        talon += s.turned;
    }
    return Mix(h ^ Mix(talon));
}

// The key of a state of the search. The column a follow-up concerns is named by its
// cards, not its place: the table's hash takes no notice of which column is which, so
// two tables alike but for the order of their columns share it, and a place would name
// a different column in each. Any empty column serves a King alike, so that follow-up
// names none.
// The follow-up's share of the key, from column shares already up to date.
inline uint64_t FollowKey(const State& s, Follow follow, int followColumn) {
    if (follow == Follow::Any) return 0;
    const uint64_t column = follow == Follow::KingToEmpty ? 0 : s.colHash[followColumn];
    return Mix(column ^ (0x51ED27ULL + uint64_t(follow)));
}
inline uint64_t StateKey(State& s, Follow follow, int followColumn, const GameRules& rules) {
    const uint64_t h = TableKey(s, rules);
    return h ^ FollowKey(s, follow, followColumn);
}

// With three cards turned and no pass limit, a cursor off the cycle of taps (see
// TableKey) reaches by taps alone the places three, six, ... cards further on, and
// then the cycle. A state that differs from another only by such a cursor has no move
// the other lacks: the moves of the columns and the foundations are the same, the
// waste cards in its reach are in reach there too, and a card taken out leaves the
// same table whichever cursor it was reached from. So it wins only if the other does,
// and once the other is searched it need not be. Calls `key` with the keys of those
// other states, until it returns true.
// The keys are StateKey's for the state at each such cursor, made from the parts that
// do not depend on the cursor, which are worked out once.
template <class KeyFn>
bool AnyKeyReachingByTaps(State& s, Follow follow, int followColumn, const GameRules& rules, KeyFn&& key) {
    const int step = rules.TurnSize();
    if (rules.threePasses || step == 1) return false;
    const bool onCycle = s.turned % step == 0 || s.turned == s.talonSize;
    const uint64_t columns = ColumnsKey(s);
    const uint64_t talon = s.talonMask * TalonFactor;
    const uint64_t followPart = FollowKey(s, follow, followColumn);
    for (int t = onCycle ? 1 : s.turned - step; t > 0 && t < s.talonSize; t += onCycle ? 1 : -step) {
        if (t % step == 0) continue;
        // Off the cycle, so TableKey counts the cursor in.
        if (key(Mix(columns ^ Mix(talon + uint64_t(t))) ^ followPart)) return true;
    }
    return false;
}

// Whether taps alone lead a state to others (see AnyKeyReachingByTaps): with three cards
// turned and no pass limit, from a cursor off the cycle of taps.
inline bool OffTapCycle(const State& s, const GameRules& rules) {
    const int step = rules.TurnSize();
    return !rules.threePasses && step > 1 && s.turned % step != 0 && s.turned != s.talonSize;
}

// With no pass limit, the key a state has with its cursor on the cycle of taps (its own
// key when it is there): every state AnyKeyReachingByTaps names shares it with the
// state asked about, as they differ by the cursor alone.
inline uint64_t TapCycleKey(State& s, Follow follow, int followColumn) {
    return Mix(ColumnsKey(s) ^ Mix(s.talonMask * TalonFactor)) ^ FollowKey(s, follow, followColumn);
}

}  // namespace solver::search
