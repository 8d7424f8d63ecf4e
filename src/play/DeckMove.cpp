/*
 * Restores a saved stock action in two steps: FromJSON checks the numbers and keeps them as card
 * indexes, and FormFromData turns them into cards when the action is first undone or written
 * again.
 */
#include "play/DeckMove.h"

#include <algorithm>

#include "play/Constants.h"
#include "play/KlondikeController.h"
#include "play/KlondikeDeck.h"
#include "table/Card.h"
#include "table/CardManager.h"

namespace klondike {

// Resetting the indexes makes later calls do nothing, so ShownState is filled from them once.
// Indexes that give no card are dropped, since ToJSON dereferences each entry.
void DeckMove::FormFromData() {
    if (!showStateIndexes) return;
    ShownState = KlondikeController::Instance().shuffleManager->CardIndexesToRefs(&*showStateIndexes);
    std::erase(ShownState, nullptr);
    showStateIndexes.reset();
}

void DeckMove::Undo() {
    FormFromData();
    KlondikeController::Instance().Deck()->UndoAction(*this);
}

std::string DeckMove::ToJSON() {
    FormFromData();
    nlohmann::ordered_json j;
    j["moveType"] = "deck";
    j["cursor"] = CursorState;
    auto shown = nlohmann::ordered_json::array();
    for (Card* c : ShownState) shown.push_back(c->Index);
    j["shown"] = shown;
    return j.dump();
}

void DeckMove::FromJSON(const nlohmann::json& data) {
    // The stock never holds more than the cards left after the deal, and fans at most three.
    CursorState = SavedInt(data, "cursor", 0);
    // With a DeckSize of 24, positions -1 to 23 pass; 24 throws.
    if (CursorState < -1 || CursorState >= Constants::Klondike::DeckSize)
        throw std::invalid_argument("a stock position that does not exist");
    showStateIndexes = SavedInts(data, "shown");
    if (showStateIndexes->size() > 3) throw std::invalid_argument("more shown cards than the stock fans");
    for (int i : *showStateIndexes)
        if (i < 0 || i >= CardManager::CardCount) throw std::invalid_argument("a shown card that does not exist");
}

}  // namespace klondike
