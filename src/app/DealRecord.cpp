/*
 * Joins the card set to the player record through three callbacks: one supplies the next
 * difficulty, one writes a stored deal into PlayerController when it is dealt, and one reads it
 * back. They capture nothing, so they depend on no object's lifetime here.
 */
#include "app/DealRecord.h"

#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "table/CardManager.h"

namespace klondike {

void ConnectDealToPlayerRecord(CardManager& cards) {
    cards.nextDifficulty = [] { return PlayerRating::PlayerShuffleDifficulty(); };
    cards.storedDealDealt = [](const CardManager::StoredDeal& deal) {
        PlayerController::SetCurrentShuffleData(deal.data);
        PlayerController::SetCurrentShuffleNumber(deal.number);
        PlayerController::SetShufflesInCollection(deal.inCollection);
        // A deal without a difficulty leaves the recorded one as it was.
        if (deal.difficulty) PlayerController::SetShuffleDifficulty(*deal.difficulty);
        PlayerController::SetDatabaseId(deal.databaseId);
    };
    cards.recordedDeal = [] {
        CardManager::StoredDeal deal;
        deal.data = PlayerController::CurrentShuffleData();
        deal.difficulty = PlayerController::ShuffleDifficulty();
        deal.databaseId = PlayerController::DatabaseId();
        // The number and the collection size are not read back; they keep the values a new
        // StoredDeal has.
        return deal;
    };
}

}  // namespace klondike
