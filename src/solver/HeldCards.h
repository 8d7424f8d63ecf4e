#pragma once
// Proving a table lost without searching it: every card has to reach a foundation, so
// a column card that can never leave its place, whatever is played, loses the game.
#include "solver/SearchState.h"

namespace solver::search {

// True when some column card is held for good, or, with the passes counted, some
// stock card can never be taken. Never true of a table that can still be won; it may
// miss a lost one, which the search then has to exhaust. `passesToCome` says how often
// the waste may still be turned over into the stock (see PassesToCome): without that
// the waste opens only from its top, like a column, and the stock only in its order;
// with one card turned and the passes counted, each pass to come is followed card by
// card. Once no pass is left, the waste cards that must leave it before a card under
// them must also find bases enough at once.
bool HasHeldCard(const State& s, int turnSize, int passesToCome = AnyPasses);

// Stock and waste places (a bit each) whose card taps alone can make the active waste
// card: the current pass goes on `turnSize` cards at a time from the cursor, and each
// new pass, if one is left, makes every `turnSize`-th card active, as well as the last.
uint32_t ActiveByTaps(const State& s, int turnSize, bool recycleLeft);

}  // namespace solver::search
