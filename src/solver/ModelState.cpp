/*
 * Copies a rules-model table into the search's packed state field by field, re-indexing the
 * foundations from slot to suit.
 */
#include "solver/ModelState.h"

namespace solver::search {

void StateFromModel(State& s, const GameModel& game) {
    // The reset matters when a state is reused: talonMask and foundTotal are built up below, and
    // all columns must be marked changed for hashing.
    s = State{};
    s.talonSize = static_cast<uint8_t>(game.StockListSize());
    for (int i = 0; i < game.StockListSize(); ++i) {
        s.talon[i] = static_cast<uint8_t>(game.StockCard(i));
        s.talonMask |= 1ULL << game.StockCard(i);
    }
    // The model says -1 once every card is turned; the search counts the turned cards.
    s.turned = static_cast<uint8_t>(game.TurnedCount());
    s.flips = static_cast<uint8_t>(game.Flips());
    for (int c = 0; c < ColumnCount; ++c) {
        for (int j = 0; j < game.ColumnSize(c); ++j) s.col[c].cards[j] = static_cast<uint8_t>(game.ColumnCard(c, j));
        s.col[c].size = static_cast<uint8_t>(game.ColumnSize(c));
        s.col[c].down = static_cast<uint8_t>(game.FaceDownCount(c));
    }
    for (int f = 0; f < FoundationCount; ++f) {
        const int head = game.FoundationHead(f);
        if (head < 0) continue;
        const int suit = SuitOf(head);
        // A foundation builds from the Ace without gaps, so its size is also its top card's rank:
        // Ace to Three in foundation 2 gives found 3, slotOfSuit 2.
        s.found[suit] = static_cast<uint8_t>(game.FoundationSize(f));
        s.slotOfSuit[suit] = static_cast<uint8_t>(f);
        s.foundTotal = static_cast<uint8_t>(s.foundTotal + game.FoundationSize(f));
    }
}

}  // namespace solver::search
