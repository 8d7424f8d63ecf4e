#include "solver/Solver.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "solver/GameModel.h"
#include "solver/HashSet.h"
#include "solver/HeldCards.h"
#include "solver/ModelState.h"
#include "solver/SearchState.h"
#include "solver/StateKey.h"

namespace solver {

using namespace search;

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable: return "winnable";
        case Verdict::NotWinnable: return "not winnable";
        case Verdict::Undecided: return "undecided";
    }
    return "undecided";
}

namespace {

constexpr int MaxMoves = 224;

enum class Kind : uint8_t { ColumnToFoundation, ColumnToColumn, TalonToFoundation, TalonToColumn, FoundationToColumn };

struct Move {
    Kind kind;
    uint8_t from;   // column, talon position or suit
    uint8_t to;     // column; unused for foundation targets
    uint8_t count;  // cards moved
    uint8_t taps;   // stock taps before a talon card is played
    uint8_t turnedAfterTaps;
    uint8_t flipsAfterTaps;
    int16_t score;  // higher is tried first
};

// A real step of the game, kept small while searching and named only at the end.
struct Step {
    uint8_t tap;    // 1 for a stock tap
    uint8_t from;   // slot codes of GameModel
    uint8_t to;
    uint8_t count;  // cards moved, or cards a tap turns (0 for a recycle)
    uint8_t card;
};

// The state a move leads to, with its key.
struct Child {
    State state;
    uint64_t hash = 0;
    Follow follow = Follow::Any;
    uint8_t followColumn = 0;
    uint16_t move = 0;  // which of the parent's moves
    bool made = false;
};

// A state on the search's current line, with its moves; a state waiting for the
// follow-up of a preparing move (see Follow) names the column concerned. The child of
// its next move is made one move ahead, so that the table's slot for it is on its way
// from memory while the child before is looked up and searched.
struct Frame {
    State state;
    uint64_t hash;
    Follow follow;
    uint8_t followColumn;
    uint16_t moveCount;
    uint16_t next;
    Move moves[MaxMoves];
    Child ahead;
};

}  // namespace

struct Solver::Impl {
    GameRules rules;
    int step = 1;
    // One card turned and no pass limit: every stock card is in reach whenever it is
    // wanted, which several prunings rest on.
    bool allInReach = false;
    bool tapsReach = false;  // with three cards turned and no pass limit, see ReachedByTapsFromSeen
    bool sweepStock = false;  // safe cards go up from anywhere in the stock (see AutoPlay)
    HashSet seen;
    std::vector<Frame> frames;
    std::vector<Step> path;
    uint64_t states = 0;
    SolveLimits limits;
    std::chrono::steady_clock::time_point start;

    // The game with one card turned and no pass limit, for stricter rules: it can reach
    // every stock card whenever it likes (with three cards turned, but for the order of
    // the bottom of the stock, see BottomOfStockLocks), so every line of play of the
    // stricter game is one of its lines too, and a deal it loses is lost here as well.
    // Its search is far smaller, and it proves many hard deals lost that the stricter
    // search would have to exhaust.
    std::unique_ptr<Impl> looser;
    // When the looser game is won, the line it won by is a good first guess here: per
    // card, the cards it was laid on in that line, whose moves are then tried earlier.
    uint64_t guide[CardCount] = {};
    bool guided = false;
    size_t winningMoves = 0;  // frames on the winning line, each with the move it took
    static constexpr int GuideBonus = 60;
    static constexpr int LineBonus = 1000;  // more than any move's score apart

    // The same game searched with the waste rules of the looser game: a waste card is
    // laid out only where something can go on it, and put up only when the next card
    // of its suit is in play. Under stricter rules that can miss a win, as taking a
    // card out of the waste changes which others are in reach, so it proves nothing
    // lost; but its search is much smaller, and it wins many deals that the full
    // search takes long to find.
    std::unique_ptr<Impl> streamlined;

    // The same game searched with the looser game's winning line put before everything
    // else (see GuidedTry); with one card turned only.
    std::unique_ptr<Impl> guidedTry;

    // The same game searched with keys that take no notice of the stock's cursor or
    // the passes used (see AnyCursorWin); with one card turned within three passes.
    std::unique_ptr<Impl> anyCursor;

    // Stock cards that may not be played while another is in the stock (the looser
    // game's, see BottomOfStockLocks).
    struct StockLock {
        uint8_t card, key;
    };
    StockLock locks[2] = {};
    int lockCount = 0;

    enum class Role : uint8_t { Full, Streamlined, Guided, AnyCursor };
    Role role = Role::Full;

    explicit Impl(GameRules r, Role as = Role::Full)
        : rules(r), step(r.TurnSize()), allInReach(step == 1 && !r.threePasses), tapsReach(step > 1 && !r.threePasses), role(as) {
        if (!allInReach && as == Role::Full) {
            looser = std::make_unique<Impl>(GameRules{GameType::OneOnOne, false});
            streamlined = std::make_unique<Impl>(rules, Role::Streamlined);
            if (step == 1) guidedTry = std::make_unique<Impl>(rules, Role::Guided);
            if (step == 1 && rules.threePasses) anyCursor = std::make_unique<Impl>(rules, Role::AnyCursor);
        }
    }

    // Runs a search of the same deal on a share of what is left of the budget, at most
    // `cap` states, counting its states as this search's own.
    Verdict SearchOnShare(Impl& other, const GameModel& position, double share, uint64_t cap = ~uint64_t(0)) {
        SolveLimits l = limits;
        l.maxStates = std::min(cap, static_cast<uint64_t>(static_cast<double>(limits.maxStates - states) * share));
        if (other.role == Role::Guided) l.firstRunStates = 0;
        if (limits.maxSeconds > 0) {
            double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            l.maxSeconds = std::max(1e-3, (limits.maxSeconds - elapsed) * share);
        }
        other.limits = l;
        other.start = std::chrono::steady_clock::now();
        Verdict verdict = other.Search(position);
        states += other.states;
        return verdict;
    }

    // With three cards turned, the first three cards of the stock come out in one order
    // only. In a list of stock and waste cards Z, X, W, ... (Z turned first), Z lies
    // first for as long as it is there, so it is played only with the cursor at 1 (one
    // card of the list turned). Taps leave the cursor at a multiple of three or at the
    // end of the list, which is 1 only when Z is the last card left; so the cursor comes
    // to 1 only by playing the card second in the list, which is X until X has gone: Z
    // is never played while X is still there. In the same way X, second in the list for
    // as long as Z is there (and Z cannot go first), is played only with the cursor at
    // 2, which only playing the card third in the list (W while it is there) or a list
    // of two leaves. So every line of play takes W before X and X before Z, whatever the
    // pass limit, unless the cursor makes Z or X the active card at the start. The
    // looser game, which may play any stock card at any time, is held to that order (see
    // Locked): it stays looser than this game, as every line here keeps the order, and it
    // no longer wins the deals whose win needs X or Z early. Returns the pairs set, each
    // a card and the key that must go first.
    static int BottomOfStockLocks(const GameModel& position, StockLock locks[2]) {
        const int m = position.StockListSize(), turned = position.TurnedCount();
        if (m < 2 || turned == 1 || turned == 2) return 0;
        locks[0] = {uint8_t(position.StockCard(0)), uint8_t(position.StockCard(1))};
        if (m < 3) return 1;
        locks[1] = {uint8_t(position.StockCard(1)), uint8_t(position.StockCard(2))};
        return 2;
    }

