#pragma once
// Proving a table lost without searching it: every card has to reach a foundation, so
// a column card that can never leave its place, whatever is played, loses the game.
#include "solver/SearchState.h"

namespace solver::search {

// True when some column card is held for good. Never true of a table that can still
// be won; it may miss a lost one, which the search then has to exhaust. `recycleLeft`
// says whether the waste may still be turned over into the stock (see CanRecycle):
// without that the waste opens only from its top, like a column, and the stock only
// in its order.
bool HasHeldCard(const State& s, int turnSize, bool recycleLeft = true);

// Stock and waste places (a bit each) whose card taps alone can make the active waste
// card: the current pass goes on `turnSize` cards at a time from the cursor, and each
// new pass, if one is left, makes every `turnSize`-th card active, as well as the last.
uint32_t ActiveByTaps(const State& s, int turnSize, bool recycleLeft);

}  // namespace solver::search
