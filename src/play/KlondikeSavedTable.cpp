/*
 * Forwards the saved game's reads and writes to KlondikeController and its deck, keeping no copy
 * of the table. Slots, moves and the card manager are handed out as the controller's own objects,
 * so changes made through them reach the running game. Only the empty moves are made here, to be
 * filled by FromJSON.
 */
#include "play/KlondikeSavedTable.h"

#include "play/DeckMove.h"
#include "play/HistoryReplay.h"
#include "play/KlondikeController.h"
#include "play/Move.h"

namespace klondike {

int KlondikeSavedTable::Score() const { return _controller.Score(); }
void KlondikeSavedTable::SetScore(int score) { _controller.SetScore(score); }
double KlondikeSavedTable::PlaySeconds() const { return _controller.GameTime().TotalSeconds(); }
void KlondikeSavedTable::SetPlaySeconds(int seconds) { _controller.SetGameTime(TimeSpan::FromSeconds(seconds)); }
GameType KlondikeSavedTable::StockType() const { return _controller.Deck()->DeckType(); }
void KlondikeSavedTable::SetStockType(GameType type) { _controller.Deck()->SetDeckType(type); }
void KlondikeSavedTable::SetStockReady(bool ready) { _controller.Deck()->isReady = ready; }

// Columns first, then foundations, the stock last.
std::vector<Slot*> KlondikeSavedTable::SlotsInOrder() const {
    std::vector<Slot*> slots(_controller.Stacks().begin(), _controller.Stacks().end());
    slots.insert(slots.end(), _controller.Foundation().begin(), _controller.Foundation().end());
    slots.push_back(_controller.Deck());
    return slots;
}

Slot* KlondikeSavedTable::SlotNamed(const std::string& name) const {
    const auto it = _controller.Slots().find(name);
    return it == _controller.Slots().end() ? nullptr : it->second;
}

CardManager& KlondikeSavedTable::CardSet() const { return *_controller.shuffleManager; }

std::vector<std::unique_ptr<IUndoableUserMove>>& KlondikeSavedTable::Moves() { return _controller.History(); }

// The qualifier reaches the free function; unqualified, the name would find this member, which
// takes no argument.
bool KlondikeSavedTable::HistoryReplaysToADeal() { return klondike::HistoryReplaysToADeal(_controller); }

// "card" is the moveType that Move::ToJSON writes, so the two must change together. An unknown
// kind gives nullptr.
std::unique_ptr<IUndoableUserMove> KlondikeSavedTable::MoveOfKind(const std::string& moveType) {
    if (moveType == "card") return std::make_unique<Move>();
    if (moveType == "deck") return std::make_unique<DeckMove>();
    return nullptr;
}

}  // namespace klondike