    // Plays the looser game on most of what is left of the budget. True when it proves
    // the deal lost; when it wins, its winning line becomes the guide. It wins most
    // deals within a few hundred states, so its share is seldom spent but on a deal
    // lost there, whose proof it is, and which the stricter search would take far
    // longer to exhaust.
    bool LooserGameLost(const GameModel& position) {
        looser->lockCount = step == 3 ? BottomOfStockLocks(position, looser->locks) : 0;
        Verdict verdict = SearchOnShare(*looser, position, LooserShare);
        looserStates = looser->states;
        if (verdict == Verdict::Winnable) {
            for (size_t d = 0; d < looser->winningMoves; ++d) {
                const Frame& f = looser->frames[d];
                const Move& m = f.moves[f.next - 1];
                int card, base;
                if (LaysOnCard(f.state, m, card, base)) guide[card] |= uint64_t(1) << base;
            }
            guided = true;
        }
        return verdict == Verdict::NotWinnable;
    }

    // Tries the streamlined search on a share of what is left of the budget. True when
    // it wins; its winning line is then this search's.
    bool StreamlinedWin(const GameModel& position) {
        if (SearchOnShare(*streamlined, position, StreamlinedShare) != Verdict::Winnable) return false;
        path = streamlined->path;
        return true;
    }
    // Tries the same game with the looser game's winning line first of all: a move that
    // lays a card where that line laid it goes before every other move, on a small
    // budget and in one run. With one card turned within three passes that line is
    // often the way still, once its stock cards are fetched in an order the passes
    // allow; the full search, whose guide is only one weight among others, finds such
    // a line late. With three cards turned the line seldom holds and the try only
    // costs. Exhausted, it proves a loss, as it is the full search in another order.
    Verdict GuidedTry(const GameModel& position) {
        std::copy(std::begin(guide), std::end(guide), std::begin(guidedTry->guide));
        guidedTry->guided = true;
        Verdict verdict = SearchOnShare(*guidedTry, position, GuidedShare, GuidedStates);
        guidedTryStates = guidedTry->states;
        if (verdict == Verdict::Winnable) path = guidedTry->path;
        return verdict;
    }
    // Tries the same game with keys that take no notice of the stock's cursor or the
    // passes used, on a small budget: a table met again with the stock elsewhere is
    // not searched again. That can miss a win (the table met first may have had the
    // worse cursor) and so proves nothing lost; but every move it plays is a move of
    // this game from the state as it is, cursor and passes included, so its winning
    // line is a win here. With one card turned within three passes the full search
    // keeps each table apart at every cursor and pass it meets it with, and late
    // wins there are mostly tables it searched again and again with the stock
    // elsewhere. True when it wins; its winning line is then this search's.
    bool AnyCursorWin(const GameModel& position) {
        if (SearchOnShare(*anyCursor, position, AnyCursorShare, AnyCursorStates) != Verdict::Winnable) return false;
        path = anyCursor->path;
        return true;
    }
    static constexpr double AnyCursorShare = 0.5;
    static constexpr uint64_t AnyCursorStates = 200'000;
    static constexpr double GuidedShare = 0.25;
    static constexpr uint64_t GuidedStates = 50'000;
    uint64_t guidedTryStates = 0;  // spent by the guided try, which the streamlined try's wait leaves out
    static constexpr double LooserShare = 0.9;
    static constexpr double StreamlinedShare = 0.5;
    bool looserLeft = false;       // the looser game is still to be tried
    bool streamlinedLeft = false;  // the streamlined try is still to come
    uint64_t looserStates = 0;     // spent by the looser game, which the try's wait leaves out
    // States before the looser game, within the first run (a fifth of it, 10,000 states
    // of 50,000); 0 for at the first restart. With three cards turned and no pass limit,
    // a deal lost with one card turned is proved lost there whatever the search does,
    // so the rest of the first run is spent for nothing on it; a deal won or lost later
    // in that run pays the looser game's states, mostly a few hundred; on the tuning
    // deals far more gain than pay. Within three passes the search proves many deals
    // lost within its first run that the looser game takes far longer on (seed 31415,
    // deal 1515: 17,000 states against 587,000), so it waits.
    uint64_t LooserAfter() const { return step == 3 && !rules.threePasses ? limits.firstRunStates / 5 : 0; }
    // States before the streamlined try. With one card turned, within three passes,
    // the search's own restarts win most of the deals that the try would miss, soon
    // after the first; spending half the budget on the try before them made those deals
    // late. So the try comes at the first restart from 250,000 states on.
    // With three cards turned it comes in the middle of a run, once the search has
    // spent this many states of its own (the looser game's left out): the first
    // shuffled run often wins within a few thousand states a deal that the try fails
    // on after hundreds of thousands (a try that fails proves nothing), so with
    // no pass limit the try waits for the first 2,000 states of that run. Within three
    // passes it wins fewer deals sooner than the runs do, and waits for 300,000. (Both
    // with the first run of 50,000 states, in proportion to it.)
    uint64_t StreamlinedAfter() const {
        const uint64_t first = limits.firstRunStates;
        return step == 1 ? 250'000 : rules.threePasses ? 6 * first : first + first / 25;
    }

    // ---- state helpers -------------------------------------------------------

    static bool FitsFoundation(const State& s, int card) { return s.found[Suit(card)] + 1 == Rank(card); }

    // The cards that would go on a foundation now, one bit each.
    static uint64_t UpMask(const State& s) {
        uint64_t mask = 0;
        for (int suit = 0; suit < 4; ++suit)
            if (s.found[suit] < 13) mask |= uint64_t(1) << CardOf(suit, s.found[suit] + 1);
        return mask;
    }

    // The cards that are safe to put up now (see SafeToFoundation), one bit each.
    static uint64_t SafeMask(const State& s) {
        uint64_t mask = 0;
        for (int suit = 0; suit < 4; ++suit) {
            int rank = s.found[suit] + 1;
            if (rank > 13) continue;
            int card = CardOf(suit, rank);
            if (SafeToFoundation(s, card)) mask |= uint64_t(1) << card;
        }
        return mask;
    }

    // A card that fits its foundation and that no tableau card could ever need as a base
    // (see SafeOnceBack).
    static bool SafeToFoundation(const State& s, int card) { return FitsFoundation(s, card) && SafeOnceBack(s, card); }

    // Whether no tableau card could ever need the card as a base: both foundations of
    // the other colour already hold the cards that would go on it, and the other suit
    // of its colour holds the cards those could need in turn. Asked of a foundation's
    // top card, it says the card would go straight back up once taken down.
    static bool SafeOnceBack(const State& s, int card) {
        int suit = Suit(card), rank = Rank(card);
        if (rank <= 2) return true;
        int twin = suit ^ 1;  // Diamonds/Hearts, Clubs/Spades
        int other0 = suit < 2 ? 2 : 0, other1 = other0 + 1;
        return s.found[other0] >= rank - 1 && s.found[other1] >= rank - 1 && s.found[twin] >= rank - 2;
    }

    uint8_t FoundationSlotFor(State& s, int suit) {
        if (s.slotOfSuit[suit] == NoSlot) {
            // An Ace takes the first empty foundation, as a player dropping it would.
            uint8_t used = 0;
            for (int k = 0; k < 4; ++k)
                if (s.slotOfSuit[k] != NoSlot) used |= static_cast<uint8_t>(1u << s.slotOfSuit[k]);
            uint8_t slot = 0;
            while (used & (1u << slot)) ++slot;
            s.slotOfSuit[suit] = slot;
        }
        return static_cast<uint8_t>(FoundationSlot(s.slotOfSuit[suit]));
    }

