#include "solver/HeldCards.h"

#include <algorithm>
#include <array>

namespace solver::search {

namespace {

// Every n-th stock place from the first, for each turn size n (one or three cards).
constexpr auto EveryNthPlace = [] {
    std::array<uint32_t, 4> every{};
    for (int n = 1; n < 4; ++n)
        for (int i = 0; i < 32; i += n) every[n] |= 1u << i;
    return every;
}();

// Of the `m` places, every `turnSize`-th from `first` on.
uint32_t EveryTurnFrom(int m, int turnSize, int first) {
    return first < m ? EveryNthPlace[turnSize] << first & ((1u << m) - 1) : 0;
}

// The places a pass from the start makes active, each `shift` places further on than
// its taps would end on a full list (cards taken out below move the rest back).
uint32_t EveryTurnEnd(int m, int turnSize, int shift) { return EveryTurnFrom(m, turnSize, turnSize - 1 + shift); }

}  // namespace

uint32_t ActiveByTaps(const State& s, int turnSize, bool recycleLeft) {
    const int m = s.talonSize;
    uint32_t places = m > 0 ? 1u << (m - 1) : 0;
    if (s.turned > 0) places |= 1u << (s.turned - 1);
    places |= EveryTurnFrom(m, turnSize, s.turned + turnSize - 1);
    if (recycleLeft) places |= EveryTurnEnd(m, turnSize, 0);
    return places;
}

namespace {

// The columns read once for all the checks below.
struct Piles {
    uint8_t under[CardCount];       // per column card above another: that card
    uint64_t cards[ColumnCount] = {};  // per column, its cards
    uint64_t faceDown = 0, bottoms = 0, tops = 0;
    bool emptyColumn = false;

    explicit Piles(const State& s) {
        for (int i = 0; i < ColumnCount; ++i) {
            const Column& c = s.col[i];
            if (c.size == 0) {
                emptyColumn = true;
                continue;
            }
            bottoms |= uint64_t(1) << c.cards[0];
            tops |= uint64_t(1) << c.Top();
            uint64_t column = uint64_t(1) << c.cards[0];
            for (int p = 1; p < c.size; ++p) {
                if (p == c.down) faceDown |= column;  // the cards below the first face-up one
                column |= uint64_t(1) << c.cards[p];
                under[c.cards[p]] = c.cards[p - 1];
            }
            if (c.down >= c.size) faceDown |= column;  // none turned up yet
            cards[i] = column;
        }
    }
};

// Bases a card can never use, one mask per card, set for a pair of same-colour cards
// of one rank (twins) in one column when the upper twin X must leave first and its
// only way out before the lower twin Y has left is its base P that does not lie under
// Y: its other base and a lower card of its suit lie under Y, and no face-up card under
// X could carry it away. X then covers P until Y has gone, so Y cannot use P. Returns
// the cards with bases banned, each Y; `banned` holds masks for those only.
uint64_t PinnedBases(const State& s, const Piles& piles, uint64_t inColumns, uint64_t banned[CardCount]) {
    constexpr uint64_t LowerTwins = (uint64_t(0x1FFF) << 0) | (uint64_t(0x1FFF) << 26);  // Diamonds, Clubs
    uint64_t pinned = 0;
    for (int i = 0; i < ColumnCount; ++i) {
        const Column& c = s.col[i];
        if (c.size < 4) continue;  // X, Y, P's rival base and a lower card of X's suit
        const uint64_t cards = piles.cards[i];
        // Both twins lie at or under the first face-up card: X heads its pile, Y under it.
        const uint64_t head = (cards & piles.faceDown) | (c.down < c.size ? uint64_t(1) << c.cards[c.down] : 0);
        if (!(head & (head >> 13) & LowerTwins)) continue;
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
            if (!(pinned >> y & 1)) banned[y] = 0;
            pinned |= uint64_t(1) << y;
            banned[y] |= Cards.bases[x] & ~(uint64_t(1) << rivalBase);
        }
    }
    return pinned;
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

// The cards of a card's suit from it up.
uint64_t UpFrom(int card) { return uint64_t(0x1FFF) << (13 * Suit(card)) & ~Cards.below[card]; }

// The cards that cannot go up while the cards of `under` stay where they are. Grown to
// a fixed point from those: a card above a lower card of its suit that cannot go up;
// and a card covered for good by one that cannot go up, is no King, and has no base
// left but the card it lies on, as the others are covered for good too (the cards of
// `under` are).
uint64_t StuckWhileStaying(const Piles& piles, uint64_t inColumns, uint64_t under) {
    const uint64_t onAnother = inColumns & ~piles.bottoms & ~Kings;  // cards that lie on one
    uint64_t stuck = under, covered = under;
    for (bool grew = true; grew;) {
        grew = false;
        stuck = FromLowestInSuit(stuck);
        for (uint64_t on = stuck & onAnother; on; on &= on - 1) {
            const int card = __builtin_ctzll(on);
            const uint64_t bit = uint64_t(1) << piles.under[card];
            if (!(covered & bit) && !(Cards.bases[card] & ~covered & ~bit)) {
                covered |= bit;
                stuck |= bit;
                grew = true;
            }
        }
    }
    return stuck;
}

// Per colour of a set of cards, the ranks of which it holds at least one card of that
// colour, and those of which it holds both; a bit per rank, the Ace's the lowest.
struct RankCounts {
    uint32_t one[2], both[2];  // by colour: 0 red, 1 black

