#pragma once
// The card set's deal draws its difficulty from the player's rating and notes a stored deal in the
// player record; both live above the card set, so the scene connects them here.
namespace klondike {

class CardManager;

void ConnectDealToPlayerRecord(CardManager& cards);

}  // namespace klondike
