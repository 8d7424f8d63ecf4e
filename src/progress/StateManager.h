#pragma once
// The saved game: the table captured into plain fields, and a captured game put back on the
// table. How the capture is stored is the derived class's business (JSONStateManager).
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Task.h"
#include "types/GameTypes.h"
#include "table/IUndoableUserMove.h"
#include "table/SlotState.h"

namespace klondike {

class CardManager;
class Slot;

// What the saved game reads from the table and puts back on it. The game controller hands one
// over itself, so that the saved game never reaches into play.
class SavedTable {
public:
    virtual ~SavedTable() = default;
    virtual int Score() const = 0;
    virtual void SetScore(int score) = 0;
    virtual double PlaySeconds() const = 0;
    virtual void SetPlaySeconds(int seconds) = 0;
    virtual GameType StockType() const = 0;
    virtual void SetStockType(GameType type) = 0;
    virtual void SetStockReady(bool ready) = 0;
    // Every slot in the slot map's order: the columns, the foundations, then the stock.
    virtual std::vector<Slot*> SlotsInOrder() const = 0;
    virtual Slot* SlotNamed(const std::string& name) const = 0;
    virtual CardManager& CardSet() const = 0;
    virtual std::vector<std::unique_ptr<IUndoableUserMove>>& Moves() = 0;
    // An empty move of a saved kind ("card" or "deck"), to be filled by its FromJSON; none for
    // any other kind.
    virtual std::unique_ptr<IUndoableUserMove> MakeMove(const std::string& moveType) const = 0;
    // Whether the restored moves, undone one by one on the table as it lies, lead back to a deal.
    virtual bool HistoryReplaysToADeal() = 0;
};

class StateManager {
public:
    explicit StateManager(SavedTable& table) : gameController(table) {}
    virtual ~StateManager() = default;

    virtual engine::Task Init() = 0;
    virtual bool HasState() const = 0;
    virtual bool Write() = 0;
    virtual void ClearStorage() = 0;
    virtual engine::Task Read() = 0;

    // Captures the table and writes it.
    void SaveGameState(bool saveHistory);
    // Puts the captured game on the table. A capture that does not make a whole table (a card
    // missing or twice, a slot refusing its state, moves that do not undo back to a deal) is
    // refused: RestoreRefused tells, the settings keep their game and score type, and the table
    // must then be dealt anew.
    engine::Task ApplySavedState();
    bool RestoreRefused() const { return _restoreRefused; }
    void AddSlotState(SlotState state) { slotStates.push_back(std::move(state)); }
    void ClearState();
    void saveShuffleHistory();

    const std::vector<SlotState>& States() const { return slotStates; }
    // Whole seconds; a fraction is dropped.
    void SetTimeSpan(double seconds) { Time = static_cast<int>(seconds); }

    std::vector<SlotState> slotStates;
    SavedTable& gameController;
    int Score = 0;
    int Time = 0;
    std::vector<int> Shuffle;
    std::vector<int> CardStates;
    // The moves made, oldest first, each in its saved form (the move's own JSON text).
    std::vector<std::string> History;
    GameType Type = GameType::OneOnOne;
    klondike::ScoreType ScoreType = klondike::ScoreType::Standard;

private:
    bool _restoreRefused = false;
};

}  // namespace klondike
