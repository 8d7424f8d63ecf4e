#pragma once
// Whether a restored game's moves fit its table: undone from the last to the first on the cards
// as they lie, each move must find its cards on top of the pile it put them on, each stock action
// its fan among the stock's cards, and the table they lead back to must be the saved deal as it
// was dealt (nothing on the foundations, the deal's columns in order, the rest in the stock). A
// history that does not would, undone, put a card in two places or replay another deal.
namespace klondike {

class KlondikeController;

bool HistoryReplaysToADeal(KlondikeController& controller);

}  // namespace klondike
