// Card input: presses pick a group up, drags carry it, releases drop it on a column or a
// foundation, and a press without a drag is a tap that sends the card to the best place.
#include <cmath>

#include "effects/EffectsManager.h"
#include "effects/SoundManager.h"
#include "platform/scene/Camera.h"
#include "platform/system/Screen.h"
#include "platform/input/Touches.h"
#include "play/KlondikeController.h"
#include "play/Move.h"
#include "types/MessageHandler.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "settings/GameSettings.h"
#include "theme/ThemeManager.h"

namespace klondike {

namespace {
// The particle trail behind dragged cards; it ends with the drag however the drag ends.
engine::ParticleSystem* Trace() {
    return EffectsManager::HasInstance() ? EffectsManager::Instance().TraceParticlesObject() : nullptr;
}

void StopTrace() {
    // Does nothing when no trail is showing, so it may be called for a group picked up without
    // one.
    if (auto* trace = Trace(); trace && trace->Object().ActiveSelf()) {
        trace->Stop();
        trace->Object().SetActive(false);
    }
}
}  // namespace

engine::Vec2 KlondikeController::GetTouchPosition() const {
    const auto& input = engine::Input::State();
    if (!mainCamera || input.TouchCount() == 0) return {0, 0};
    // With several fingers down, the last touch in the list leads the drag.
    const engine::Touch& touch = input.GetTouch(input.TouchCount() - 1);
    return mainCamera->ScreenToWorldPoint(touch.position, engine::Screen::Size()).XY();
}

void KlondikeController::UpdatePositions() {
    const engine::Vec2 touch = GetTouchPosition();
    // The offset keeps the grabbed point under the finger. A group at (4, 2) pressed at (5, 4) has
    // offset (1, 2); when the touch moves to (6, 4), the group goes to (5, 2).
    _pressedCards->SetPosition({touch.x - _pressedOffset.x, touch.y - _pressedOffset.y, 0});
    if (auto* trace = Trace(); trace && trace->Object().ActiveSelf()) trace->Object().SetPosition(_pressedCards->Position());
}

Slot* KlondikeController::FindSlotWithCard(const Card* card) const {
    for (auto* s : _stackRefs)
        if (s->ContainsCard(card)) return s;
    for (auto* s : _foundationRefs)
        if (s->ContainsCard(card)) return s;
    if (_deck->ContainsCard(card)) return _deck.get();
    return nullptr;
}

void KlondikeController::OnCardPressed(const CardEventArgs& a) { PickUp(a.Card, true); }

bool KlondikeController::PickUp(Card* c, bool withTrail) {
    // While the deal runs its columns are still filling: a card sent to one now would end up
    // under the cards dealt after it.
    if (IsGamePaused || IsCardsPressed() || IsDealingInProgress) return false;
    if (!c->IsUp) {
        Msg("Click on card prohibited: " + Card::GetCardName(c));
        return false;
    }
    OnAnyUserAction();
    Slot* slot = FindSlotWithCard(c);
    if (!slot) {
        Msg("Not valid card state: " + Card::GetCardName(c));
        return false;
    }
    _heldByKeys = false;
    _pressedCards = std::make_unique<CardGroup>(slot->GetGroup(c));
    // Animations are stopped before the position is read below, because that position is where a
    // failed move returns the group.
    _pressedCards->StopAllAnimation();
    if (GameSettings::Instance().Data.BgAnimEnabled) _pressedCards->PlaySelectAnimation();
    _originalCardsPos = _pressedCards->Position().XY();
    // Saved before SetLayer replaces it; DropPressedCards gives this layer back to the cards.
    _originalCardsLayer = _pressedCards->Root->SortingLayer();
    // Without a touch, GetTouchPosition gives (0, 0), so the offset is the negated position and
    // GroupRect still lands on the group: at (3, 2) the offset is (-3, -2), and 0 - (-3) is 3
    // again.
    _pressedOffset = GetTouchPosition() - _originalCardsPos;
    PlaySound(SoundId::PickUp, 0.5f, 1.0f);
    _pressedCards->SetLayer("Layer1");
    if (auto* trace = Trace(); trace && withTrail && GameSettings::Instance().Data.BgAnimEnabled) {
        trace->Object().SetPosition(_pressedCards->Position());
        trace->Object().SetActive(true);
        trace->Clear();
        trace->Play();
    }
    return true;
}

void KlondikeController::OnCardReleased(const CardEventArgs&) {
    OnAnyUserAction();
    // Cards held from the keyboard are not the pointer's to drop.
    if (IsGamePaused || !IsCardsPressed() || _heldByKeys) return;
    StopTrace();
    Slot* target = nullptr;
    if (CardCanBeMovedToSlot(target)) {
        DropPressedCards(target);
        return;
    }
    OnInvalidMove();
}

void KlondikeController::DropPressedCards(Slot* target) {
    CardGroup& group = *_pressedCards;
    const std::string layer = _originalCardsLayer;
    // The cards and the layer are copied into the callback, which must not depend on _pressedCards
    // still holding this group when it runs.
    const auto cards = group.AllCards();
    _heldByKeys = false;
    group.PlayReleaseAnimation([cards, layer] {
        for (Card* c : cards) c->SetSortingLayer(layer);
    });
    PlaySound(SoundId::Drop, 1.0f, 1.0f);
    MoveCardsBetweenSlots(group.Slot, group, target);
    CheckGame();
}

bool KlondikeController::AcceptsDrop(const Slot* slot, const CardGroup& group) const {
    // Dropping a group on its own slot is no move; on a pointer release this leads to
    // OnInvalidMove, which puts it back or treats it as a tap.
    if (slot == group.Slot) return false;
    for (auto* column : _stackRefs)
        if (column == slot) return column->CanPlaceGroup(group);
    for (auto* foundation : _foundationRefs)
        if (foundation == slot) return group.Size() == 1 && foundation->CanPlaceGroup(group);
    // Any other slot, the stock included, takes no drops.
    return false;
}

engine::Rect KlondikeController::GroupRect() const {
    const engine::Vec2 size = ThemeManager::CardSize();
    const engine::Vec2 touch = GetTouchPosition();
    // One card's size, centred on the dragged position however many cards the group has. With a 2
    // by 3 card, touch (5, 4) and offset (1, 1), the centre is (4, 3) and the corner (3, 1.5).
    return {touch.x - _pressedOffset.x - size.x / 2, touch.y - _pressedOffset.y - size.y / 2, size.x, size.y};
}

bool KlondikeController::CardCanBeMovedToSlot(Slot*& target) const {
    const CardGroup& group = *_pressedCards;
    const engine::Rect r = GroupRect();
    for (auto* column : _stackRefs) {
        // The head card is tested besides the slot, because a fanned column reaches beyond its
        // base. The first column in order that overlaps and accepts wins, not the one overlapped
        // most.
        const bool over = column->IsRectOverlapsSlot(r) || (column->Size() > 0 && column->Head()->IsRectOverlapsCard(r));
        if (over && AcceptsDrop(column, group)) {
            target = column;
            return true;
        }
    }
    for (auto* foundation : _foundationRefs) {
        if (foundation->IsRectOverlapsSlot(r) && AcceptsDrop(foundation, group)) {
            target = foundation;
            return true;
        }
    }
    return false;
}

bool KlondikeController::FindSlotForCardGroup(const CardGroup& group, Slot*& slot) const {
    // The current hint goes first, but only when it moves a group with the same root card; after
    // it come the foundations, for a single card, and then the columns.
    if (const Move* hint = _hintManager->CurrentHint(); hint && hint->IsPossible() && hint->Cards()->Root == group.Root) {
        slot = hint->To();
        return true;
    }
    if (group.Size() == 1)
        for (auto* f : _foundationRefs)
            if (f->CanPlaceCard(group.Root)) {
                slot = f;
                return true;
            }
    for (auto* c : _stackRefs)
        if (c->CanPlaceCard(group.Root)) {
            slot = c;
            return true;
        }
    return false;
}

bool KlondikeController::TryMoveByTap() {
    Slot* target = nullptr;
    // False leaves the table unchanged, and OnInvalidMove then answers with a shake.
    if (!GameSettings::Instance().Data.TapMoveEnabled || !FindSlotForCardGroup(*_pressedCards, target)) return false;
    PlaySound(SoundId::Drop, 1.0f, 1.0f);
    MoveCardsBetweenSlots(_pressedCards->Slot, *_pressedCards, target);
    CheckGame();
    return true;
}

bool KlondikeController::IfCardsWereMoved() const {
    const engine::Vec3 p = _pressedCards->Position();
    // Only x and y of the starting point were kept, so depth is measured from 0, the depth
    // UpdatePositions gives a dragged group.
    const engine::Vec3 d{p.x - _originalCardsPos.x, p.y - _originalCardsPos.y, p.z};
    return d.Length() > CardAnimationSettings::ShakeDistanceThres();
}

void KlondikeController::OnInvalidMove() {
    OnAnyUserAction();
    StopTrace();
    if (!_pressedCards) return;
    CardGroup& group = *_pressedCards;
    // A group held from the keys is simply put back; it must not reach the distance test below,
    // which would read an unmoved group as a tap.
    if (_heldByKeys) {
        PutBackHeldCards();
        return;
    }
    group.PlayReleaseAnimation(nullptr);
    // The distance separates a failed drag from a tap: beyond the threshold the cards return to
    // their start, within it the press tries to find them a place.
    if (IfCardsWereMoved()) {
        PlaySound(SoundId::Drop, 1.0f, 1.0f);
        group.Slot->RestoreGroupPos(group, {_originalCardsPos.x, _originalCardsPos.y, 0}, true);
        CheckGame();
        return;
    }
    if (!TryMoveByTap()) group.CancelMoveWithShake({_originalCardsPos.x, _originalCardsPos.y, 0});
}

void KlondikeController::MoveCardsBetweenSlots(Slot* from, const CardGroup& cards, Slot* to) {
    // Copied first: the group may be the pressed one, and the move keeps its own.
    const CardGroup group = cards;
    // The move is created while the cards still lie in their old slot, and its score is read
    // before std::move empties the pointer.
    auto move = std::make_unique<Move>(from, &group, to);
    AddScore(move->Score());
    _moveHistory.push_back(std::move(move));
    // Removed before being placed, so the cards are never listed in both slots at once.
    from->RemoveGroup(group);
    to->PlaceGroup(group, GameSettings::Instance().Data.BgAnimEnabled);
}

}  // namespace klondike