    static void TurnUp(Column& c) {
        if (c.size > 0 && c.down == c.size) --c.down;
    }

    void ColumnToFoundation(State& s, int column) {
        Column& c = s.col[column];
        s.changed |= static_cast<uint8_t>(1u << column);
        int card = c.Top();
        --c.size;
        TurnUp(c);
        Record({0, static_cast<uint8_t>(column), FoundationSlotFor(s, Suit(card)), 1, static_cast<uint8_t>(card)});
        ++s.found[Suit(card)];
        ++s.foundTotal;
    }

    // Removes the active waste card (position turned - 1) and returns it.
    static int TakeActive(State& s) {
        int position = s.turned - 1;
        int card = s.talon[position];
        std::memmove(s.talon + position, s.talon + position + 1, s.talonSize - position - 1);
        --s.talonSize;
        --s.turned;  // the cursor steps back, or stays "exhausted" on the shorter list
        s.talonMask &= ~(1ULL << card);
        return card;
    }

    // The steps are written down only while the winning line is played again (see
    // WinningPath): the search makes far more children than it ever keeps.
    bool recording = false;
    void Record(const Step& st) {
        if (recording) path.push_back(st);
    }

    void RecordTaps(const State& s, int taps) {
        if (!recording) return;
        int t = s.turned, m = s.talonSize;
        for (int k = 0; k < taps; ++k) {
            if (t == m) {
                t = 0;
                Record({1, DeckSlot, DeckSlot, 0, 0});
            } else {
                int n = std::min(step, m - t);
                t += n;
                Record({1, DeckSlot, DeckSlot, static_cast<uint8_t>(n), 0});
            }
        }
    }

    // Taps, one card at a time, until the card makes the active waste card.
    void MakeActive(State& s, int card) {
        int position = 0;
        while (s.talon[position] != card) ++position;
        int taps = 0, t = s.turned;
        for (; t != position + 1; ++taps) t = t == s.talonSize ? 0 : t + 1;
        RecordTaps(s, taps);
        s.turned = static_cast<uint8_t>(t);
    }

    // The stock cards the looser game may not play yet: those whose key card, which
    // has to go first, is still in the stock (see BottomOfStockLocks). Once its key has
    // gone a card stays free for good, and taking out any card but a key frees none, so
    // the rules that let a waste card wait until it is wanted stay sound for every card
    // but the keys while a card waits for them: a key may have to go early, only to free
    // that card. So the keys go up, or are laid out, whenever they can, and count as
    // cards that want a base (a waste or foundation card may be laid out for one, a
    // lower card of their suit put up) and not as cards that only prepare another.
    uint64_t Locked(const State& s) const {
        uint64_t out = 0;
        for (int i = 0; i < lockCount; ++i)
            if (s.talonMask >> locks[i].key & 1) out |= uint64_t(1) << locks[i].card;
        return out;
    }
    uint64_t Keys(const State& s) const {
        uint64_t out = 0;
        for (int i = 0; i < lockCount; ++i)
            if (s.talonMask >> locks[i].card & 1) out |= uint64_t(1) << locks[i].key;
        return out & s.talonMask;
    }

    // Plays every card that is safe to put up; repeats until nothing more goes.
    void AutoPlay(State& s) {
        bool moved = true;
        uint64_t safe = SafeMask(s);
        if (!safe) return;  // nothing may go up: no need to look at the columns
        while (moved) {
            moved = false;
            for (int c = 0; c < ColumnCount; ++c) {
                while (s.col[c].HasFaceUp() && (safe >> s.col[c].Top() & 1)) {
                    ColumnToFoundation(s, c);
                    safe = SafeMask(s);
                    moved = true;
                }
            }
            // Taking the active card away keeps every other waste card in reach in
            // the same order when one card is turned at a time. With three it shifts
            // the triples of the stock still to turn, so there it stays a choice,
            // unless the stock is used up: the active card is then the last of the
            // list, no card lies after it, and the one under it becomes the last,
            // which every pass ends on. With one card turned and no pass limit every
            // stock card is in reach and the cursor is no part of the state, so a safe
            // card goes up from wherever it lies, after the taps that make it active:
            // otherwise every table would be searched once with it up and once without.
            const uint64_t safeNow = lockCount ? safe & ~Locked(s) : safe;
            if (sweepStock && (s.talonMask & safeNow) && !(s.turned > 0 && (safeNow >> s.talon[s.turned - 1] & 1)))
                MakeActive(s, __builtin_ctzll(s.talonMask & safeNow));
            if ((step == 1 || s.turned == s.talonSize) && s.turned > 0 && (safeNow >> s.talon[s.turned - 1] & 1)) {
                int card = s.talon[s.turned - 1];
                uint8_t slot = FoundationSlotFor(s, Suit(card));
                TakeActive(s);
                Record({0, DeckSlot, slot, 1, static_cast<uint8_t>(card)});
                ++s.found[Suit(card)];
                ++s.foundTotal;
                safe = SafeMask(s);
                moved = true;
            }
        }
    }

    void Apply(State& s, const Move& m) {
        switch (m.kind) {
            case Kind::ColumnToFoundation:
                ColumnToFoundation(s, m.from);
                break;
            case Kind::ColumnToColumn: {
                Column& from = s.col[m.from];
                Column& to = s.col[m.to];
                s.changed |= static_cast<uint8_t>(1u << m.from | 1u << m.to);
                int start = from.size - m.count;
                Record({0, m.from, m.to, m.count, from.cards[start]});
                std::memcpy(to.cards + to.size, from.cards + start, m.count);
                to.size = static_cast<uint8_t>(to.size + m.count);
                from.size = static_cast<uint8_t>(start);
                TurnUp(from);
                break;
            }
            case Kind::TalonToFoundation:
            case Kind::TalonToColumn: {
                RecordTaps(s, m.taps);
                s.turned = m.turnedAfterTaps;
                s.flips = m.flipsAfterTaps;
                int card = TakeActive(s);
                if (m.kind == Kind::TalonToFoundation) {
                    Record({0, DeckSlot, FoundationSlotFor(s, Suit(card)), 1, static_cast<uint8_t>(card)});
                    ++s.found[Suit(card)];
                    ++s.foundTotal;
                } else {
                    Record({0, DeckSlot, m.to, 1, static_cast<uint8_t>(card)});
                    Column& to = s.col[m.to];
                    s.changed |= static_cast<uint8_t>(1u << m.to);
                    to.cards[to.size++] = static_cast<uint8_t>(card);
                }
                break;
            }
            case Kind::FoundationToColumn: {
                int suit = m.from;
                int card = CardOf(suit, s.found[suit]);
                Record({0, static_cast<uint8_t>(FoundationSlot(s.slotOfSuit[suit])), m.to, 1, static_cast<uint8_t>(card)});
                --s.found[suit];
                --s.foundTotal;
                Column& to = s.col[m.to];
                s.changed |= static_cast<uint8_t>(1u << m.to);
                to.cards[to.size++] = static_cast<uint8_t>(card);
                break;
            }
        }
    }

