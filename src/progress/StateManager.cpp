#include "progress/StateManager.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/files/JsonText.h"
#include "platform/system/Log.h"
#include "settings/GameSettings.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "table/Slot.h"

namespace klondike {
namespace {
// Every card on the table exactly once: what a real game always has, and what the moves and
// the stock need to work on.
bool HoldsEveryCardOnce(const std::vector<Slot*>& slots) {
    std::array<bool, CardManager::CardCount> seen{};
    int count = 0;
    for (const Slot* slot : slots)
        for (const Card* c : slot->Cards()) {
            // The null and range tests come first because the index is used to look into seen.
            // With duplicates turned away here, a full count at the end proves that no card is
            // missing.
            if (!c || c->Index < 0 || c->Index >= CardManager::CardCount || seen[static_cast<std::size_t>(c->Index)])
                return false;
            seen[static_cast<std::size_t>(c->Index)] = true;
            ++count;
        }
    return count == CardManager::CardCount;
}
}  // namespace

// CardStates is not emptied here; SaveGameState clears it itself before filling it.
void StateManager::ClearState() {
    slotStates.clear();
    History.clear();
    Shuffle.clear();
}

void StateManager::saveShuffleHistory() {
    History.clear();
    for (const auto& move : gameController.Moves()) History.push_back(move->ToJSON());
}

void StateManager::SaveGameState(bool saveHistory) {
    ClearState();
    Score = gameController.Score();
    SetTimeSpan(gameController.PlaySeconds());
    Type = gameController.StockType();
    ScoreType = GameSettings::Instance().Data.ScoreType;
    for (const Slot* slot : gameController.SlotsInOrder()) AddSlotState(slot->GetState());
    const CardManager& cards = gameController.CardSet();
    CardStates.clear();
    // Sides are saved by position, and the restore takes the position as the card index, so
    // Cards() has to run in index order.
    for (const Card* c : cards.Cards()) CardStates.push_back(c->IsUp ? 1 : 0);
    for (const Card* c : cards.ShuffledCards) Shuffle.push_back(c->Index);
    if (saveHistory) saveShuffleHistory();
    Write();
}

engine::Task StateManager::ApplySavedState() {
    _restoreRefused = false;
    auto& moves = gameController.Moves();
    moves.clear();
    try {
        for (const std::string& text : History) {
            const auto data = engine::ParseJson(text, true);
            if (auto move = gameController.MakeMove(data.value("moveType", std::string()))) {
                move->FromJSON(data);
                moves.push_back(std::move(move));
            }
        }
    } catch (const std::exception&) {
        // Only a capture filled by hand gets here; the reader has checked every entry.
        _restoreRefused = true;
    }
    gameController.SetScore(Score);
    gameController.SetPlaySeconds(Time);

    CardManager& cards = gameController.CardSet();
    cards.ShuffledCards = cards.CardIndexesToRefs(&Shuffle);
    for (std::size_t i = 0; i < CardStates.size(); ++i)
        if (CardStates[i] == 1)
            if (Card* c = cards.CardIndexToRef(static_cast<int>(i))) c->SetSide(false, false, 0, -1);

    // The stock's cards come back as cards still to turn; its own state then turns the waste.
    gameController.SetStockType(Type);
    gameController.SetStockReady(false);
    for (const SlotState& state : slotStates) {
        Slot* slot = gameController.SlotNamed(state.SlotName);
        if (slot && !slot->SetState(state)) _restoreRefused = true;
    }
    if (!HoldsEveryCardOnce(gameController.SlotsInOrder())) _restoreRefused = true;
    if (!_restoreRefused && !gameController.HistoryReplaysToADeal()) _restoreRefused = true;
    if (_restoreRefused) {
        // The settings keep their game and score type: the new deal follows them.
        engine::Log::Warning("the saved game does not make a whole table; a new game is dealt");
    } else {
        auto& settings = GameSettings::Instance().Data;
        settings.DeckType = Type;
        settings.ScoreType = ScoreType;
        cards.SetRestoredDeal(Type);
    }
    co_await engine::NextFrame{};
    gameController.SetStockReady(true);
}

}  // namespace klondike
