/*
 * Builds one suit upwards from its Ace. A card joins the list at once, while its drawing order,
 * effect and sound wait until it lands, so the rules see the new head during the flight. After
 * landing, the two top cards stay visible and deeper ones are hidden; RemoveCard brings the next
 * one back.
 */
#include "play/KlondikeSlot.h"

#include "effects/GameEffect.h"
#include "effects/SoundManager.h"
#include "play/KlondikeController.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"

namespace klondike {

KlondikeSlot::KlondikeSlot(engine::Scene& scene, int index_, engine::GameObject* object, GameEffect* effect_)
    : Slot(scene, index_, object), effect(effect_) {
    if (object) object->SetName("freeSlot" + std::to_string(index_));
    if (effect) {
        auto& go = effect->Object();
        go.SetLayer(8);
        go.SetParent(slotObject, false);
        go.SetPosition(slotPosition);
    }
    baseOrder = 100;
    mainSprite->sortingOrder = 100;
}

void KlondikeSlot::SetPosition(engine::Vec3 p) {
    if (effect) effect->Object().SetPosition(p);
    Slot::SetPosition(p);
    for (Card* c : _cards) {
        // Depth is kept because AddCard gives each card its own z by its height in the pile.
        const float z = c->Object().Position().z;
        c->MoveInstantly({p.x, p.y, z});
    }
}

bool KlondikeSlot::CanPlaceCard(const Card* card) const {
    if (!card) return false;
    const Card* head = Head();
    if (!head) return card->Value() == ValueName::Ace;
    if (card->Suit() != head->Suit()) return false;
    const int diff = static_cast<int>(card->Value()) - static_cast<int>(head->Value());
    // The second test accepts a Two on an Ace whatever number the enum gives the Ace.
    return diff == 1 || (card->Value() == ValueName::Two && head->Value() == ValueName::Ace);
}

bool KlondikeSlot::CanPlaceGroup(const CardGroup& group) const {
    return group.Size() == 1 && CanPlaceCard(group.Root);
}

void KlondikeSlot::AddCard(Card* card, bool withAnimation, float delay) {
    Card* previous = Head();
    _cards.push_back(card);
    if (Size() > 1) previous->SetActive(false);
    card->Object().SetActive(true);
    const int count = Size();
    card->SetSortingLayer("Default");
    const engine::Vec3 target{slotPosition.x, slotPosition.y, -0.1f * static_cast<float>(count)};
    // The height is fixed at the start of the flight. For the third card count is 3: on landing,
    // index 1 drops to order 100, index 0 is hidden, and the new card is drawn above both.
    auto arrival = [this, card, count, withAnimation] {
        // The pile may have changed while the card was flying (an undo); only lay out what is there.
        if (count > 1 && count - 2 < Size()) _cards[static_cast<std::size_t>(count - 2)]->SetSortingOrder(baseOrder);
        if (count > 2 && count - 3 < Size()) _cards[static_cast<std::size_t>(count - 3)]->Object().SetActive(false);
        card->SetSortingOrder(baseOrder + card->LayerCount());
        if (withAnimation && effect) effect->Play();
        if (KlondikeController::HasInstance() && KlondikeController::Instance().IsGamePlayable)
            if (auto* sound = SoundManager::Instance()) sound->PlaySongNote();
    };
    if (withAnimation) {
        card->MoveWithAnimation(target, CardAnimationSettings::CardMoveDuration(), delay, arrival, true);
    } else {
        card->MoveInstantly(target);
        arrival();
    }
}

void KlondikeSlot::RemoveCard(Card* card) {
    Slot::RemoveCard(card);
    if (Size() > 0) {
        Card* head = Head();
        // Twice the base lifts the uncovered head above the order of 100 that it got when it was
        // covered.
        head->SetSortingOrder(2 * baseOrder + card->LayerCount());
        head->SetActive(true);
    }
    // The card below the new head was hidden when the removed card landed, and must show again in
    // case the head is dragged away.
    if (Size() >= 2) _cards[static_cast<std::size_t>(Size() - 2)]->Object().SetActive(true);
}

void KlondikeSlot::SetLayer(int layer) {
    if (effect) effect->Object().SetLayer(layer);
    glowSprite->Object().SetLayer(layer);
    slotObject->SetLayer(layer);
}

}  // namespace klondike
