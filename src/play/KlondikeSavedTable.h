#pragma once
// The controller's table as the saved game sees it.
#include "progress/StateManager.h"

namespace klondike {

class KlondikeController;

class KlondikeSavedTable : public SavedTable {
public:
    explicit KlondikeSavedTable(KlondikeController& controller) : _controller(controller) {}

    int Score() const override;
    void SetScore(int score) override;
    double PlaySeconds() const override;
    void SetPlaySeconds(int seconds) override;
    GameType StockType() const override;
    void SetStockType(GameType type) override;
    void SetStockReady(bool ready) override;
    std::vector<Slot*> SlotsInOrder() const override;
    Slot* SlotNamed(const std::string& name) const override;
    CardManager& CardSet() const override;
    std::vector<std::unique_ptr<IUndoableUserMove>>& Moves() override;
    std::unique_ptr<IUndoableUserMove> MakeMove(const std::string& moveType) const override { return MoveOfKind(moveType); }
    bool HistoryReplaysToADeal() override;
    // An empty move of a saved kind, as MakeMove gives; also what a reader of saved games
    // without a table uses.
    static std::unique_ptr<IUndoableUserMove> MoveOfKind(const std::string& moveType);

private:
    KlondikeController& _controller;
};

}  // namespace klondike
