#include "solver/HeldCards.h"

namespace solver::search {

// The question is answered optimistically, as a least fixed point over three sets of
// cards, each only ever growing:
//   free     column cards that can at some time leave the card under them (or, at the
//            bottom, their column): a face-up card takes the cards above it along;
//   reached  column cards that can at some time lie on top of their pile, which is
//            when the card on them has left;
//   laid     stock, waste and foundation cards that can at some time be laid on a column.
// A card can leave for a foundation when it lies on top and every lower card of its
// suit still on the table is free; for another column on a base (the other colour, one
// rank up) that is reached or laid; a King for
// an empty column, which exists once some pile's bottom card can leave. A face-down
// card has to lie on top first. Each rule only allows what play might allow, so a card
// the fixed point never frees is held by what lies under it, directly or through other
// held cards: the typical case is a card lying on both the cards it could go on and on
// a lower card of its own suit.
bool HasHeldCard(const State& s) {
    uint64_t offTable = s.talonMask;
    for (int suit = 0; suit < 4; ++suit) offTable |= Cards.upTo[suit][s.found[suit]];
    const uint64_t inColumns = AllCards & ~offTable;
    bool emptyColumn = false;
    uint8_t open = 0;  // columns with a card not yet found free
    int8_t firstHeld[ColumnCount];  // per column: every card above this place is free
    for (int c = 0; c < ColumnCount; ++c) {
        firstHeld[c] = static_cast<int8_t>(s.col[c].size - 1);
        if (s.col[c].size == 0) emptyColumn = true;
        else open |= static_cast<uint8_t>(1u << c);
    }
    uint64_t free = 0, reached = 0, laid = 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (uint64_t rest = offTable & ~laid; rest; rest &= rest - 1) {
            int card = __builtin_ctzll(rest);
            if (Rank(card) == 13 ? emptyColumn : (Cards.bases[card] & (reached | laid)) != 0) {
                laid |= uint64_t(1) << card;
                grew = true;
            }
        }
        for (uint32_t cols = open; cols; cols &= cols - 1) {
            const int column = __builtin_ctz(cols);
            const Column& c = s.col[column];
            bool exposed = true;  // the card above, if any, is free
            bool allFree = true;
            for (int p = firstHeld[column]; p >= 0; --p) {
                const int card = c.cards[p];
                const uint64_t bit = uint64_t(1) << card;
                if (exposed && !(reached & bit)) {
                    reached |= bit;
                    grew = true;
                }
                if (!(free & bit)) {
                    // A covered face-down card waits, and so does everything under it.
                    if (!exposed && p < c.down) {
                        allFree = false;
                        break;
                    }
                    // The card under this one only comes to the top once this one
                    // is free, so it never counts as a base here.
                    bool toColumn = Rank(card) == 13 ? p > 0 && emptyColumn
                                                     : (Cards.bases[card] & (reached | laid)) != 0;
                    bool up = exposed && !(Cards.below[card] & inColumns & ~free);
                    if (toColumn || up) {
                        free |= bit;
                        if (p == 0) emptyColumn = true;
                        grew = true;
                    } else {
                        allFree = false;
                    }
                }
                exposed = free & bit;
                if (exposed && allFree) firstHeld[column] = static_cast<int8_t>(p - 1);
            }
            if (allFree) open &= static_cast<uint8_t>(~(1u << column));
        }
        if (!open) return false;
    }
    return true;
}

}  // namespace solver::search
