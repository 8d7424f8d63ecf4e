/*
 * Plays whole games of a deal with simulated players and measures how often they win. In each
 * step, the candidate moves are gathered from what the game model shows, one is picked at random
 * or by priority, and it is applied to the model; with no candidate, the stock is tapped instead.
 * The last card move is carried into the next gathering so that it is not simply reversed. All
 * randomness comes from the caller's generator, so a seed fixes the result.
 */
#include "solver/Player.h"

#include <algorithm>
#include <array>
#include <vector>

#include "solver/GameModel.h"

namespace solver {
namespace {

// Counts taps and card moves alike. Only a direct reversal is barred, so longer loops of moves are
// possible and need this bound.
constexpr int MaxSteps = 1500;

struct Candidate {
    int from;
    int count;
    int to;
    int priority;  // used by the careful player; higher first
    int card;      // root of the moved group
};

bool SafeUp(const GameModel& g, int card) {
    // The same rule the solver uses, read off the visible foundations.
    std::array<int, 4> height{};
    for (int f = 0; f < FoundationCount; ++f)
        if (g.FoundationSize(f)) height[SuitOf(g.FoundationHead(f))] = g.FoundationSize(f);
    int suit = SuitOf(card), rank = RankOf(card);
    if (height[suit] + 1 != rank) return false;
    if (rank <= 2) return true;
    int other0 = suit < 2 ? 2 : 0;
    // Example: a Five of suit 0 needs suits 2 and 3 at Four or higher, so no card is left that
    // would go on it, and suit 1 at Three or higher.
    return height[other0] >= rank - 1 && height[other0 + 1] >= rank - 1 && height[suit ^ 1] >= rank - 2;
}

int FoundationFor(const GameModel& g, int card) {
    for (int f = 0; f < FoundationCount; ++f)
        if (g.FoundationAccepts(f, card)) return FoundationSlot(f);
    return -1;
}

// `undo` is the move just made: a player does not simply move those cards back.
void Collect(const GameModel& g, const Candidate& undo, std::vector<Candidate>& out) {
    out.clear();
    int firstEmpty = -1;
    bool kingWaiting = false;
    for (int c = 0; c < ColumnCount; ++c) {
        // Only the first empty column is offered as a target; the others would just duplicate the
        // move and skew the random pick.
        if (g.ColumnSize(c) == 0 && firstEmpty < 0) firstEmpty = c;
        if (g.ColumnSize(c) > g.FaceDownCount(c) && g.FaceDownCount(c) > 0 &&
            RankOf(g.ColumnCard(c, g.FaceDownCount(c))) == 13)
            kingWaiting = true;
    }
    int active = g.ActiveCard();
    if (active >= 0 && RankOf(active) == 13) kingWaiting = true;

    for (int c = 0; c < ColumnCount; ++c) {
        int size = g.ColumnSize(c), down = g.FaceDownCount(c);
        if (size == down) continue;
        int top = g.ColumnCard(c, size - 1);
        if (int f = FoundationFor(g, top); f >= 0) {
            bool uncovers = size - 1 == down && down > 0;
            // Priorities rank as follows: safe 100, uncovering by a foundation move 80 plus depth,
            // uncovering by a column move 70 plus depth, waste card up 60, waste card to a column
            // 50, then 40, 30 and 20 for moves that turn up nothing.
            int priority = SafeUp(g, top) ? 100 : uncovers ? 80 + down : 40;
            out.push_back({c, 1, f, priority, top});
        }
        for (int p = down; p < size; ++p) {
            int card = g.ColumnCard(c, p);
            int priority;
            if (p == down) {
                if (down > 0) priority = 70 + down;
                else if (RankOf(card) == 13 || !kingWaiting) continue;
                else priority = 20;
            } else {
                // A run is split only when the card this uncovers can go up.
                if (FoundationFor(g, g.ColumnCard(c, p - 1)) < 0) continue;
                priority = 30;
            }
            for (int t = 0; t < ColumnCount; ++t) {
                if (t == c || (card == undo.card && c == undo.to && t == undo.from)) continue;
                if (g.ColumnSize(t) == 0 && t != firstEmpty) continue;
                if (g.ColumnAccepts(t, card)) out.push_back({c, size - p, t, priority, card});
            }
        }
    }
    if (active >= 0) {
        if (int f = FoundationFor(g, active); f >= 0) out.push_back({DeckSlot, 1, f, SafeUp(g, active) ? 100 : 60, active});
        for (int t = 0; t < ColumnCount; ++t) {
            if (g.ColumnSize(t) == 0 && t != firstEmpty) continue;
            if (g.ColumnAccepts(t, active)) out.push_back({DeckSlot, 1, t, 50, active});
        }
    }
}

}  // namespace

PlayoutResult PlayOut(const Deal& deal, GameRules rules, PlayerKind kind, Random& random) {
    GameModel game(deal, rules);
    std::vector<Candidate> moves;
    std::vector<int> best;
    PlayoutResult result;
    int idleTaps = 0;  // taps since the last card move
    Candidate last{-1, 0, -1, 0, -1};
    for (; result.steps < MaxSteps; ++result.steps) {
        if (game.Won()) {
            result.won = true;
            return result;
        }
        Collect(game, last, moves);
        if (moves.empty()) {
            // A whole cycle of the stock without a card move: nothing will change.
            int cycle = (game.StockListSize() + rules.TurnSize() - 1) / rules.TurnSize() + 1;
            if (!game.CanTap() || idleTaps > cycle) return result;
            game.Tap();
            ++idleTaps;
            continue;
        }
        idleTaps = 0;
        const Candidate* chosen;
        // The casual player never draws the Unit number, so the two kinds use up the random
        // sequence differently.
        if (kind == PlayerKind::Reference || random.Unit() < 0.05) {
            chosen = &moves[random.Below(static_cast<uint32_t>(moves.size()))];
        } else {
            int top = -1;
            for (const Candidate& m : moves) top = std::max(top, m.priority);
            best.clear();
            for (size_t i = 0; i < moves.size(); ++i)
                if (moves[i].priority == top) best.push_back(static_cast<int>(i));
            chosen = &moves[best[random.Below(static_cast<uint32_t>(best.size()))]];
        }
        // Copied because the next Collect clears the list. Taps leave it unchanged, so the ban on
        // moving back outlasts them.
        last = *chosen;
        game.MoveCards(chosen->from, chosen->count, chosen->to);
    }
    return result;
}

double WinRate(const Deal& deal, GameRules rules, PlayerKind kind, int games, uint64_t seed) {
    if (games <= 0) return 0;
    int wins = 0;
    for (int i = 0; i < games; ++i) {
        // Seeding by index keeps each playout independent of how many numbers the earlier ones
        // drew.
        Random random(SubSeed(seed, static_cast<uint64_t>(i)));
        wins += PlayOut(deal, rules, kind, random).won;
    }
    return static_cast<double>(wins) / games;
}

}  // namespace solver
