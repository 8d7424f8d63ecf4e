/*
 * Looks for one move on the table by running five searches in turn, and outlines its source and
 * target piles on request. The first search that succeeds stores its move in the hint, which the
 * showing and hiding methods then read. When none succeeds, the controller is marked as not
 * playable. A step handed over by the solver is kept in a separate move, or as a flag when it is a
 * stock tap, so showing it leaves the searched hint in place.
 */
#include "play/HintEngine.h"

#include "effects/EffectsManager.h"
#include "play/KlondikeController.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "services/AnalyticsController.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "settings/GameSettings.h"

namespace klondike {

void HintEngine::Found(Slot* from, const CardGroup& group, Slot* to) { hint = std::make_unique<Move>(from, &group, to); }

void HintEngine::SearchPossibleMove() {
    // Once the game is marked unplayable the search stops here and leaves the old hint as it was,
    // until the flag is set again elsewhere.
    if (!controller.IsGamePlayable) return;
    const std::vector<Card*> available = controller.Deck()->AvailableCards();
    hint.reset();
    // The order is the priority: || stops at the first search that returns true, so a stock card
    // is suggested only when the columns and foundations offer nothing.
    if (SearchRunsBetweenColumns() || SearchHeadsToFoundations() || SearchFreeingForFoundation() ||
        SearchFoundationBackDown() || SearchStock(available))
        return;
    controller.IsGamePlayable = false;
}

// Tries only the whole face-up run of each column, because moving all of it uncovers a face-down
// card or empties the column. A King's run that still has face-down cards under it may go to an
// empty column; one that starts at the bottom may not.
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

// Looks for a face-up card that a foundation would take if the cards on it were gone, and suggests
// moving those cards to another column. With 8, 7, 6 face up and a foundation waiting for that 7,
// the hint moves the 6. The loop stops before the head, which the previous search has already
// tried.
bool HintEngine::SearchFreeingForFoundation() {
    const auto& stacks = controller.Stacks();
    for (auto* c : stacks) {
        const auto& cards = c->Cards();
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

// Suggests taking a foundation's top card back to a column when this gives another column's
// face-up run a place to go. For example, a red 7 returns onto a black 8 because a black 6 heads
// the run of a third column. Only the first of the two moves becomes the hint.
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
                // CheckCard lets an Ace lie on a Two, so without this line a Two could be called
                // back from its foundation just to receive an Ace.
                if (u->Value() == ValueName::Ace || h->Value() == ValueName::Ace) continue;
                Found(s, s->GetGroup(h), d);
                return true;
            }
        }
    }
    return false;
}

// Goes card by card, trying the foundations and then the columns for each, so a column move for an
// earlier card wins over a foundation move for a later one.
bool HintEngine::SearchStock(const std::vector<Card*>& available) {
    KlondikeDeck* deck = controller.Deck();
    for (Card* r : available) {
        CardGroup g(r);
        // The group is built by hand here rather than by a pile's GetGroup, so its slot has to be
        // filled in.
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

// Both kinds of request pass through here. The show callback runs before this method returns,
// which is why the callers may capture their arguments by reference.
void HintEngine::CountRequest(const std::function<void()>& show) {
    PlayerRating::SetPlayerPoints(GamePointsCase::TakeHint);
    PlayerController::HintCountPerGame += 1;
    show();
    const auto& data = GameSettings::Instance().Data;
    AnalyticsController::ShowHintEvent(ScoreTypeName(data.ScoreType), GameTypeName(controller.Deck()->DeckType()),
                                       PlayerController::DatabaseId());
}

void HintEngine::AnswerPlayerRequest() {
    CountRequest([this] { ShowHint(true); });
}

// The step as a hint: a move of the group it names, or, for a tap, no move (the stock is shown).
bool HintEngine::SetSolverHint(const solver::SolutionMove& step) {
    // Returns true with solverHint left null for a stock tap; AnswerSolverRequest takes that null
    // as the sign to outline the stock.
    solverHint.reset();
    solverTapShown = step.kind == solver::MoveKind::StockTap;
    if (solverTapShown) return true;
    const auto& slots = controller.Slots();
    const auto from = slots.find(step.from), to = slots.find(step.to);
    Card* root = controller.shuffleManager->CardIndexToRef(step.card);
    // A step that does not match the table, through an unknown slot name, no such card, or a card
    // that is not in the named pile, gives false and nothing is outlined.
    if (from == slots.end() || to == slots.end() || !root || !from->second->ContainsCard(root)) return false;
    // From the stock the named card goes alone; from a column GetGroup also takes the cards lying
    // on it.
    CardGroup group = from->second == controller.Deck() ? CardGroup(root) : from->second->GetGroup(root);
    group.Slot = from->second;
    solverHint = std::make_unique<Move>(from->second, &group, to->second);
    return true;
}

void HintEngine::AnswerSolverRequest(const solver::SolutionMove& step) {
    CountRequest([this, &step] {
        if (!GameSettings::Instance().Data.HintsEnabled || EffectsManager::Instance().IsFinalPlaying()) return;
        // Must come before SetSolverHint, which replaces the previous step: HideHint needs that
        // step to know which piles to stop animating, and it would also discard a new one.
        HideHint();
        if (!SetSolverHint(step)) return;
        controller.OnShowHintPlayerRequest.Raise();
        if (solverHint) {
            solverHint->From()->PlayHintAnimation(solverHint->Cards());
            solverHint->To()->PlayHintAnimation(nullptr);
        } else {
            controller.Deck()->PlayHintAnimation(nullptr);
        }
    });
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
    // A stock card that is not the current one has to be turned up first, so its target is not
    // outlined yet.
    if (from == deck && deck->CurrentActiveCard() != group->Root) return;
    hint->To()->PlayHintAnimation(nullptr);
}

void HintEngine::ShowLoseHint() {
    KlondikeDeck* deck = controller.Deck();
    if (deck->CanBeFlipped() && deck->Cursor() != -1) deck->PlayHintAnimation(nullptr);
}

// Stops the animations but keeps the searched hint for the next request; only the solver's step is
// discarded.
void HintEngine::HideHint() {
    if (solverHint) {
        solverHint->From()->StopHintAnimation();
        solverHint->To()->StopHintAnimation();
        solverHint.reset();
    }
    if (solverTapShown) controller.Deck()->StopHintAnimation();
    solverTapShown = false;
    // Without a valid hint the stock may still be animated by ShowLoseHint, so it is stopped on
    // its own.
    if (!HasValidHint()) {
        controller.Deck()->StopHintAnimation();
        return;
    }
    hint->From()->StopHintAnimation();
    hint->To()->StopHintAnimation();
}

}  // namespace klondike
