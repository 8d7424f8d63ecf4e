/*
 * Looks for one move by running five searches in order of preference and stops at the first hit,
 * which Found stores as the current hint. The show and hide methods animate the two slots of that
 * stored move, asking again each time whether it is still possible. When all five searches fail,
 * the controller is marked as not playable.
 */
#include "play/HintEngine.h"

#include "effects/EffectsManager.h"
#include "play/KlondikeController.h"
#include "table/Card.h"
#include "settings/GameSettings.h"

namespace klondike {

void HintEngine::Found(Slot* from, const CardGroup& group, Slot* to) { hint = std::make_unique<Move>(from, &group, to); }

void HintEngine::SearchPossibleMove() {
    // Once a search has failed, this returns at once until other code sets IsGamePlayable again.
    if (!controller.IsGamePlayable) return;
    const std::vector<Card*> available = controller.Deck()->AvailableCards();
    hint.reset();
    if (SearchRunsBetweenColumns() || SearchHeadsToFoundations() || SearchFreeingForFoundation() ||
        SearchFoundationBackDown() || SearchStock(available))
        return;
    controller.IsGamePlayable = false;
}

// Only the full face-up run of each column is tried here; splitting a run is left to
// SearchFreeingForFoundation.
bool HintEngine::SearchRunsBetweenColumns() {
    const auto& stacks = controller.Stacks();
    for (auto* c : stacks) {
        Card* f = c->FirstFaceUp();
        if (!f) continue;
        const CardGroup g = c->GetGroup(f);
        for (auto* d : stacks) {
            if (d == c || !d->CanPlaceGroup(g)) continue;
            // A whole column onto an empty one changes nothing.
            if (c->Cards().front() == f && d->Size() == 0) continue;
            Found(c, g, d);
            return true;
        }
    }
    return false;
}

bool HintEngine::SearchHeadsToFoundations() {
    for (auto* c : controller.Stacks()) {
        Card* head = c->Head();
        if (!head) continue;
        for (auto* s : controller.Foundation()) {
            if (!s->CanPlaceCard(head)) continue;
            Found(c, c->GetGroup(head), s);
            return true;
        }
    }
    return false;
}

// Looks for a face-up card that a foundation would take but that is covered, and offers to move
// the cards above it. With a black five on a wanted red six, the hint is the five going to another
// red six.
bool HintEngine::SearchFreeingForFoundation() {
    const auto& stacks = controller.Stacks();
    for (auto* c : stacks) {
        const auto& cards = c->Cards();
        // The bound leaves out the head, which has nothing on it and was tried by
        // SearchHeadsToFoundations.
        for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
            Card* x = cards[i];
            if (!x->IsUp) continue;
            for (auto* s : controller.Foundation()) {
                if (!s->CanPlaceCard(x)) continue;
                const CardGroup g = c->GetGroup(cards[i + 1]);
                for (auto* d : stacks) {
                    if (d == c || !d->CanPlaceGroup(g)) continue;
                    Found(c, g, d);
                    return true;
                }
            }
        }
    }
    return false;
}

// Offers to bring a foundation card down when it would give another column's run a place. With a
// red six on the foundation, a black seven heading one column and a run starting at a black five
// in another, the six goes onto the seven so that the five can follow.
bool HintEngine::SearchFoundationBackDown() {
    const auto& stacks = controller.Stacks();
    for (auto* s : controller.Foundation()) {
        Card* h = s->Head();
        if (!h) continue;
        for (auto* d : stacks) {
            if (!d->CanPlaceCard(h)) continue;
            for (auto* e : stacks) {
                if (e == d) continue;
                Card* u = e->FirstFaceUp();
                if (!u || !KlondikeCardStack::CheckCard(u, h)) continue;
                // A Two is not brought down merely to receive an Ace.
                if (u->Value() == ValueName::Ace || h->Value() == ValueName::Ace) continue;
                Found(s, s->GetGroup(h), d);
                return true;
            }
        }
    }
    return false;
}

bool HintEngine::SearchStock(const std::vector<Card*>& available) {
    KlondikeDeck* deck = controller.Deck();
    // Each card is tried on the foundations and then on the columns before the next card is looked
    // at, so the order of the available cards decides first.
    for (Card* r : available) {
        CardGroup g(r);
        g.Slot = deck;
        for (auto* s : controller.Foundation()) {
            if (!s->CanPlaceCard(r)) continue;
            Found(deck, g, s);
            return true;
        }
        for (auto* d : controller.Stacks()) {
            if (!d->CanPlaceCard(r)) continue;
            Found(deck, g, d);
            return true;
        }
    }
    return false;
}

void HintEngine::ShowHint(bool playerRequest) {
    if (!GameSettings::Instance().Data.HintsEnabled || EffectsManager::Instance().IsFinalPlaying()) return;
    if (playerRequest) controller.OnShowHintPlayerRequest.Raise();
    if (HasValidHint())
        ShowCurrentHint();
    else
        ShowLoseHint();
}

void HintEngine::ShowCurrentHint() {
    Slot* from = hint->From();
    const CardGroup* group = hint->Cards();
    from->PlayHintAnimation(group);
    KlondikeDeck* deck = controller.Deck();
    // The hinted card may not be the one now showing in the stock; then only the stock is
    // animated, because the target can't be used until that card is turned up.
    if (from == deck && deck->CurrentActiveCard() != group->Root) return;
    hint->To()->PlayHintAnimation(nullptr);
}

void HintEngine::ShowLoseHint() {
    KlondikeDeck* deck = controller.Deck();
    if (deck->CanBeFlipped() && deck->Cursor() != -1) deck->PlayHintAnimation(nullptr);
}

// Call this while the shown hint is still stored and possible; after that only the stock's
// animation, the one ShowLoseHint starts, is stopped here.
void HintEngine::HideHint() {
    if (!HasValidHint()) {
        controller.Deck()->StopHintAnimation();
        return;
    }
    hint->From()->StopHintAnimation();
    hint->To()->StopHintAnimation();
}

}  // namespace klondike
