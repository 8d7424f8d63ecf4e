#pragma once
// Deals built by hand for the solver tests, each with a property that follows from
// how it is laid out rather than from running the solver.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "solver/Cards.h"
#include "solver/GameRules.h"
#include "solver/SearchState.h"

namespace solver::testing {

inline int C(int suit, int rank) { return CardOf(suit, rank); }
constexpr int Diamonds = 0, Hearts = 1, Clubs = 2, Spades = 3;

// Lays out a deal from the stock (24 cards, position 0 turned first) and the seven
// columns (bottom card first).
inline Deal MakeDeal(const std::vector<int>& stock, const std::vector<std::vector<int>>& columns) {
    Deal d{};
    int k = 0;
    for (int card : stock) d[k++] = static_cast<uint8_t>(card);
    for (const auto& column : columns)
        for (int card : column) d[k++] = static_cast<uint8_t>(card);
    return d;
}

// The stock holds the red Aces to Queens, Diamonds first, in the order that lets
// every tap put its active card straight up (turnSize 3 reverses each triple); the
// red Kings top columns 0 and 1 and the black suits fill the columns so that, read
// from the top down, every column follows the play order Ace of clubs, Ace of spades,
// Two of clubs, ... So the deal is won by putting cards up and nothing else.
inline Deal StraightUpDeal(int turnSize) {
    std::vector<int> stock;
    for (int suit : {Diamonds, Hearts})
        for (int rank = 1; rank <= 12; ++rank) stock.push_back(C(suit, rank));
    if (turnSize == 3)
        for (size_t i = 0; i + 3 <= stock.size(); i += 3) std::reverse(stock.begin() + i, stock.begin() + i + 3);
    std::vector<int> order;  // black play order
    for (int rank = 1; rank <= 13; ++rank) {
        order.push_back(C(Clubs, rank));
        order.push_back(C(Spades, rank));
    }
    std::vector<std::vector<int>> columns(7);
    columns[0] = {C(Diamonds, 13)};
    // Fill from the last card to be played: bottoms of the tallest columns first.
    int next = static_cast<int>(order.size()) - 1;
    for (int c = 6; c >= 1; --c) {
        int blacks = c == 1 ? 1 : c + 1;
        for (int j = 0; j < blacks; ++j) columns[c].push_back(order[next--]);
    }
    columns[1].push_back(C(Hearts, 13));
    return MakeDeal(stock, columns);
}

// No card can ever move: the face-up cards are the four Twos and three Kings, every
// Ace and Queen lies face down, and the stock holds only Threes to Jacks and the
// fourth King, none of which fits anywhere.
inline Deal FrozenDeal() {
    std::vector<int> faceUp = {C(Diamonds, 2), C(Hearts, 2), C(Clubs, 2), C(Spades, 2),
                               C(Diamonds, 13), C(Hearts, 13), C(Clubs, 13)};
    std::vector<int> faceDown;
    for (int suit = 0; suit < 4; ++suit) {
        faceDown.push_back(C(suit, 1));
        faceDown.push_back(C(suit, 12));
    }
    std::vector<int> rest = {C(Spades, 13)};
    for (int rank = 3; rank <= 11; ++rank)
        for (int suit = 0; suit < 4; ++suit) rest.push_back(C(suit, rank));
    // 21 face-down places: 8 Aces and Queens plus 13 of the rest; 24 stock cards.
    std::vector<int> stock(rest.begin(), rest.begin() + 24);
    faceDown.insert(faceDown.end(), rest.begin() + 24, rest.end());
    std::vector<std::vector<int>> columns(7);
    size_t down = 0;
    for (int c = 0; c < 7; ++c) {
        for (int j = 0; j < c; ++j) columns[c].push_back(faceDown[down++]);
        columns[c].push_back(faceUp[c]);
    }
    return MakeDeal(stock, columns);
}

// A deal whose columns start (bottom card first) with the given cards and whose stock
// starts with `stock`. The rest of the columns take the lowest unused cards, each
// column from its highest card at the bottom to its lowest on top, and the stock the
// others: every filler card can go up as soon as the lower cards of its suit have, so
// the given cards alone decide whether anything is stuck.
inline Deal DealStartingWith(const std::vector<std::vector<int>>& columnBottoms, const std::vector<int>& stock = {}) {
    uint64_t used = 0;
    for (const auto& column : columnBottoms)
        for (int card : column) used |= 1ULL << card;
    for (int card : stock) used |= 1ULL << card;
    std::vector<int> unused;  // lowest rank first
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            if (!(used >> C(suit, rank) & 1)) unused.push_back(C(suit, rank));
    std::vector<std::vector<int>> columns(7);
    size_t columnSlots = 0;
    for (int c = 0; c < 7; ++c) {
        if (c < static_cast<int>(columnBottoms.size())) columns[c] = columnBottoms[c];
        columnSlots += c + 1 - columns[c].size();
    }
    size_t next = columnSlots;  // the columns take the lowest cards, highest of them first
    for (int c = 0; c < 7; ++c)
        while (static_cast<int>(columns[c].size()) < c + 1) columns[c].push_back(unused[--next]);
    std::vector<int> fullStock = stock;
    fullStock.insert(fullStock.end(), unused.begin() + columnSlots, unused.end());
    return MakeDeal(fullStock, columns);
}

// A table in the middle of a game: the columns bottom card first, with the number of
// face-down cards in each, the foundation heights by suit, and the stock.
inline search::State Table(const std::vector<std::pair<int, std::vector<int>>>& columns, std::array<int, 4> found,
                    const std::vector<int>& stock) {
    search::State s;
    for (size_t c = 0; c < columns.size(); ++c) {
        s.col[c].down = static_cast<uint8_t>(columns[c].first);
        for (int card : columns[c].second) s.col[c].cards[s.col[c].size++] = static_cast<uint8_t>(card);
    }
    for (int suit = 0; suit < 4; ++suit) {
        s.found[suit] = static_cast<uint8_t>(found[suit]);
        s.foundTotal = static_cast<uint8_t>(s.foundTotal + found[suit]);
    }
    for (int card : stock) {
        s.talon[s.talonSize++] = static_cast<uint8_t>(card);
        s.talonMask |= uint64_t(1) << card;
    }
    return s;
}

// Every rule variant, named for parameterised tests.
struct RulesCase {
    const char* name;
    GameRules rules;
};
inline const RulesCase AllRules[] = {
    {"TurnOne", {GameType::OneOnOne, false}},
    {"TurnOneThreePasses", {GameType::OneOnOne, true}},
    {"FanOfThree", {GameType::OneOnThree, false}},
    {"TurnThree", {GameType::ThreeOnThree, false}},
    {"TurnThreeThreePasses", {GameType::ThreeOnThree, true}},
};

inline bool IsPermutation(const Deal& d) {
    uint64_t seen = 0;
    for (uint8_t c : d) seen |= 1ULL << c;
    return seen == (1ULL << CardCount) - 1;
}

}  // namespace solver::testing