    uint64_t Hash(Frame& f) const { return KeyOf(f.state, f.follow, f.followColumn); }
    // The key of a state, in the try of AnyCursorWin read as if the stock stood at its
    // start.
    uint64_t KeyOf(State& st, Follow follow, int followColumn) const {
        if (role != Role::AnyCursor) return StateKey(st, follow, followColumn, rules);
        const uint8_t turned = st.turned, flips = st.flips;
        st.turned = st.flips = 0;
        const uint64_t key = StateKey(st, follow, followColumn, rules);
        st.turned = turned;
        st.flips = flips;
        return key;
    }

    // Whether a state seen before reaches this one by taps alone (see
    // AnyKeyReachingByTaps): this one then has nothing to add. Called for every state
    // that enters the table, which it then leaves again when the answer is yes.
    // Only a state off the cycle of taps reaches others, and its table, at a cursor on
    // the cycle, goes into a filter as it enters: when the filter has no such table, no
    // state in the table of states reaches this one, and the lookups, each a trip to
    // memory, are spared. The filter never misses a table it was given, so the answer is
    // the same; it is not told of states that leave, which only costs the lookups.
    // The keys are gathered first and their slots asked for all at once, so that the
    // trips overlap.
    KeyFilter tapCycleTables;
    bool ReachedByTapsFromSeen(Frame& f) {
        if (!tapsReach) return false;
        const bool offCycle = OffTapCycle(f.state, rules);
        const uint64_t cycleKey = offCycle ? TapCycleKey(f.state, f.follow, f.followColumn) : f.hash;
        if (!tapCycleTables.MayHold(cycleKey)) {
            if (offCycle) tapCycleTables.Add(cycleKey);
            return false;
        }
        if (AnyKeySeen(f)) return true;
        if (offCycle) tapCycleTables.Add(cycleKey);
        return false;
    }
    bool AnyKeySeen(Frame& f) const {
        uint64_t keys[StockSize];
        int count = 0;
        AnyKeyReachingByTaps(f.state, f.follow, f.followColumn, rules, [&](uint64_t key) {
            seen.Prefetch(key);
            keys[count++] = key;
            return false;
        });
        for (int i = 0; i < count; ++i)
            if (seen.Contains(keys[i])) return true;
        return false;
    }

    // ---- move generation -----------------------------------------------------

    static void Add(Frame& f, Move m) {
        assert(f.moveCount < MaxMoves && "move list overflow");
        if (f.moveCount < MaxMoves) f.moves[f.moveCount++] = m;
    }

    static uint64_t FoundationTops(const State& s) {
        uint64_t mask = 0;
        for (int suit = 0; suit < 4; ++suit)
            if (s.found[suit]) mask |= 1ULL << CardOf(suit, s.found[suit]);
        return mask;
    }

    // Could one of `movable` be laid on `card`?
    static bool Wanted(uint64_t movable, int card) {
        int rank = Rank(card);
        if (rank == 1) return false;
        int other0 = IsRed(card) ? 2 : 0;
        return (movable >> CardOf(other0, rank - 1) & 1) || (movable >> CardOf(other0 + 1, rank - 1) & 1);
    }

    // Waste and foundation cards worth laying out as a base: a card from a column
    // (one of `movable`) could then go on them, directly or through other such cards
    // laid out the same way; a foundation's top card also when a card could go on a
    // card under it that comes down next, unless it would only go straight back up.
    // Grown one rank at a time, all suits at once, until nothing more is added.
    static uint64_t UsefulBases(const State& s, uint64_t movable) {
        const uint64_t tops = FoundationTops(s);
        uint64_t useful = movable & ~tops;
        for (;;) {
            const uint64_t takers = BasesOf(useful);  // cards that could take one
            uint64_t grown = useful | (s.talonMask & takers);
            for (int suit = 0; suit < 4; ++suit) {
                int height = s.found[suit];
                if (height < 3) continue;
                uint64_t fromThree = Cards.upTo[suit][height] & ~Cards.upTo[suit][2];  // Three up to its top
                int top = CardOf(suit, height);
                if ((takers & fromThree) && !SafeOnceBack(s, top)) grown |= uint64_t(1) << top;
            }
            if (grown == useful) return useful;
            useful = grown;
        }
    }

    // With one card turned and no limit on passes, putting a waste card up can wait
    // until the card above it could follow from a column (directly or through more
    // waste cards), or is a key (see Keys), or until it is safe.
    static bool WorthPuttingUp(const State& s, int card, uint64_t keys) {
        if (SafeToFoundation(s, card)) return true;
        int suit = Suit(card);
        for (int rank = Rank(card) + 1; rank <= 13; ++rank) {
            int next = CardOf(suit, rank);
            if (keys >> next & 1) return true;
            if (s.talonMask >> next & 1) continue;
            for (const Column& c : s.col)
                for (int p = c.down; p < c.size; ++p)
                    if (c.cards[p] == next) return true;
            return false;
        }
        return false;
    }

    // The card a move lays on a column, or -1 for a move to a foundation.
    static int CardLaidOnColumn(const State& s, const Move& m) {
        switch (m.kind) {
            case Kind::ColumnToColumn: return s.col[m.from].cards[s.col[m.from].size - m.count];
            case Kind::TalonToColumn: return s.talon[m.from];
            case Kind::FoundationToColumn: return CardOf(m.from, s.found[m.from]);
            default: return -1;
        }
    }

    // The card a move lays on a column card, and that card; false for a move to a
    // foundation or to an empty column.
    static bool LaysOnCard(const State& s, const Move& m, int& card, int& base) {
        card = CardLaidOnColumn(s, m);
        if (card < 0 || s.col[m.to].size == 0) return false;
        base = s.col[m.to].Top();
        return true;
    }

    // The follow-up a move calls for, if any; `child` is the state after it.
    Follow FollowUpOf(const State& parent, const Move& move, const State& child, uint8_t& column) const {
        column = move.to;
        switch (move.kind) {
            case Kind::ColumnToColumn: {
                const Column& from = parent.col[move.from];
                column = move.from;
                if (from.size - move.count > from.down) {
                    // The uncovered card may already have gone up by itself.
                    const Column& c = child.col[move.from];
                    return c.HasFaceUp() && FitsFoundation(child, c.Top()) ? Follow::UpFromColumn : Follow::Any;
                }
                // Only a column that had nothing else to give: one emptied by a card
                // turned up and gone up by itself was worth more than the space.
                column = 0;  // any empty column will do, and the hash ignores which
                return from.down == 0 && child.col[move.from].size == 0 ? Follow::KingToEmpty : Follow::Any;
            }
            // Checked on the card itself: it may already have gone up by itself.
            case Kind::TalonToColumn: {
                const Column& to = child.col[move.to];
                const int card = CardLaidOnColumn(parent, move);
                const bool key = lockCount && (Keys(parent) >> card & 1);
                return allInReach && to.size && to.Top() == card && !key ? Follow::OntoLaidCard : Follow::Any;
            }
            case Kind::FoundationToColumn: {
                const Column& to = child.col[move.to];
                return allInReach && to.size && to.Top() == CardLaidOnColumn(parent, move) ? Follow::OntoFoundationCard : Follow::Any;
            }
            default: return Follow::Any;
        }
    }

