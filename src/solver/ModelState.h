#pragma once
// The search's packed state for a table as the rules model holds it: the deal's opening
// table, or one met in play, with cards already up, runs laid out and stock passes used.
#include "solver/GameModel.h"
#include "solver/SearchState.h"

namespace solver::search {

void StateFromModel(State& s, const GameModel& game);

}  // namespace solver::search
