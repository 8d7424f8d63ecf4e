// A deal played by its code: the Id of a deal of the base, or the encoded shuffle of any deal.
#include "play/KlondikeController.h"
#include "table/CardManager.h"

namespace klondike {

bool KlondikeController::PlayDealByCode(const std::string& code) {
    if (_isInitInProgress || IsDealingInProgress || !_deck) return false;
    const auto parsed = CardManager::ParseDealCode(code);
    if (!parsed) return false;
    if (parsed->baseId) {
        if (!shuffleManager->HasBaseDeal(_deck->DeckType(), *parsed->baseId)) return false;
        NewGameDebug(*parsed->baseId);
        return true;
    }
    Redeal([this, cards = parsed->cards] {
        shuffleManager->forcedFirstDeal = cards;
        shuffleManager->Shuffle(false, _deck->DeckType());
    });
    return true;
}

}  // namespace klondike