    // What a state's moves are made from: what the follow-up it waits for allows, and
    // the card sets read off its table once for every kind of move.
    struct Survey {
        // The columns that may take a card; the one foundation whose top card may come
        // down anywhere, and the cards that top card could go on, on which waste cards
        // may be laid out for it first; and whether cards may go up (after a split run,
        // only the card it freed, from `upColumn`).
        uint8_t into = 0x7F;
        int digSuit = -1;
        uint64_t digBases = 0;
        bool anyUp = true;
        int upColumn = -1;
        int firstEmpty = -1;
        bool intoEmpty = false;  // an empty column that may take a King
        // Waste cards stay in reach for ever with one card turned and no pass limit,
        // so there a waste card moves only when it serves a purpose now.
        bool lazyWaste = false;
        uint64_t up = 0;        // cards that would go on a foundation now
        uint64_t faceUp = 0;    // face-up column cards
        uint64_t accepted = 0;  // cards that the top card of a column allowed to take one would take
        uint64_t anyTop = 0;    // the same for every column
        uint64_t tops = 0;      // the columns' top cards
        uint8_t columnOfTop[CardCount];  // for each of `tops`, its column
        // Cards that a move of this solver could lay on another card, leaving the waste
        // aside: the bases of face-up runs (of a whole pile only while a King may want
        // its column, and never a King's), cards whose removal frees a foundation card
        // (those lying on a card that would go up now, see AddRunMoves), and the
        // foundations' top cards.
        uint64_t movable = 0;
        uint64_t usefulBase = 0;  // see UsefulBases; only with lazy waste
        uint64_t locked = 0, keys = 0;  // see Locked and Keys
        bool kingWaiting = false;  // a King that an empty column would help
        bool splits = false;       // a face-up card with a card on it would go up now
        bool leanToReach = false;    // see ReachBonus
        uint64_t talonInReach = 0;   // stock and waste cards that taps alone make active
    };

    // The limits a follow-up sets (see Follow).
    static void FollowUpLimits(const Frame& f, Survey& v) {
        const State& s = f.state;
        for (int c = 0; c < ColumnCount; ++c)
            if (s.col[c].size == 0) {
                v.firstEmpty = c;
                break;
            }
        v.anyUp = f.follow == Follow::Any;
        switch (f.follow) {
            case Follow::Any: break;
            case Follow::UpFromColumn:
                v.into = 0;
                v.upColumn = f.followColumn;
                break;
            case Follow::OntoLaidCard: v.into = static_cast<uint8_t>(1u << f.followColumn); break;
            case Follow::OntoFoundationCard:
                v.into = static_cast<uint8_t>(1u << f.followColumn);
                v.digSuit = Suit(s.col[f.followColumn].Top());
                break;
            case Follow::KingToEmpty: v.into = v.firstEmpty >= 0 ? static_cast<uint8_t>(1u << v.firstEmpty) : 0; break;
        }
        v.intoEmpty = v.firstEmpty >= 0 && (v.into >> v.firstEmpty & 1);
        if (v.digSuit >= 0 && s.found[v.digSuit]) v.digBases = Cards.bases[CardOf(v.digSuit, s.found[v.digSuit])];
    }

    // The card sets of the table, and whether a King waits for an empty column: one
    // lying on face-down cards, or one in the stock that may leave it. Then whole piles
    // may move too.
    void ReadTable(const State& s, Survey& v) const {
        v.lazyWaste = limits.pruning && (allInReach || role == Role::Streamlined);
        if (lockCount) {
            v.locked = Locked(s);
            v.keys = Keys(s);
        }
        v.up = UpMask(s);
        bool kingOnFaceDown = false;  // heading a run on face-down cards
        uint64_t inRuns = 0;
        uint64_t freedBySplits = 0;  // cards lying on a card that would go up now
        uint64_t onFaceDown = 0, wholePiles = 0;  // bases of runs on face-down cards; of whole piles, no King's
        for (int i = 0; i < ColumnCount; ++i) {
            const Column& c = s.col[i];
            if (!c.size) continue;
            const uint64_t fits = Cards.fitsOn[c.Top()];
            v.tops |= uint64_t(1) << c.Top();
            v.columnOfTop[c.Top()] = static_cast<uint8_t>(i);
            v.anyTop |= fits;
            if (v.into >> i & 1) v.accepted |= fits;
            if (c.down > 0 && Rank(c.cards[c.down]) == 13) kingOnFaceDown = true;
            for (int p = c.down; p < c.size - 1; ++p) {
                inRuns |= 1ULL << c.cards[p];
                freedBySplits |= (v.up >> c.cards[p] & 1) << c.cards[p + 1];
            }
            v.faceUp |= inRuns | 1ULL << c.Top();
            if (!c.HasFaceUp()) continue;
            const int base = c.cards[c.down];
            if (c.down > 0) onFaceDown |= 1ULL << base;
            else if (Rank(base) != 13) wholePiles |= 1ULL << base;
        }
        v.splits = v.up & inRuns;
        const uint64_t movableAlways = onFaceDown | freedBySplits | FoundationTops(s);
        v.movable = movableAlways | (kingOnFaceDown ? wholePiles : 0);
        if (v.lazyWaste) v.usefulBase = UsefulBases(s, v.movable | v.keys);
        v.kingWaiting = kingOnFaceDown;
        for (int suit = 0; suit < 4; ++suit)
            if ((s.talonMask & (v.lazyWaste ? v.usefulBase : AllCards)) >> CardOf(suit, 13) & 1) v.kingWaiting = true;
        if (v.kingWaiting && !kingOnFaceDown) {
            v.movable = movableAlways | wholePiles;
            if (v.lazyWaste) v.usefulBase = UsefulBases(s, v.movable | v.keys);
        }
    }

    // A state waiting for a card to go on the waste card just laid (see Follow) has
    // moves only for the two cards that fit on it. When neither lies in the stock or
    // on a foundation, nor heads a whole pile (which moves only for a waiting King),
    // their moves are runs from the columns, which need only the cards that would go
    // up and the laid card's column: the rest of the table is not read. With one card
    // turned about half the states whose moves are made wait like this. False when
    // the whole table is needed.
    static bool ReadForLaidCard(const State& s, int column, Survey& v) {
        const int laid = s.col[column].Top();
        const uint64_t fitting = Cards.fitsOn[laid];
        if (fitting & (s.talonMask | FoundationTops(s))) return false;
        for (const Column& c : s.col)
            if (c.size && c.down == 0 && (fitting >> c.cards[0] & 1)) return false;
        v.lazyWaste = true;  // laid cards are followed only where waste cards wait (see ReadTable)
        v.up = UpMask(s);
        v.accepted = fitting;
        v.tops = uint64_t(1) << laid;
        v.columnOfTop[laid] = static_cast<uint8_t>(column);
        // A card in a run moves only when the card under it would go up, which makes
        // a split there.
        v.splits = true;
        return true;
    }

    // A state waiting for the card a split run freed to go up has that one move at
    // most; when the card uncovers a face-down one it is always worth it, and nothing
    // else of the table is read.
    static bool ReadForFreedCard(const State& s, int column, Survey& v) {
        const Column& c = s.col[column];
        if (c.size - 1 != c.down || c.down == 0) return false;
        v.up = UpMask(s);
        return true;
    }

    // A state waiting for a King to go to the column it emptied has moves only for
    // Kings; when none lies in the stock or on a foundation, they are the Kings heading
    // runs on face-down cards, and nothing else of the table is read.
    static bool ReadForEmptiedColumn(const State& s, Survey& v) {
        if (s.talonMask & Kings) return false;
        for (int suit = 0; suit < 4; ++suit)
            if (s.found[suit] == 13) return false;
        v.up = UpMask(s);
        return true;
    }

