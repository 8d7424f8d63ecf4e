#pragma once
// A plain model of one game, move by move, with the game's exact stock behaviour
// (a cursor over one list of stock and waste cards, -1 once every card is turned).
// It is deliberately simple and independent of the solver's packed search state:
// solutions are checked by replaying them here, and the simulated players play here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solver/Cards.h"
#include "solver/GameRules.h"
#include "solver/SolutionMove.h"

namespace solver {

// Slots as small numbers: columns 0..6, foundations 7..10, the stock 11.
constexpr int FoundationSlot(int foundation) { return ColumnCount + foundation; }
constexpr int DeckSlot = ColumnCount + FoundationCount;
constexpr bool IsColumnSlot(int slot) { return slot >= 0 && slot < ColumnCount; }
constexpr bool IsFoundationSlot(int slot) { return slot >= ColumnCount && slot < DeckSlot; }
std::optional<int> ParseSlotName(std::string_view name);
std::string SlotName(int slot);

class GameModel {
public:
    GameModel(const Deal& deal, GameRules rules);

    // Applies one solution step; on an illegal step returns why and changes nothing.
    std::optional<std::string> Apply(const SolutionMove& move);

    // Taps the stock: turns cards or recycles the waste. Returns the cards turned
    // (0 for a recycle), or -1 when the stock cannot be tapped.
    int Tap();
    // Moves the top `count` cards of a column, the active waste card (count 1) or a
    // foundation's top card (count 1) to `to`. Returns false, changing nothing, when
    // the game refuses the move.
    bool MoveCards(int from, int count, int to);
    bool CanMoveCards(int from, int count, int to) const;

    bool Won() const;
    const GameRules& Rules() const { return _rules; }
    // The game may change the pass limit in the middle of a deal (the settings screen under the
    // timed score rule turns it on); a model of that game follows.
    void SetRules(GameRules rules) { _rules = rules; }

    // What the table shows.
    int ColumnSize(int column) const { return _colSize[column]; }
    int FaceDownCount(int column) const { return _colDown[column]; }
    int ColumnCard(int column, int position) const { return _col[column][position]; }
    int ColumnHead(int column) const { return _colSize[column] ? _col[column][_colSize[column] - 1] : -1; }
    int FoundationSize(int foundation) const { return _foundSize[foundation]; }
    int FoundationHead(int foundation) const;
    int StockListSize() const { return _stockSize; }
    int Cursor() const { return _cursor; }
    int Flips() const { return _flips; }
    int TurnedCount() const { return _cursor < 0 ? _stockSize : _cursor; }
    int ActiveCard() const { return TurnedCount() > 0 ? _stock[TurnedCount() - 1] : -1; }
    bool CanTap() const;
    // Every stock or waste card still to come in the list order (hidden from a player).
    int StockCard(int position) const { return _stock[position]; }

    bool ColumnAccepts(int column, int card) const;
    bool FoundationAccepts(int foundation, int card) const;

private:
    GameRules _rules;
    std::array<std::array<uint8_t, 20>, ColumnCount> _col{};
    std::array<uint8_t, ColumnCount> _colSize{};
    std::array<uint8_t, ColumnCount> _colDown{};
    std::array<int8_t, FoundationCount> _foundSuit{};
    std::array<uint8_t, FoundationCount> _foundSize{};
    std::array<uint8_t, StockSize> _stock{};
    int _stockSize = 0;
    int _cursor = 0;
    int _flips = 0;
};

struct ReplayResult {
    bool won = false;
    std::string error;  // empty when every step was legal
    size_t failedStep = 0;
};

// Replays a solution from the deal; it counts only if every step is legal and the
// game ends won.
ReplayResult Replay(const Deal& deal, GameRules rules, const Solution& solution);

}  // namespace solver