    explicit RankCounts(uint64_t cards) {
        // A suit's bits hold its Two to King, then its Ace: the Ace comes round to the front.
        auto byRank = [](uint64_t field) { return static_cast<uint32_t>((field << 1 | field >> 12) & 0x1FFF); };
        for (int colour = 0; colour < 2; ++colour) {
            const uint64_t first = cards >> (26 * colour) & 0x1FFF, second = cards >> (26 * colour + 13) & 0x1FFF;
            one[colour] = byRank(first | second);
            both[colour] = byRank(first & second);
        }
    }
    int At(int colour, int rankBit) const {
        return static_cast<int>((one[colour] >> rankBit & 1) + (both[colour] >> rankBit & 1));
    }
};

// Whether the cards that must lie on bases at one moment find them: `mustMove`, none
// of them under Y (`under`), each on a base of the other colour one rank up, none of
// which is under Y either; a base that is not one of `inPlace` lies on a base of its
// own in turn. With two cards of each colour and rank that can fail. The ranks are
// walked up from the lowest card that must move, and past those where no base is
// wanted to the next such card.
bool BasesFound(uint64_t mustMove, uint64_t under, uint64_t inPlace) {
    const RankCounts moving(mustMove), taken(under);
    const uint32_t anyMoving = moving.one[0] | moving.one[1];
    // Bases run short only where a card under Y takes one of them away, and not at the
    // lowest rank that must move: its cards are not under Y, and there are two a rank.
    if (!anyMoving || !((taken.one[0] | taken.one[1]) >> __builtin_ctz(anyMoving) >> 1)) return true;
    const RankCounts staying(inPlace & ~mustMove);
    int onBases[2] = {0, 0};  // per colour: bases the rank below wants
    for (int i = 0; i < 13; ++i) {  // the rank's bit, one less than the rank
        if (!(onBases[0] | onBases[1])) {
            const uint32_t ahead = anyMoving >> i;
            if (!ahead) return true;
            i += __builtin_ctz(ahead);
        }
        int next[2] = {0, 0};
        for (int colour = 0; colour < 2; ++colour) {
            const int count = moving.At(colour, i);
            const int onTable = std::max(count, onBases[colour]);
            if (onTable == 0) continue;
            if (onTable > 2 - taken.At(colour, i)) return false;
            if (i == 12) continue;  // Kings need empty columns instead, which may come
            next[1 - colour] = count + std::max(0, onTable - count - staying.At(colour, i));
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
bool DisplacedCardsLackBases(const State& s, const Piles& piles, uint64_t inColumns) {
    for (int i = 0; i < ColumnCount; ++i) {
        const Column& c = s.col[i];
        if (c.down < 2) continue;  // Y and a card under it face down
        const uint64_t column = piles.cards[i];
        const uint64_t inPlace = inColumns & ~column;  // column cards that need not move
        uint64_t under = 0, upFromUnder = 0;  // the cards under Y, and per suit those from its lowest up
        for (int py = 1; py < c.down; ++py) {
            const int below = c.cards[py - 1];
            under |= uint64_t(1) << below;
            upFromUnder |= UpFrom(below);
            const uint64_t leaving = column & ~under;  // Y and the cards above it
            uint64_t stuck = leaving & upFromUnder;
            if (py == c.down - 1 && stuck && stuck != leaving) stuck = StuckWhileStaying(piles, inColumns, under) & leaving;
            const bool several = stuck & (stuck - 1);
            if (several && !BasesFound(stuck, under, inPlace)) return true;
        }
    }
    return false;
}

// The same for the waste once no pass is left to turn it over: it opens only from its
// top, like a column of face-down cards, so before a waste card Y can be played every
// card above it has left, laid or gone up, while the cards under it stay in the waste.
// Those above Y that have a lower card of their suit under it, and Y if it has one,
// lie on bases then; the column cards may stay in place for them. (The stock cards not
// yet turned need not have come out by then.)
bool WasteCardsLackBases(const State& s, uint64_t inColumns) {
    uint64_t under = 0, upFromUnder = 0, leaving = 0;
    for (int i = 0; i < s.turned; ++i) leaving |= uint64_t(1) << s.talon[i];
    for (int py = 0; py + 1 < s.turned; ++py) {
        const uint64_t y = uint64_t(1) << s.talon[py];
        const uint64_t stuck = leaving & upFromUnder;
        if ((stuck & (stuck - 1)) && !BasesFound(stuck, under, inColumns)) return true;
        under |= y;
        upFromUnder |= UpFrom(s.talon[py]);
        leaving &= ~y;
    }
    return false;
}

// Per suit, the cards of `cards` that run up from the Ace without a gap: those that can
// go up one after the other once all of them may.
uint64_t RunFromAce(uint64_t cards) {
    const uint64_t aces = cards & EachSuit(uint64_t(1) << 12), twoUp = cards & EachSuit(0xFFF);
    // Adding one carries through each suit's Two and the cards in a row above it, at
    // most into the Ace's bit of the same suit, which `twoUp` leaves clear.
    const uint64_t run = twoUp & ~(twoUp + EachSuit(1));
    return (aces | run) & ((aces >> 12) * 0x1FFF);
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
// answer. They are applied to all cards at once, as sets: the column cards' until
// nothing more leaves, then the stock and waste cards', in rounds, until neither adds.
bool SomeCardNeverFreed(const State& s, const Piles& piles, int turnSize, int passesToCome, uint64_t offTable,
                        uint64_t inColumns) {
    const bool recycleLeft = passesToCome != 0;
    const uint64_t upCards = offTable & ~s.talonMask;
    const int m = s.talonSize;
    const uint8_t* under = piles.under;
    const uint64_t faceDown = piles.faceDown, bottoms = piles.bottoms;
    uint64_t reached = piles.tops;
    bool emptyColumn = piles.emptyColumn;
    uint64_t banned[CardCount];
    const uint64_t pinned = PinnedBases(s, piles, inColumns, banned);
    // With one card turned and no pass limit every stock card is in reach.
    const bool timed = turnSize == 1 && passesToCome != AnyPasses;
    const bool allInReach = turnSize == 1 && recycleLeft && !timed;
    const uint32_t allPlaces = (1u << m) - 1;
    uint64_t free = 0, laid = 0;
    uint64_t risen = upCards;
    // The cards that may be laid on a card reached or laid, grown with those two.
    uint64_t fitting = CardsFittingOn(reached);
    // Of `cards`, those with a base within reach: a card reached or laid, or for a King
    // an empty column. The cards that may be laid on a card are those it is a base of.
    auto layable = [&](uint64_t cards) { return (cards & ~Kings & fitting) | (emptyColumn ? cards & Kings : 0); };
    auto lay = [&](uint64_t cards) {
        laid |= cards;
        fitting |= CardsFittingOn(cards);
    };
    // Risen cards run up from the Ace in each suit, so the cards that may rise next
    // are the card above each suit's highest risen card, or its Ace.
    auto nextToRise = [&] { return (NextInSuit(risen) | EachSuit(uint64_t(1) << 12)) & ~risen; };
    // Places by their cards: what can happen to a card is known by card, and the places
    // it opens follow from its place.
    uint32_t active = allInReach ? allPlaces : ActiveByTaps(s, turnSize, recycleLeft);
    uint32_t gone = 0;
    uint64_t activeCards = 0, goneCards = 0;
    uint8_t placeOf[CardCount];
    if (!allInReach && !timed) {
        for (int i = 0; i < m; ++i) placeOf[s.talon[i]] = static_cast<uint8_t>(i);
        for (uint32_t places = active; places; places &= places - 1) activeCards |= uint64_t(1) << s.talon[__builtin_ctz(places)];
    }

    // Timed: the cards gone from the stock stay in play (see above); then the waste's
    // top card, and the next one under it while they go; then, once nothing has
    // grown, the next card turned, into the next pass at the end of one. False when
    // the last pass has ended and nothing grew.
    int cursor = s.turned - 1;  // the place turned last
    // The cursor moves on until something grows: till then the columns have nothing
    // new to go on, so their rules need not be asked again.
    auto followPasses = [&]() {
        const uint64_t laidBefore = laid, risenBefore = risen;
        for (uint64_t more; (more = layable((upCards | goneCards) & ~laid));) lay(more);
        risen = RunFromAce(risen | goneCards);
        for (;;) {
            for (uint32_t turned = ~gone & ((1u << (cursor + 1)) - 1); turned;) {
                const int top = 31 - __builtin_clz(turned);
                const int card = s.talon[top];
                const uint64_t bit = uint64_t(1) << card;
                const bool lays = (bit & Kings) ? emptyColumn : (fitting & bit) != 0;
                if (lays) {
                    laid |= bit;
                    fitting |= Cards.fitsOn[card];
                }
                const bool rises = !(Cards.below[card] & ~risen);
                if (rises) risen |= bit;
                if (!lays && !rises) break;
                gone |= 1u << top;
                goneCards |= bit;
                turned &= ~(1u << top);
            }
            if (laid != laidBefore || risen != risenBefore) return true;
            if (m == 0) return false;
            if (cursor + 1 < m) {
                ++cursor;
            } else if (passesToCome > 0) {
                --passesToCome;
                cursor = 0;
            } else {
                return false;
            }
        }
    };
    // Done once every column card can leave and, timed, every stock card too.
    auto allLeave = [&] { return !(inColumns & ~free) && (!timed || gone == allPlaces); };

    for (;;) {
        // The column rules, for all cards at once, until nothing more leaves.
        for (;;) {
            risen = RunFromAce(risen | reached);
            // A face-down card waits to lie on top.
            const uint64_t open = inColumns & ~free & ~(faceDown & ~reached);
            // The card under one only comes to the top once that one is free, so it
            // never counts as its base here.
            const uint64_t within = reached | laid;
            uint64_t leaving = open & (risen | (fitting & ~Kings & ~pinned) |
                                       (emptyColumn ? Kings & ~bottoms : 0));
            for (uint64_t p = open & pinned & ~leaving; p; p &= p - 1) {
                const int card = __builtin_ctzll(p);
                if (Cards.bases[card] & within & ~banned[card]) leaving |= uint64_t(1) << card;
            }
            if (!leaving) break;
            // Each card leaving brings the one under it to the top, which often can
            // leave by what was known when this round began, and then the one under
            // that: such a column is followed down at once instead of a card a round.
            const uint64_t risesNext = nextToRise();
            const uint64_t leavesWhenOpen = risesNext | (fitting & ~Kings & ~pinned) |
                                            (emptyColumn ? Kings & ~bottoms : 0);
            free |= leaving;
            for (; leaving; leaving &= leaving - 1) {
                for (int card = __builtin_ctzll(leaving);;) {
                    if (bottoms >> card & 1) {
                        emptyColumn = true;
                        break;
                    }
                    const uint64_t bit = uint64_t(1) << under[card];
                    reached |= bit;
                    fitting |= Cards.fitsOn[under[card]];
                    if ((free & bit) || !(leavesWhenOpen & bit)) break;
                    risen |= risesNext & bit;
                    free |= bit;
                    card = under[card];
                }
            }
            if (allLeave()) return false;
        }
        if (allLeave()) return false;

        if (timed) {
            if (!followPasses()) return true;
            continue;
        }
        const uint64_t laidBefore = laid, risenBefore = risen;
        if (allInReach) {
            for (uint64_t more; (more = layable(offTable & ~laid));) lay(more);
            risen = RunFromAce(risen | s.talonMask);
        } else {
            for (bool grew = true; grew;) {
                grew = false;
                uint64_t more;
                while ((more = layable((upCards | activeCards) & ~laid))) lay(more);
                risen = RunFromAce(risen | activeCards);
                for (uint64_t left = activeCards & (laid | risen) & ~goneCards; left; left &= left - 1)
                    gone |= 1u << placeOf[__builtin_ctzll(left)];
                goneCards = activeCards & (laid | risen);
                uint32_t opened = gone >> 1;
                if (recycleLeft) {
                    // The s-th card taken out below a place moves it s steps back in
                    // the triples of the passes to come.
                    uint32_t below = gone;
                    for (int shift = 1; shift < turnSize && below; ++shift, below &= below - 1)
                        opened |= EveryTurnEnd(m, turnSize, shift) & ~((2u << __builtin_ctz(below)) - 1);
                }
                opened &= ~active;
                active |= opened;
                for (; opened; opened &= opened - 1) {
                    activeCards |= uint64_t(1) << s.talon[__builtin_ctz(opened)];
                    grew = true;
                }
            }
        }
        if (laid == laidBefore && risen == risenBefore) return true;
    }
}

}  // namespace

bool HasHeldCard(const State& s, int turnSize, int passesToCome) {
    uint64_t offTable = s.talonMask;
    for (int suit = 0; suit < 4; ++suit) offTable |= Cards.upTo[suit][s.found[suit]];
    const uint64_t inColumns = AllCards & ~offTable;
    // The fixed point answers most tables; the base counts, which seldom add to it,
    // run only on those it leaves open.
    const Piles piles(s);
    return SomeCardNeverFreed(s, piles, turnSize, passesToCome, offTable, inColumns) ||
           DisplacedCardsLackBases(s, piles, inColumns) || (passesToCome == 0 && WasteCardsLackBases(s, inColumns));
}

}  // namespace solver::search
