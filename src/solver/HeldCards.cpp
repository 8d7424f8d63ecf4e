#include "solver/HeldCards.h"

#include <algorithm>

namespace solver::search {

namespace {

// The places a pass from the start makes active, each `shift` places further on than
// its taps would end on a full list (cards taken out below move the rest back).
uint32_t EveryTurnEnd(int m, int turnSize, int shift) {
    uint32_t places = 0;
    for (int i = turnSize - 1 + shift; i < m; i += turnSize) places |= 1u << i;
    return places;
}

// Stock and waste places whose card can be made the active waste card by taps alone:
// the current pass goes on `turnSize` cards at a time from the cursor, and each new
// pass, if one is left, makes every third card active, as well as the last.
uint32_t ActiveByTaps(const State& s, int turnSize, bool recycleLeft) {
    const int m = s.talonSize;
    uint32_t places = m > 0 ? 1u << (m - 1) : 0;
    if (s.turned > 0) places |= 1u << (s.turned - 1);
    for (int i = s.turned + turnSize - 1; i < m; i += turnSize) places |= 1u << i;
    if (recycleLeft) places |= EveryTurnEnd(m, turnSize, 0);
    return places;
}

// Bases a card can never use, one mask per card, set for a pair of same-colour cards
// of one rank (twins) in one column when the upper twin X must leave first and its
// only way out before the lower twin Y has left is its base P that does not lie under
// Y: its other base and a lower card of its suit lie under Y, and no face-up card under
// X could carry it away. X then covers P until Y has gone, so Y cannot use P. Returns
// false when no column holds such a pair.
bool PinnedBases(const State& s, uint64_t inColumns, uint64_t banned[CardCount]) {
    constexpr uint64_t LowerTwins = (uint64_t(0x1FFF) << 0) | (uint64_t(0x1FFF) << 26);  // Diamonds, Clubs
    bool any = false;
    for (const Column& c : s.col) {
        if (c.size < 4) continue;  // X, Y, P's rival base and a lower card of X's suit
        uint64_t cards = 0;
        for (int p = 0; p < c.size; ++p) cards |= uint64_t(1) << c.cards[p];
        if (!(cards & (cards >> 13) & LowerTwins)) continue;
        int place[CardCount];
        for (int p = 0; p < c.size; ++p) place[c.cards[p]] = p;
        for (int py = 0; py < c.size; ++py) {
            const int y = c.cards[py];
            if (Rank(y) == 13) continue;
            const int x = CardOf(Suit(y) ^ 1, Rank(y));
            // X must also head its own pile: a face-up card under it could carry it
            // off elsewhere instead.
            if (!(cards >> x & 1) || place[x] < py || place[x] > c.down) continue;
            int rivalBase = -1;
            for (uint64_t b = Cards.bases[x] & cards; b; b &= b - 1)
                if (place[__builtin_ctzll(b)] < py) rivalBase = __builtin_ctzll(b);
            if (rivalBase < 0) continue;
            bool lowerUnder = false;
            for (uint64_t l = Cards.below[x] & cards & inColumns; l && !lowerUnder; l &= l - 1)
                lowerUnder = place[__builtin_ctzll(l)] < py;
            if (!lowerUnder) continue;
            if (!any) {
                for (int k = 0; k < CardCount; ++k) banned[k] = 0;
                any = true;
            }
            banned[y] |= Cards.bases[x] & ~(uint64_t(1) << rivalBase);
        }
    }
    return any;
}

// Per suit, the cards from the lowest of `cards` up.
uint64_t FromLowestInSuit(uint64_t cards) {
    uint64_t out = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // A suit's bits hold its Two to King, then its Ace.
        const uint64_t inSuit = cards >> (13 * suit) & 0x1FFF;
        if (!inSuit) continue;
        const uint64_t fromLowest = inSuit >> 12 ? 0x1FFF : 0xFFF & ~((uint64_t(1) << __builtin_ctzll(inSuit)) - 1);
        out |= fromLowest << (13 * suit);
    }
    return out;
}

// The cards that cannot go up while the cards of `under` stay where they are. Grown to
// a fixed point from those: a card above a lower card of its suit that cannot go up;
// and a card covered for good by one that cannot go up, is no King, and has no base
// left but the card it lies on, as the others are covered for good too (the cards of
// `under` are).
uint64_t StuckWhileStaying(const State& s, uint64_t under) {
    uint64_t stuck = under, covered = under;
    for (bool grew = true; grew;) {
        grew = false;
        stuck = FromLowestInSuit(stuck);
        for (const Column& c : s.col)
            for (int p = 0; p + 1 < c.size; ++p) {
                const int lying = c.cards[p], on = c.cards[p + 1];
                const uint64_t bit = uint64_t(1) << lying;
                if ((covered & bit) || !(stuck >> on & 1) || Rank(on) == 13) continue;
                if (!(Cards.bases[on] & ~covered & ~bit)) {
                    covered |= bit;
                    stuck |= bit;
                    grew = true;
                }
            }
    }
    return stuck;
}

// Whether the cards that must lie on bases at one moment find them: `mustMove`, none
// of them under Y (`under`), each on a base of the other colour one rank up, none of
// which is under Y either; a base that is not one of `inPlace` lies on a base of its
// own in turn. With two cards of each colour and rank that can fail.
bool BasesFound(uint64_t mustMove, uint64_t under, uint64_t inPlace) {
    int onBases[2] = {0, 0};  // per colour (0 red, 1 black): bases the rank below wants
    for (int rank = 1; rank <= 13; ++rank) {
        int next[2] = {0, 0};
        for (int colour = 0; colour < 2; ++colour) {
            const int a = CardOf(2 * colour, rank), b = CardOf(2 * colour + 1, rank);
            auto count = [&](uint64_t cards) { return static_cast<int>((cards >> a & 1) + (cards >> b & 1)); };
            const int moving = count(mustMove);
            const int onTable = std::max(moving, onBases[colour]);
            if (onTable == 0) continue;
            if (onTable > count(~under)) return false;
            if (rank == 13) continue;  // Kings need empty columns instead, which may come
            const int staying = count(inPlace & ~mustMove);
            next[1 - colour] = moving + std::max(0, onTable - moving - staying);
        }
        onBases[0] = next[0];
        onBases[1] = next[1];
    }
    return true;
}

// Whether some face-down card Y can never leave for want of bases. The cards under it
// lie face down too, so they stay where they are until Y has left, and before Y can
// leave, it must lie on top. So when Y leaves, every card that lay above it and cannot
// go up while those under it stay lies on a base, and so does Y if it cannot go up
// either. (A face-up card could leave with its run on it, and carry the cards under
// it along in a longer run.) The typical case: two red Tens that need both black
// Jacks, which need both red Queens, one of which lies under Y. Asked of every
// face-down card with the cards that have a lower card of their suit under Y, and of
// the top face-down card with the fuller answer of StuckWhileStaying.
bool DisplacedCardsLackBases(const State& s, uint64_t inColumns) {
    for (const Column& c : s.col) {
        if (c.down < 2) continue;  // Y and a card under it face down
        uint64_t column = 0;
        for (int p = 0; p < c.size; ++p) column |= uint64_t(1) << c.cards[p];
        const uint64_t inPlace = inColumns & ~column;  // column cards that need not move
        uint64_t under = uint64_t(1) << c.cards[0];    // the cards under Y
        for (int py = 1; py < c.down; under |= uint64_t(1) << c.cards[py++]) {
            const uint64_t leaving = column & ~under;  // Y and the cards above it
            uint64_t stuck = leaving & FromLowestInSuit(under);
            if (py == c.down - 1 && stuck && stuck != leaving) stuck = StuckWhileStaying(s, under) & leaving;
            const bool several = stuck & (stuck - 1);
            if (several && !BasesFound(stuck, under, inPlace)) return true;
        }
    }
    return false;
}

// The next card up in its suit of each card.
uint64_t NextInSuit(uint64_t cards) { return (cards & EachSuit(0x7FF)) << 1 | (cards >> 12 & EachSuit(1)); }

// Whether some column card is never freed, answered optimistically as a least fixed
// point over sets of cards and places, each only ever growing:
//   free     column cards that can at some time leave the card under them (or, at the
//            bottom, their column): a face-up card takes the cards above it along;
//   reached  column cards that can at some time lie on top of their pile, which is
//            when the card on them has left;
//   laid     stock, waste and foundation cards that can at some time be laid on a column;
//   active   stock and waste places whose card can at some time be played: one card
//            turned with a pass still to come, all of them; else those taps alone make
//            active and the one under a card that can leave; and, while a pass is to
//            come, those its triples make active once cards below have left, each
//            card taken out moving the places above it one step back. (Taking out the
//            active card leaves the triples of the rest of its own pass as they were,
//            as the cursor steps back with the cards. In the last pass the waste under
//            the active card opens only as the cards on it go.)
//   risen    cards that can at some time go up: every lower card of the suit first,
//            and a column card has to lie on top then, a stock card be active;
//   gone     stock and waste places whose card can leave: laid or risen.
// A card can leave for a foundation when it lies on top and every lower card of its
// suit has risen; for another column on a base (the other colour, one rank up) that is
// reached or laid; a King for an empty column, which exists once some pile's bottom
// card can leave. A face-down card has to lie on top first. Each rule only allows what
// play might allow, so a card the fixed point never frees is held by what lies under
// it, directly or through other held cards: the typical case is a card lying on both
// the cards it could go on and on a lower card of its own suit. Rising asks more than
// leaving: a lower card that can move away with a card on it that never leaves does
// not let the higher ones up.
//
// With one card turned and the passes counted, the stock places are followed in time
// instead: the cursor moves on one card at a time, through the pass under way and each
// pass to come, and at each moment only the waste's top card can be played, the
// highest place the cursor has turned that has not gone (a gone place may still hold
// its card, which is then the top instead, but that card's moves are known already).
// The cursor moves on only once nothing more can happen where it stands, and when it
// has passed the last pass's end, a stock card never gone loses the game as well. A
// card once taken from the stock stays in play: laid, it may go up later from its
// column; up, it may come down again onto a base.
//
// The rules only ever add, so the order they are applied in does not change the
// answer. Column cards are looked at again only when something they wait for has
// grown: the card on them left, a base came within reach, the card under them in
// their suit rose, or a column emptied for a King. Stock and waste cards are few and
// looked at in rounds.
bool SomeCardNeverFreed(const State& s, int turnSize, int passesToCome, uint64_t offTable, uint64_t inColumns) {
    const bool recycleLeft = passesToCome != 0;
    const uint64_t upCards = offTable & ~s.talonMask;
    const int m = s.talonSize;
    uint8_t under[CardCount];  // per column card above another: that card
    uint64_t faceDown = 0, bottoms = 0, reached = 0;
    bool emptyColumn = false;
    for (const Column& c : s.col) {
        if (c.size == 0) {
            emptyColumn = true;
            continue;
        }
        bottoms |= uint64_t(1) << c.cards[0];
        reached |= uint64_t(1) << c.Top();
        for (int p = 0; p < c.down; ++p) faceDown |= uint64_t(1) << c.cards[p];
        for (int p = 1; p < c.size; ++p) under[c.cards[p]] = c.cards[p - 1];
    }
    uint64_t banned[CardCount];
    const bool pins = PinnedBases(s, inColumns, banned);
    // With one card turned and no pass limit every stock card is in reach.
    const bool timed = turnSize == 1 && passesToCome != AnyPasses;
    const bool allInReach = turnSize == 1 && recycleLeft && !timed;
    const uint32_t allPlaces = (1u << m) - 1;
    uint64_t free = 0, laid = 0;
    uint32_t active = allInReach ? allPlaces : ActiveByTaps(s, turnSize, recycleLeft);
    uint32_t gone = 0, settled = 0;  // by place; settled: laid and risen, nothing left to learn
    auto canLay = [&](int card) {
        return Rank(card) == 13 ? emptyColumn : (Cards.bases[card] & (reached | laid)) != 0;
    };
    uint64_t risen = upCards;
    auto canRise = [&](int card) { return !(Cards.below[card] & ~risen); };

    uint64_t work = inColumns;  // column cards to look at again
    // Applies the rules to one column card, and queues the cards its news may move.
    auto visit = [&](int card) {
        const uint64_t bit = uint64_t(1) << card;
        const bool onTop = reached & bit;
        if (!onTop && (faceDown & bit)) return;  // a face-down card waits to lie on top
        if (onTop && !(risen & bit) && canRise(card)) {
            risen |= bit;
            work |= NextInSuit(bit) & inColumns & ~risen;
        }
        if (free & bit) return;
        bool leaves = risen & bit;
        if (!leaves && (Kings & bit)) {
            leaves = emptyColumn && !(bottoms & bit);
        } else if (!leaves) {
            // The card under this one only comes to the top once this one is free,
            // so it never counts as a base here.
            uint64_t bases = Cards.bases[card] & (reached | laid);
            if (pins) bases &= ~banned[card];
            leaves = bases != 0;
        }
        if (!leaves) return;
        free |= bit;
        if (bottoms & bit) {
            if (!emptyColumn) work |= Kings & inColumns & ~free;
            emptyColumn = true;
            return;
        }
        const uint64_t below = uint64_t(1) << under[card];
        if (!(reached & below)) {
            reached |= below;
            work |= (below | (CardsFittingOn(below) & ~free)) & inColumns & ~risen;
        }
    };

    // The places that have gone stay in play (see above); then the waste's top card,
    // and the next one under it while they go; then, once nothing has grown, the next
    // card turned, into the next pass at the end of one. False when the last pass has
    // ended and nothing grew.
    int cursor = s.turned - 1;  // the place turned last
    auto followPasses = [&]() {
        bool grew = false;
        for (uint32_t places = gone & ~settled; places; places &= places - 1) {
            const int i = __builtin_ctz(places);
            const int card = s.talon[i];
            const uint64_t bit = uint64_t(1) << card;
            if (!(laid & bit) && canLay(card)) {
                laid |= bit;
                grew = true;
            }
            if (!(risen & bit) && canRise(card)) {
                risen |= bit;
                grew = true;
            }
            if ((laid & bit) && (risen & bit)) settled |= 1u << i;
        }
        for (int top = cursor; top >= 0; --top) {
            if (gone >> top & 1) continue;
            const int card = s.talon[top];
            const uint64_t bit = uint64_t(1) << card;
            if (canLay(card)) laid |= bit;
            if (canRise(card)) risen |= bit;
            if (!((laid | risen) & bit)) break;
            gone |= 1u << top;
            grew = true;
        }
        if (grew || m == 0) return grew;
        if (cursor + 1 < m) {
            ++cursor;
        } else if (passesToCome > 0) {
            --passesToCome;
            cursor = 0;
        } else {
            return false;
        }
        return true;
    };

    for (;;) {
        while (work) {
            const int card = __builtin_ctzll(work);
            work &= work - 1;
            visit(card);
        }
        if (!(inColumns & ~free) && (!timed || gone == allPlaces)) return false;

        const uint64_t laidBefore = laid, risenBefore = risen;
        bool grew = false;
        for (uint64_t rest = (allInReach ? offTable : upCards) & ~laid; rest; rest &= rest - 1) {
            int card = __builtin_ctzll(rest);
            if (canLay(card)) {
                laid |= uint64_t(1) << card;
                grew = true;
            }
        }
        if (timed) {
            grew |= followPasses();
        } else if (allInReach) {
            for (uint64_t rest = s.talonMask & ~risen; rest; rest &= rest - 1) {
                int card = __builtin_ctzll(rest);
                if (canRise(card)) {
                    risen |= uint64_t(1) << card;
                    grew = true;
                }
            }
        } else {
            if (gone) {
                uint32_t more = gone >> 1;
                if (recycleLeft) {
                    // The s-th card taken out below a place moves it s steps back in
                    // the triples of the passes to come.
                    uint32_t below = gone;
                    for (int shift = 1; shift < turnSize && below; ++shift, below &= below - 1)
                        more |= EveryTurnEnd(m, turnSize, shift) & ~((2u << __builtin_ctz(below)) - 1);
                }
                more &= ~active;
                if (more) {
                    active |= more;
                    grew = true;
                }
            }
            for (uint32_t places = active & ~settled; places; places &= places - 1) {
                const int i = __builtin_ctz(places);
                const int card = s.talon[i];
                const uint64_t bit = uint64_t(1) << card;
                if (!(laid & bit) && canLay(card)) {
                    laid |= bit;
                    grew = true;
                }
                if (!(risen & bit) && canRise(card)) {
                    risen |= bit;
                    grew = true;
                }
                if (!(gone >> i & 1) && ((laid | risen) & bit)) {
                    gone |= 1u << i;
                    grew = true;
                }
                if ((laid & bit) && (risen & bit)) settled |= 1u << i;
            }
        }
        if (!grew) return true;
        work = ((CardsFittingOn(laid & ~laidBefore) & ~free) | NextInSuit(risen & ~risenBefore)) & inColumns & ~risen;
    }
}

}  // namespace

bool HasHeldCard(const State& s, int turnSize, int passesToCome) {
    uint64_t offTable = s.talonMask;
    for (int suit = 0; suit < 4; ++suit) offTable |= Cards.upTo[suit][s.found[suit]];
    const uint64_t inColumns = AllCards & ~offTable;
    // The fixed point answers most tables; the base count, which seldom adds to it,
    // runs only on those it leaves open.
    return SomeCardNeverFreed(s, turnSize, passesToCome, offTable, inColumns) || DisplacedCardsLackBases(s, inColumns);
}

}  // namespace solver::search
