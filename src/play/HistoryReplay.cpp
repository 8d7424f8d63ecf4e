/*
 * Checks a restored history by undoing it on copies of the piles, so no card on the table moves.
 * The copies are taken from the slots, the moves are taken back from newest to oldest, and the
 * result is compared with the shuffled deal. The first mismatch ends the check with false.
 */
#include "play/HistoryReplay.h"

#include <algorithm>
#include <map>
#include <vector>

#include "play/Constants.h"
#include "play/DeckMove.h"
#include "play/KlondikeCardStack.h"
#include "play/KlondikeController.h"
#include "play/KlondikeDeck.h"
#include "play/KlondikeSlot.h"
#include "play/Move.h"
#include "table/Card.h"
#include "table/CardManager.h"

namespace klondike {
namespace {
using Piles = std::map<const Slot*, std::vector<const Card*>>;

// Takes the group off the end of its target pile and puts it back on its source. If the target is
// K, Q, J and the move names Q, J, the target becomes K and the source gains Q, J. Missing cards
// or slots, or a move from a pile to itself, fail.
bool UndoCardMove(Move& move, Piles& piles) {
    move.FormFromData();
    const CardGroup* group = move.Cards();
    if (!group || !move.From() || !move.To() || move.From() == move.To()) return false;
    const std::vector<Card*> cards = group->AllCards();
    if (std::find(cards.begin(), cards.end(), nullptr) != cards.end()) return false;
    auto& to = piles[move.To()];
    // The size test has to come first, as otherwise the iterator for the comparison would start
    // before the beginning of the pile. The order of the cards must match too.
    if (to.size() < cards.size() || !std::equal(cards.begin(), cards.end(), to.end() - static_cast<long>(cards.size())))
        return false;
    to.resize(to.size() - cards.size());
    auto& from = piles[move.From()];
    from.insert(from.end(), cards.begin(), cards.end());
    return true;
}

// A stock action moves no card between piles; what it names must lie in the stock then.
bool FitsStock(DeckMove& move, const std::vector<const Card*>& stock) {
    move.FormFromData();
    const int size = static_cast<int>(stock.size());
    // For a stock of five cards the cursor may be -1 to 4; an empty stock still allows -1 and 0.
    if (move.CursorState < -1 || move.CursorState > std::max(0, size - 1) || move.ShownState.size() > 3) return false;
    return std::all_of(move.ShownState.begin(), move.ShownState.end(),
                       [&stock](const Card* c) { return std::find(stock.begin(), stock.end(), c) != stock.end(); });
}
}  // namespace

bool HistoryReplaysToADeal(KlondikeController& controller) {
    Piles piles;
    for (const auto& [name, slot] : controller.Slots()) piles[slot] = {slot->Cards().begin(), slot->Cards().end()};
    auto& history = controller.History();
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (auto* move = dynamic_cast<Move*>(it->get())) {
            if (!UndoCardMove(*move, piles)) return false;
        } else if (auto* deck = dynamic_cast<DeckMove*>(it->get())) {
            if (!FitsStock(*deck, piles[controller.Deck()])) return false;
        }
    }
    for (const KlondikeSlot* foundation : controller.Foundation())
        if (!piles[foundation].empty()) return false;
    // The deal these cards came from, as it was dealt: the stock's cards first (their order
    // there follows the turning), then column after column from the bottom card up.
    const std::vector<Card*>& dealt = controller.shuffleManager->ShuffledCards;
    const auto deckSize = static_cast<std::size_t>(Constants::Klondike::DeckSize);
    // The offsets below rely on a full deck: 24 stock cards and 1 + 2 + ... + 7 = 28 column cards
    // make 52.
    if (dealt.size() != CardManager::CardCount) return false;
    std::vector<const Card*> stock = piles[controller.Deck()];
    std::vector<const Card*> dealtStock(dealt.begin(), dealt.begin() + static_cast<long>(deckSize));
    // Sorting by pointer compares the two stocks as sets, whatever order the cards are in.
    std::sort(stock.begin(), stock.end());
    std::sort(dealtStock.begin(), dealtStock.end());
    if (stock != dealtStock) return false;
    // Column i must hold exactly i + 1 cards. The first takes index 24 of the deal, the second 25
    // and 26, and the seventh 45 to 51.
    std::size_t next = deckSize;
    for (std::size_t i = 0; i < controller.Stacks().size(); ++i) {
        const auto& column = piles[controller.Stacks()[i]];
        if (column.size() != i + 1 || !std::equal(column.begin(), column.end(), dealt.begin() + static_cast<long>(next)))
            return false;
        next += i + 1;
    }
    return true;
}

}  // namespace klondike