    // A state waiting for a card to go on a foundation card just brought down has the
    // moves of a laid waste card, and also the next card of that suit coming down, or a
    // waste card laid out for it: when neither can be (the suit's foundation holds
    // less than a Three, which never comes down, and no card it could go on lies in
    // the stock), it is read as a laid waste card.
    static bool ReadForFoundationCard(const State& s, int column, Survey& v) {
        if (s.found[v.digSuit] >= 3 || (v.digBases & s.talonMask)) return false;
        return ReadForLaidCard(s, column, v);
    }

    // The table read only as far as the follow-up a state waits for can use (see
    // above); false when it needs the whole table.
    static bool ReadForFollowUp(const Frame& f, Survey& v) {
        switch (f.follow) {
            case Follow::UpFromColumn: return ReadForFreedCard(f.state, f.followColumn, v);
            case Follow::OntoLaidCard: return ReadForLaidCard(f.state, f.followColumn, v);
            case Follow::OntoFoundationCard: return ReadForFoundationCard(f.state, f.followColumn, v);
            case Follow::KingToEmpty: return ReadForEmptiedColumn(f.state, v);
            default: return false;
        }
    }

    // The columns among `columns` (a bit each) whose top card `card` may be laid on:
    // those of its two bases that head a column.
    static uint32_t ColumnsTaking(const Survey& v, int card, uint32_t columns) {
        uint32_t out = 0;
        for (uint64_t b = Cards.bases[card] & v.tops; b; b &= b - 1) out |= 1u << v.columnOfTop[__builtin_ctzll(b)];
        return out & columns;
    }

    // A column's top card to its foundation. One that uncovers nothing new goes up only
    // when that helps now: the card under it can then go up or take a card, its column
    // empties for a King, or the next card of its suit is in play.
    void AddColumnCardUp(Frame& f, const Survey& v, int i) const {
        const State& s = f.state;
        const Column& c = s.col[i];
        const int top = c.Top();
        if (!(v.up >> top & 1) || !(v.anyUp || i == v.upColumn)) return;
        const bool uncovers = c.size - 1 == c.down && c.down > 0;
        bool worth = uncovers || !limits.pruning;
        if (!worth && c.size == 1) worth = v.kingWaiting;
        if (!worth && c.size > 1) {
            int under = c.cards[c.size - 2];
            worth = (v.up >> under & 1) || Wanted(v.movable | s.talonMask, under);
        }
        if (!worth && Rank(top) < 13) worth = (s.talonMask | v.faceUp) >> (top + (Rank(top) == 1 ? -12 : 1)) & 1;
        if (worth) Add(f, {Kind::ColumnToFoundation, uint8_t(i), 0, 1, 0, 0, 0, int16_t(uncovers ? 300 + c.down : 210)});
    }

    // Runs of a column's face-up cards to other columns: a whole pile to uncover a
    // face-down card, or to empty a column for a waiting King; part of a run only to
    // free the card beneath for a foundation.
    void AddRunMoves(Frame& f, const Survey& v, int i) const {
        const State& s = f.state;
        const Column& c = s.col[i];
        const int end = v.splits ? c.size : c.down + 1;  // part of a run moves only for a card going up
        for (int p = c.down; p < end; ++p) {
            int card = c.cards[p];
            int count = c.size - p;
            int16_t score;
            if (p == c.down) {
                if (c.down > 0) score = int16_t(250 + 4 * c.down);
                else if (Rank(card) == 13 || !v.kingWaiting) continue;
                else score = 120;
            } else {
                if (!(v.up >> c.cards[p - 1] & 1)) continue;
                score = 150;
            }
            if (Rank(card) == 13) {
                if (v.intoEmpty) Add(f, {Kind::ColumnToColumn, uint8_t(i), uint8_t(v.firstEmpty), uint8_t(count), 0, 0, 0, score});
                continue;
            }
            if (!(v.accepted >> card & 1)) continue;
            for (uint32_t to = ColumnsTaking(v, card, v.into & ~(1u << i)); to; to &= to - 1)
                Add(f, {Kind::ColumnToColumn, uint8_t(i), uint8_t(__builtin_ctz(to)), uint8_t(count), 0, 0, 0, score});
        }
    }

    // The stock and waste cards at the places of `places`.
    static uint64_t TalonCardsAt(const State& s, uint32_t places) {
        uint64_t cards = 0;
        for (; places; places &= places - 1) cards |= uint64_t(1) << s.talon[__builtin_ctz(places)];
        return cards;
    }
    // Cards of `wanted` that taking the waste card at `position` out brings within
    // reach of taps alone, with no pass limit; `inReach`: those in reach now. The
    // places are those ActiveByTaps gives for the shorter list with the cursor at the
    // card taken, read back onto the places of this one.
    static uint64_t BroughtInReach(const State& s, int position, uint64_t wanted, uint64_t inReach) {
        State shorter = s;  // ActiveByTaps reads only the list's length and the cursor
        shorter.talonSize = static_cast<uint8_t>(s.talonSize - 1);
        shorter.turned = static_cast<uint8_t>(position);
        const uint32_t places = ActiveByTaps(shorter, 3, true);
        const uint32_t below = (1u << position) - 1;
        return TalonCardsAt(s, (places & below) | (places & ~below) << 1) & ~inReach & wanted;
    }

    // With three cards turned and no pass limit, a shuffled order after a restart
    // leans towards a waste card whose going brings a wanted card within reach of taps:
    // the tuned order passes over such moves for columns that uncover a card, and
    // wins that need the stock's order changed come late. The first run keeps the
    // tuned order, which wins most deals in a few hundred states.
    bool LeansToReach() const { return step == 3 && !rules.threePasses && noise; }
    static int16_t ReachBonus(const State& s, const Survey& v, int position) {
        if (!v.leanToReach) return 0;
        // Cards that would go up, or on a column's top card.
        return BroughtInReach(s, position, v.up | v.anyTop, v.talonInReach) ? ReachBonusScore : 0;
    }
    static constexpr int16_t ReachBonusScore = 80;

    // The moves of one waste card, made active by `taps` taps that leave the cursor at
    // `turned` after `flips` passes. A waste card goes to the tableau only once something
    // can go on it.
    void AddWasteCardMoves(Frame& f, const Survey& v, int taps, int turned, int flips) const {
        const State& s = f.state;
        const int card = s.talon[turned - 1];
        const int16_t penalty = int16_t(std::min(taps, 40));
        const int16_t bonus = ReachBonus(s, v, turned - 1);
        const Move base{Kind::TalonToFoundation, uint8_t(turned - 1), 0, 1, uint8_t(taps), uint8_t(turned), uint8_t(flips), int16_t(230 + bonus - penalty)};
        if (v.anyUp && (v.up >> card & 1) && (!v.lazyWaste || (v.keys >> card & 1) || WorthPuttingUp(s, card, v.keys))) Add(f, base);
        if (v.lazyWaste && !(v.usefulBase >> card & 1)) return;
        Move toColumn = base;
        toColumn.kind = Kind::TalonToColumn;
        toColumn.score = int16_t(200 + bonus - penalty);
        if (Rank(card) == 13) {
            toColumn.to = uint8_t(v.firstEmpty);
            if (v.firstEmpty >= 0 && (v.intoEmpty || (v.digBases >> card & 1))) Add(f, toColumn);
        } else if ((v.accepted | (v.anyTop & v.digBases)) >> card & 1) {
            for (uint32_t to = ColumnsTaking(v, card, v.digBases >> card & 1 ? 0x7F : v.into); to; to &= to - 1) {
                toColumn.to = uint8_t(__builtin_ctz(to));
                Add(f, toColumn);
            }
        }
    }

