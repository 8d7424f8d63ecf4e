/*
 * Plays one game by its rules and checks recorded solutions against them. A replay builds the
 * table from the deal and feeds each step to Apply, which translates slot names to numbers and
 * hands over to Tap or MoveCards. Both test legality before changing anything. Columns hold their
 * cards, a foundation only a suit and a size, and stock and waste share one list divided by the
 * cursor.
 */
#include "solver/GameModel.h"

#include <algorithm>

namespace solver {

std::string ColumnSlotName(int column) { return "Stack_" + std::to_string(column); }
std::string FoundationSlotName(int foundation) { return "FreeSlot_" + std::to_string(foundation); }

std::string SlotName(int slot) {
    if (IsColumnSlot(slot)) return ColumnSlotName(slot);
    if (IsFoundationSlot(slot)) return FoundationSlotName(slot - ColumnCount);
    return DeckSlotName;
}

std::optional<int> ParseSlotName(std::string_view name) {
    auto number = [&](std::string_view prefix, int limit) -> std::optional<int> {
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 1) return std::nullopt;
        // A character that is no digit lands outside the range and is refused below. "FreeSlot_3"
        // gives slot 10, while "Stack_7" fails because columns end at 6.
        int n = name.back() - '0';
        if (n < 0 || n >= limit) return std::nullopt;
        return n;
    };
    if (name == DeckSlotName) return DeckSlot;
    if (auto c = number("Stack_", ColumnCount)) return *c;
    if (auto f = number("FreeSlot_", FoundationCount)) return FoundationSlot(*f);
    return std::nullopt;
}

std::string Describe(const SolutionMove& move) {
    if (move.kind == MoveKind::StockTap)
        return move.cards ? "tap " + move.from + " (" + std::to_string(move.cards) + ")"
                          : "tap " + move.from + " (recycle)";
    return move.from + " -> " + move.to + " (" + std::to_string(move.cards) + ": " +
           CardName(move.card) + ")";
}

GameModel::GameModel(const Deal& deal, GameRules rules) : _rules(rules) {
    for (int i = 0; i < StockSize; ++i) _stock[i] = deal[i];
    _stockSize = StockSize;
    for (int c = 0; c < ColumnCount; ++c) {
        // Column 2 starts at deal position 24 + 3 = 27 and takes 27 to 29, with the first two face
        // down.
        for (int j = 0; j <= c; ++j) _col[c][j] = deal[ColumnDealStart(c) + j];
        _colSize[c] = static_cast<uint8_t>(c + 1);
        _colDown[c] = static_cast<uint8_t>(c);
    }
    _foundSuit.fill(-1);
}

// A foundation is built from the Ace up in one suit, so suit and size determine its top card: suit
// 2 with size 5 gives card 29, the Five of Clubs.
int GameModel::FoundationHead(int foundation) const {
    int n = _foundSize[foundation];
    return n ? CardOf(_foundSuit[foundation], n) : -1;
}

// _flips counts finished passes, so under the limit the third pass can be completed but the waste
// is not gathered again. The last turned card stays playable.
bool GameModel::CanTap() const {
    return _stockSize > 0 && (!_rules.threePasses || _flips < 3);
}

bool GameModel::Won() const {
    for (int f = 0; f < FoundationCount; ++f)
        if (_foundSize[f] != 13) return false;
    return true;
}

bool GameModel::ColumnAccepts(int column, int card) const {
    int head = ColumnHead(column);
    return head < 0 ? RankOf(card) == 13 : FitsOnColumnCard(card, head);
}

bool GameModel::FoundationAccepts(int foundation, int card) const {
    int n = _foundSize[foundation];
    return n == 0 ? RankOf(card) == 1 : SuitOf(card) == _foundSuit[foundation] && RankOf(card) == n + 1;
}

// Three at a time from a list of 7, the taps turn 3, 3 and 1 cards; the last sets the cursor to
// -1, and the following tap returns 0 for the recycle.
int GameModel::Tap() {
    if (!CanTap()) return -1;
    if (_cursor == -1) {  // the stock is exhausted: gather the waste back, order kept
        _cursor = 0;
        return 0;
    }
    int turned = 0;
    for (int i = 0; i < _rules.TurnSize(); ++i) {
        ++turned;
        if (_cursor >= _stockSize - 1) {
            _cursor = -1;
            ++_flips;  // a pass ends when its last card is turned
            break;
        }
        ++_cursor;
    }
    return turned;
}

