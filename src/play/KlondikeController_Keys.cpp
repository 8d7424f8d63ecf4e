// The keyboard's hand: cards picked up, dropped and tapped from the keys go through the same
// steps as the pointer's press, drop and tap, with the same rules, sounds, scores and undo.
#include "effects/SoundManager.h"
#include "play/KlondikeController.h"
#include "table/Card.h"

namespace klondike {

bool KlondikeController::PickUpWithKeys(Card* card) {
    if (!PickUp(card, false)) return false;
    _heldByKeys = true;
    return true;
}

bool KlondikeController::DropHeldCards(Slot* target) {
    if (!IsHeldByKeys() || IsGamePaused) return false;
    OnAnyUserAction();
    if (!target || !AcceptsDrop(target, *_pressedCards)) {
        // Refused as a tap that fits nowhere is, but the cards stay in hand for another try.
        _pressedCards->PlayShakeAnimation();
        PlaySound(SoundId::Shake, 0.4f, 1.0f);
        return false;
    }
    DropPressedCards(target);
    return true;
}

void KlondikeController::PutBackHeldCards() {
    if (!IsHeldByKeys()) return;
    CardGroup& group = *_pressedCards;
    _heldByKeys = false;
    group.PlayReleaseAnimation(nullptr);
    PlaySound(SoundId::Drop, 1.0f, 1.0f);
    // Where the slot lays the cards now: the screen may have turned while they were held. (A
    // column finds each card's place itself.)
    const engine::Vec3 home = group.Slot == _deck.get() ? _deck->FlippedCardPosition(0) : group.Slot->Position();
    group.Slot->RestoreGroupPos(group, home, true);
    group.SetLayer(_originalCardsLayer);
    CheckGame();
}

bool KlondikeController::TapWithKeys(Card* card) {
    // A press that never moved is a tap when it ends: the best place, or a shake.
    if (!PickUp(card, false)) return false;
    OnInvalidMove();
    return true;
}

}  // namespace klondike