    // Waste cards, each reached by the fewest taps that make it active.
    void AddWasteMoves(Frame& f, const Survey& v) const {
        const State& s = f.state;
        const int m = s.talonSize;
        // The cards that can have a move at all, by the tests of AddWasteCardMoves:
        // most waste cards have none, and are passed over.
        uint64_t toColumn = v.accepted | (v.anyTop & v.digBases);
        if (v.firstEmpty >= 0) toColumn |= Kings & (v.intoEmpty ? AllCards : v.digBases);
        if (v.lazyWaste) toColumn &= v.usefulBase;
        const uint64_t movers = s.talonMask & ((v.anyUp ? v.up : 0) | toColumn) & ~v.locked;
        if (m == 0 || !movers) return;
        uint32_t visited = 0;
        int t = s.turned, flips = s.flips;
        for (int taps = 0;; ++taps) {
            if (visited & (1u << t)) break;
            visited |= 1u << t;
            if (t > 0 && (movers >> s.talon[t - 1] & 1)) AddWasteCardMoves(f, v, taps, t, flips);
            if (t == m) {
                if (rules.threePasses && flips >= 3) break;
                t = 0;
            } else {
                t = std::min(t + step, m);
                if (t == m) ++flips;
            }
        }
    }

    // A foundation card coming back down, only when a card waits to go on it or on a
    // card under it that can come down after it.
    void AddFoundationDownMoves(Frame& f, const Survey& v) const {
        const State& s = f.state;
        for (int suit = 0; suit < 4; ++suit) {
            int rank = s.found[suit];
            if (rank < 3) continue;
            int card = CardOf(suit, rank);
            if (SafeOnceBack(s, card)) continue;  // it would only go straight back
            bool wanted = false;
            if (v.lazyWaste) {
                wanted = v.usefulBase >> card & 1;
            } else {
                int other0 = suit < 2 ? 2 : 0;
                for (int k = rank; k >= 3 && !wanted; --k)
                    for (int o = other0; o < other0 + 2; ++o)
                        if (s.found[o] < k - 1 && ((s.talonMask | v.faceUp) >> CardOf(o, k - 1) & 1)) wanted = true;
            }
            if (!wanted) continue;
            const uint8_t to = suit == v.digSuit ? 0x7F : v.into;
            if (rank == 13) {
                if (v.firstEmpty >= 0 && (to >> v.firstEmpty & 1))
                    Add(f, {Kind::FoundationToColumn, uint8_t(suit), uint8_t(v.firstEmpty), 1, 0, 0, 0, 60});
                continue;
            }
            for (uint32_t on = ColumnsTaking(v, card, to); on; on &= on - 1)
                Add(f, {Kind::FoundationToColumn, uint8_t(suit), uint8_t(__builtin_ctz(on)), 1, 0, 0, 0, 60});
        }
    }

    // Raises the moves the looser game's winning line made (in the guided try, above
    // every other move) and, after a restart, shuffles by raising each move by a random
    // amount; then sorts the best first.
    void OrderMoves(Frame& f) const {
        if (guided) {
            const int bonus = role == Role::Guided ? LineBonus : GuideBonus;
            for (int i = 0; i < f.moveCount; ++i) {
                Move& m = f.moves[i];
                int card, base;
                if (LaysOnCard(f.state, m, card, base) && (guide[card] >> base & 1)) m.score = static_cast<int16_t>(m.score + bonus);
            }
        }
        if (noise) {
            for (int i = 0; i < f.moveCount; ++i) {
                uint64_t r = Mix(noise ^ f.hash ^ uint64_t(i) * 0x2545F4914F6CDD1DULL);
                f.moves[i].score = static_cast<int16_t>(f.moves[i].score + static_cast<int>(r % ShuffleSpread));
            }
        }
        // Insertion sort: the lists are short and equal scores keep generation order.
        for (int i = 1; i < f.moveCount; ++i) {
            Move m = f.moves[i];
            int j = i - 1;
            while (j >= 0 && f.moves[j].score < m.score) {
                f.moves[j + 1] = f.moves[j];
                --j;
            }
            f.moves[j + 1] = m;
        }
    }

    // Makes the child of a frame's move ahead of its turn (see Frame), and asks for its
    // slot of the table.
    void MakeAhead(Frame& f, int index) {
        Child& c = f.ahead;
        const Move& move = f.moves[index];
        c.move = static_cast<uint16_t>(index);
        c.made = true;
        c.state = f.state;
        Apply(c.state, move);
        AutoPlay(c.state);
        if (c.state.foundTotal == CardCount) return;  // won: no key needed
        c.follow = Follow::Any;
        c.followColumn = 0;
        if (limits.pruning) c.follow = FollowUpOf(f.state, move, c.state, c.followColumn);
        c.hash = KeyOf(c.state, c.follow, c.followColumn);
        seen.Prefetch(c.hash);
    }

    void Generate(Frame& f) {
        f.moveCount = 0;
        f.next = 0;
        f.ahead.made = false;
        Survey v;
        FollowUpLimits(f, v);
        const bool narrow = ReadForFollowUp(f, v);
        if (!narrow) ReadTable(f.state, v);
        for (int i = 0; i < ColumnCount; ++i) {
            if (!f.state.col[i].HasFaceUp()) continue;
            AddColumnCardUp(f, v, i);
            AddRunMoves(f, v, i);
        }
        v.leanToReach = !narrow && LeansToReach() && f.state.talonSize > 0;  // a narrow reading moves no waste card
        if (v.leanToReach) v.talonInReach = TalonCardsAt(f.state, ActiveByTaps(f.state, step, true));
        AddWasteMoves(f, v);
        AddFoundationDownMoves(f, v);
        OrderMoves(f);
    }

    // A quicker try made in the middle of a run: `success` when it succeeds, Undecided
    // when it spent the budget, nothing when the search goes on. The try's states are
    // its own, so the run it interrupts goes on for as long as it would have without it.
    std::optional<Verdict> TryWithinRun(bool (Impl::*attempt)(const GameModel&), Verdict success,
                                        const GameModel& position, uint64_t& runEnd) {
        const uint64_t before = states;
        if ((this->*attempt)(position)) return success;
        if (OutOfBudget()) return Verdict::Undecided;
        runEnd += states - before;
        return std::nullopt;
    }

    bool OutOfBudget() {
        if (states >= limits.maxStates) return true;
        if (limits.stop && (states & 1023) == 0 && limits.stop->load(std::memory_order_relaxed)) return true;
        if (limits.maxSeconds > 0 && (states & 1023) == 0) {
            double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (elapsed > limits.maxSeconds) return true;
        }
        return false;
    }

    // Runs of the search (see SolveLimits::firstRunStates).
    static constexpr double RunGrowth = 1.3;
    static constexpr int ShuffleSpread = 100;  // how far a move's score may be raised
    uint64_t noise = 0;  // 0 for the tuned move order, else the seed of a shuffled one

    void ClearGuide() {
        if (guided) std::fill(std::begin(guide), std::end(guide), 0);
        guided = false;
    }