// Testing the group's lowest card is enough: a column starts with one face-up card and accepts
// only cards that fit, so its face-up part is always a run.
bool GameModel::CanMoveCards(int from, int count, int to) const {
    if (count < 1 || from == to) return false;
    int root;
    if (IsColumnSlot(from)) {
        int faceUp = _colSize[from] - _colDown[from];
        if (count > faceUp) return false;
        root = _col[from][_colSize[from] - count];
    } else if (IsFoundationSlot(from)) {
        if (count != 1 || _foundSize[from - ColumnCount] == 0) return false;
        root = FoundationHead(from - ColumnCount);
    } else if (from == DeckSlot) {
        if (count != 1 || ActiveCard() < 0) return false;
        root = ActiveCard();
    } else {
        return false;
    }
    if (IsColumnSlot(to)) return ColumnAccepts(to, root);
    if (IsFoundationSlot(to)) return count == 1 && FoundationAccepts(to - ColumnCount, root);
    return false;
}

bool GameModel::MoveCards(int from, int count, int to) {
    if (!CanMoveCards(from, count, to)) return false;
    // A column holds at most 6 face-down cards and a run of 13, so 19 cards fit in 20 places.
    std::array<uint8_t, 20> group{};
    if (IsColumnSlot(from)) {
        int start = _colSize[from] - count;
        std::copy_n(_col[from].begin() + start, count, group.begin());
        _colSize[from] = static_cast<uint8_t>(start);
        // The column turns up the card the move uncovered.
        if (_colSize[from] > 0 && _colDown[from] == _colSize[from]) --_colDown[from];
    } else if (IsFoundationSlot(from)) {
        int f = from - ColumnCount;
        group[0] = static_cast<uint8_t>(FoundationHead(f));
        // An emptied foundation gives up its suit and can then take any Ace.
        if (--_foundSize[f] == 0) _foundSuit[f] = -1;
    } else {
        // Taking out the active card closes the gap in the list, and the cursor steps back with it
        // so that the same cards remain ahead. With cursor 3 the card at index 2 leaves, the
        // cursor becomes 2 and index 1 is active. A cursor of -1 stays, as every remaining card is
        // already turned.
        int position = TurnedCount() - 1;
        group[0] = _stock[position];
        std::copy(_stock.begin() + position + 1, _stock.begin() + _stockSize, _stock.begin() + position);
        --_stockSize;
        if (_cursor > 0) --_cursor;
    }
    if (IsColumnSlot(to)) {
        std::copy_n(group.begin(), count, _col[to].begin() + _colSize[to]);
        _colSize[to] = static_cast<uint8_t>(_colSize[to] + count);
    } else {
        int f = to - ColumnCount;
        _foundSuit[f] = static_cast<int8_t>(SuitOf(group[0]));
        ++_foundSize[f];
    }
    return true;
}

std::optional<std::string> GameModel::Apply(const SolutionMove& move) {
    auto from = ParseSlotName(move.from);
    auto to = ParseSlotName(move.to);
    if (!from || !to) return "unknown slot in " + Describe(move);
    if (move.kind == MoveKind::StockTap) {
        if (*from != DeckSlot || *to != DeckSlot) return "a stock tap must name KlondikeDeck";
        // Tap changes the table before its count can be compared, so a copy is kept to undo a tap
        // that turned another number of cards.
        GameModel before = *this;
        int turned = Tap();
        if (turned < 0) return "the stock cannot be tapped";
        if (turned != move.cards) {
            *this = before;
            return "the tap turns " + std::to_string(turned) + " cards, not " + std::to_string(move.cards);
        }
        return std::nullopt;
    }
    // A legal move of the wrong card shows that the solution has strayed from this game, so the
    // named card is compared first. A negative card skips the comparison; a count beyond the
    // column leaves root at -1 and fails it.
    if (move.card >= 0) {
        int root = -1;
        if (IsColumnSlot(*from) && move.cards >= 1 && move.cards <= _colSize[*from])
            root = _col[*from][_colSize[*from] - move.cards];
        else if (IsFoundationSlot(*from))
            root = FoundationHead(*from - ColumnCount);
        else if (*from == DeckSlot)
            root = ActiveCard();
        if (root != move.card) return "the group's root is " + CardName(root) + ", not " + CardName(move.card);
    }
    if (!MoveCards(*from, move.cards, *to)) return "illegal move " + Describe(move);
    return std::nullopt;
}

ReplayResult Replay(const Deal& deal, GameRules rules, const Solution& solution) {
    GameModel game(deal, rules);
    ReplayResult result;
    for (size_t i = 0; i < solution.size(); ++i) {
        if (auto error = game.Apply(solution[i])) {
            result.error = *error;
            result.failedStep = i;
            return result;
        }
    }
    // The win is judged only after the last step. When the steps run out without one, failedStep
    // stays 0 and the error text tells this apart from an illegal first step.
    result.won = game.Won();
    if (!result.won) result.error = "the solution ends before the game is won";
    return result;
}

}  // namespace solver