    Verdict Search(const GameModel& position) {
        sweepStock = allInReach && limits.pruning;
        streamlinedLeft = streamlined && limits.pruning;
        guidedTryStates = 0;
        looserStates = 0;
        looserLeft = looser && limits.pruning;
        seen.Clear();
        tapCycleTables.Clear();
        path.clear();
        recording = true;  // the steps that bring the root's safe cards up
        states = 0;
        noise = 0;
        if (frames.empty()) frames.resize(64);
        uint64_t runLength = limits.firstRunStates;
        uint64_t runEnd = runLength ? runLength : ~uint64_t(0);
        int run = 0;

        size_t depth = 0;
        Frame* root = &frames[0];
        StateFromModel(root->state, position);
        AutoPlay(root->state);
        recording = false;
        rootSteps = path.size();
        winningMoves = 0;
        if (root->state.foundTotal == CardCount) return Verdict::Winnable;
        root->follow = Follow::Any;
        root->followColumn = 0;
        root->hash = Hash(*root);
        seen.Insert(root->hash);
        if (tapsReach && OffTapCycle(root->state, rules)) tapCycleTables.Add(TapCycleKey(root->state, root->follow, root->followColumn));
        states = 1;
        if (limits.pruning && HasHeldCard(root->state, step, PassesToCome(root->state, rules.threePasses)))
            return Verdict::NotWinnable;
        Generate(*root);

        for (;;) {
            Frame& f = frames[depth];
            if (f.next == f.moveCount) {
                if (depth == 0) return Verdict::NotWinnable;
                --depth;
                continue;
            }
            const int index = f.next++;
            const Move move = f.moves[index];
            if (depth + 1 == frames.size()) frames.resize(frames.size() * 2);  // invalidates f
            Frame& parent = frames[depth];
            Frame& child = frames[depth + 1];
            if (!parent.ahead.made || parent.ahead.move != index) MakeAhead(parent, index);
            const Child& made = parent.ahead;
            child.state = made.state;
            parent.ahead.made = false;
            if (child.state.foundTotal == CardCount) {
                winningMoves = depth + 1;
                WinningPath();
                return Verdict::Winnable;
            }
            child.follow = made.follow;
            child.followColumn = made.followColumn;
            child.hash = made.hash;
            if (parent.next < parent.moveCount) MakeAhead(parent, parent.next);
            if (!seen.Insert(child.hash)) continue;
            if (limits.pruning && ReachedByTapsFromSeen(child)) {
                // Not searched but covered by the other state, which a restart may take
                // out of the table unfinished: it does not count as seen itself.
                seen.Erase(child.hash);
                continue;
            }
            // A state waiting for its follow-up is half a step: it is not counted, and
            // the held-card check waits for the state after the follow-up.
            const bool halfway = child.follow != Follow::Any;
            if (!halfway) ++states;
            if (!halfway && OutOfBudget()) return Verdict::Undecided;
            if (!halfway && looserLeft && LooserAfter() && states >= LooserAfter()) {
                looserLeft = false;
                if (auto v = TryWithinRun(&Impl::LooserGameLost, Verdict::NotWinnable, position, runEnd)) return *v;
            }
            if (!halfway && streamlinedLeft && step == 3 && run > 0 && states - looserStates >= StreamlinedAfter()) {
                streamlinedLeft = false;
                if (auto v = TryWithinRun(&Impl::StreamlinedWin, Verdict::Winnable, position, runEnd)) return *v;
            }
            if (!halfway && states >= runEnd) {
                // A deal that needs this long is worth quicker tries, once: the looser
                // game for a loss, the guided try (with one card turned), the try that
                // merges the stock's cursors (within three passes), then (see
                // StreamlinedAfter; with three cards turned, within a run) the
                // streamlined search for a win.
                if (run == 0 && looserLeft && LooserGameLost(position)) return Verdict::NotWinnable;
                looserLeft = false;
                if (run == 0 && guided && guidedTry && limits.pruning)
                    if (Verdict v = GuidedTry(position); v != Verdict::Undecided) return v;
                if (run == 0 && anyCursor && limits.pruning && AnyCursorWin(position)) return Verdict::Winnable;
                if (streamlinedLeft && step == 1 && states - guidedTryStates >= StreamlinedAfter()) {
                    streamlinedLeft = false;
                    if (StreamlinedWin(position)) return Verdict::Winnable;
                }
                if (OutOfBudget()) return Verdict::Undecided;
                // The states on the current line are not finished: they leave the table
                // so that the next run searches them again.
                for (size_t d = 0; d <= depth + 1; ++d) seen.Erase(frames[d].hash);
                noise = Mix(0x9E3779B97F4A7C15ULL * uint64_t(++run));
                runLength = std::max(runLength + 1, static_cast<uint64_t>(static_cast<double>(runLength) * RunGrowth));
                runEnd = states + runLength;
                depth = 0;
                Frame& start = frames[0];  // `root` may have moved as the frames grew
                seen.Insert(start.hash);
                Generate(start);
                continue;
            }
            // Only a card laid on a column can hold another for good, or the last pass
            // begun, which closes the waste under its top card, or in the last pass a
            // waste card gone up, as the taps before it pile more cards on the waste; a
            // column card going up never does, and one coming down from a foundation so
            // seldom that the check costs more than it saves.
            const bool recycleLeft = CanRecycle(child.state, rules.threePasses);
            bool covers = move.kind == Kind::ColumnToColumn || move.kind == Kind::TalonToColumn ||
                          (!recycleLeft && (move.kind == Kind::TalonToFoundation || CanRecycle(parent.state, rules.threePasses)));
            if (limits.pruning && covers && !halfway && HasHeldCard(child.state, step, PassesToCome(child.state, rules.threePasses))) continue;
            Generate(child);
            ++depth;
        }
    }

    // The steps of the winning line, after the root's own: each frame on it plays the
    // move it took again, this time writing the steps down. A move and the safe cards
    // going up after it depend on the state alone, so these are the steps that made
    // the next frame's state.
    size_t rootSteps = 0;
    void WinningPath() {
        path.resize(rootSteps);
        recording = true;
        for (size_t d = 0; d < winningMoves; ++d) {
            const Frame& f = frames[d];
            State s = f.state;
            Apply(s, f.moves[f.next - 1]);
            AutoPlay(s);
        }
        recording = false;
    }

    Solution NamedPath() const {
        Solution out;
        out.reserve(path.size());
        for (const Step& st : path) {
            SolutionMove m;
            if (st.tap) {
                m.kind = MoveKind::StockTap;
                m.from = m.to = DeckSlotName;
                m.cards = st.count;
            } else {
                m.kind = MoveKind::Move;
                m.from = SlotName(st.from);
                m.to = SlotName(st.to);
                m.cards = st.count;
                m.card = st.card;
            }
            out.push_back(std::move(m));
        }
        return out;
    }
};

Solver::Solver(GameRules rules) : _rules(rules), _impl(std::make_unique<Impl>(rules)) {}
Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

SolveResult Solver::Solve(const Deal& deal, const SolveLimits& limits) { return Solve(GameModel(deal, _rules), limits); }

SolveResult Solver::Solve(const GameModel& position, const SolveLimits& limits) {
    Impl& impl = *_impl;
    impl.limits = limits;
    impl.start = std::chrono::steady_clock::now();
    SolveResult result;
    impl.ClearGuide();
    result.verdict = impl.Search(position);
    result.states = impl.states;
    if (result.verdict == Verdict::Winnable) result.solution = impl.NamedPath();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - impl.start).count();
    return result;
}

SolveResult Solve(const Deal& deal, GameRules rules, const SolveLimits& limits) {
    return Solver(rules).Solve(deal, limits);
}

}  // namespace solver
