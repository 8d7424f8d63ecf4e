/*
 * Lays out a table column, with its cards stored from the bottom up and each drawn lower on the
 * screen than the one before. A card's position is the sum of the gaps of the cards under it:
 * backOffset for a face-down card, faceOffset for a face-up one. When a group would make the
 * column too long, faceOffset shrinks and the cards are placed again. Sorting order, collider
 * height and the shadow of the face-down pile depend on the same card list, so adding, removing
 * and turning cards update them too.
 */
#include "play/KlondikeCardStack.h"

#include <algorithm>

#include "effects/SoundManager.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "settings/GameSettings.h"
#include "theme/ThemeManager.h"

namespace klondike {

KlondikeCardStack::KlondikeCardStack(engine::Scene& scene, int index_) : Slot(scene, index_, nullptr) {
    baseOrder = 100;
    slotPosition = {ThemeManager::CardSize().x * static_cast<float>(index_), 0, 0};
    slotObject->SetActive(false);
}

float KlondikeCardStack::CardHeight() const { return ThemeManager::CardSize().y; }

void KlondikeCardStack::SetPosition(engine::Vec3 p) {
    Slot::SetPosition(p);
    UpdatePosition();
}

// True when the first card may lie on the second, such as a red 6 on a black 7. Aces are tested by
// name, so the result does not depend on whether the enum puts them below Two or above King: an
// Ace goes on a Two, and nothing goes on an Ace.
bool KlondikeCardStack::CheckCard(const Card* from, const Card* to) {
    if (!Card::CardsOfOppositeColor(from, to)) return false;
    const int f = static_cast<int>(from->Value()), t = static_cast<int>(to->Value());
    if (t - f == 1 && to->Value() != ValueName::Ace) return true;
    return to->Value() == ValueName::Two && from->Value() == ValueName::Ace;
}

bool KlondikeCardStack::CanPlaceCard(const Card* card) const {
    if (!card) return false;
    if (_cards.empty()) return card->Value() == ValueName::King;
    return CheckCard(card, Head());
}

// Only the root is tested; the cards above it are taken to be in sequence already.
bool KlondikeCardStack::CanPlaceGroup(const CardGroup& group) const { return CanPlaceCard(group.Root); }

int KlondikeCardStack::FaceUpCount() const {
    return static_cast<int>(std::count_if(_cards.begin(), _cards.end(), [](const Card* c) { return c->IsUp; }));
}

Card* KlondikeCardStack::FirstFaceUp() const {
    for (Card* c : _cards)
        if (c->IsUp) return c;
    return nullptr;
}

// Adds up the gaps of the cards below the index, so the card itself does not count. With two
// face-down cards and one face-up card under it, card 3 lies at 2 * backOffset + faceOffset. An
// index below 1 or past the last card gives 0, so a new card must be in the list before its offset
// is asked for.
float KlondikeCardStack::CardOffset(int index) const {
    if (index >= Size()) return 0;
    float offset = 0;
    for (int i = 0; i < index; ++i) offset += _cards[static_cast<std::size_t>(i)]->IsUp ? faceOffset : backOffset;
    return offset;
}

engine::Vec3 KlondikeCardStack::CardPosition(int index) const {
    return {slotPosition.x, slotPosition.y - CardOffset(index), 0};
}

void KlondikeCardStack::UpdatePosition() {
    for (int i = 0; i < Size(); ++i) _cards[static_cast<std::size_t>(i)]->MoveInstantly(CardPosition(i));
}

// Sets the face-up gap so that the column, with the group if one is given, fits maxLen, but never
// wider than maxOffset. With maxLen 10, backOffset 1, three cards face down and five face up,
// there are four gaps and (10 - 3) / 4 = 1.75 is the limit. It moves no cards; callers follow it
// with UpdatePosition.
void KlondikeCardStack::CalculateOffset(const CardGroup* groupToAdd) {
    if (!groupToAdd && (_cards.empty() || FaceUpCount() < 2)) {
        faceOffset = maxOffset;
        return;
    }
    const int down = (Size() - FaceUpCount()) + (groupToAdd ? groupToAdd->FaceDownCount() : 0);
    const int up = FaceUpCount() + (groupToAdd ? groupToAdd->FaceUpCount() : 0) - 1;
    // A single face-up card has no gap after it, and the division below would be by zero.
    if (up == 0) {
        faceOffset = maxOffset;
        return;
    }
    faceOffset = std::min(maxOffset, (maxLen - backOffset * static_cast<float>(down)) / static_cast<float>(up));
}

// Has to run before the group is added, because CalculateOffset counts the group on top of the
// cards already in the column.
void KlondikeCardStack::FitSize(const CardGroup& group) {
    const float length =
        CardOffset(Size() - 1) + faceOffset * static_cast<float>(group.Size() - 1) + CardHeight() * 0.5f;
    if (length > maxLen) {
        CalculateOffset(&group);
        UpdatePosition();
    }
}

// Face-down cards are numbered from 0 and face-up ones from baseOrder, counted from the first
// face-up card. With three cards down and two up, the last card has i = 4 and gets baseOrder +
// LayerCount * (4 + 2 - 5), one step above the first face-up card. This relies on the face-up
// cards lying together at the top.
int KlondikeCardStack::CardOrder(const Card* card) const {
    const auto it = std::find(_cards.begin(), _cards.end(), card);
    const int i = static_cast<int>(it - _cards.begin());
    if (!card->IsUp) return i * card->LayerCount();
    return baseOrder + card->LayerCount() * (i + FaceUpCount() - Size());
}

void KlondikeCardStack::UpdateOrder() {
    for (Card* c : _cards) c->SetSortingOrder(CardOrder(c));
    UpdateShadowCount(Size() - FaceUpCount() - 1);
}

void KlondikeCardStack::UpdateShadow(float length) {
    // An empty column also leaves here, both counts being 0, before front() is read.
    if (FaceUpCount() == Size()) return;
    Card& bottom = *_cards.front();
    if (Size() > 1) {
        CardGroup::StrechShadowY(length, bottom);
    } else {
        bottom.SetShadowSize({1, 1});
        bottom.SetShadowPosition({0, 0, 0});
    }
    bottom.SetShadowRendererEnabled(true);
}

void KlondikeCardStack::AddCard(Card* card, bool withAnimation, float delay) {
    // The old head has to be read before the push, after which Head() would be the new card.
    Card* head = Head();
    _cards.push_back(card);
    if (Size() > 1) head->SetActive(head->IsUp);
    card->Object().SetLocalEulerAngles({0, 0, 0});
    const int count = Size();
    card->SetSortingOrder(CardOrder(card));
    card->SetColliderH(CardHeight());
    card->Object().SetActive(true);
    if (count > 1) head->SetColliderH(card->IsUp ? faceOffset : backOffset);
    const float offset = CardOffset(count - 1);
    const engine::Vec3 target{slotPosition.x, slotPosition.y - offset, card->Object().Position().z};
    // Shadows change on landing, not on departure. The offset is captured now because more cards
    // may have joined the column by the time an animated card arrives.
    auto arrival = [this, card, offset] {
        if (!card->IsUp) UpdateShadow(offset);
        // The bottom card carries the shadow of the face-down pile, even when the cards dealt
        // onto it are already on their way when it lands.
        card->SetShadowRendererEnabled(card->IsUp || (!_cards.empty() && _cards.front() == card));
    };
    if (withAnimation) {
        card->MoveWithAnimation(target, CardAnimationSettings::CardMoveDuration(), delay, arrival, true);
    } else {
        card->MoveInstantly(target);
        arrival();
    }
}

// Makes room first, so that each card heads for its final gap. The root leaves at once and the
// others follow at one, two, three delays, and so on.
void KlondikeCardStack::PlaceGroup(const CardGroup& group, bool withAnimation) {
    FitSize(group);
    AddCard(group.Root, withAnimation, 0);
    for (std::size_t k = 0; k < group.Elements.size(); ++k)
        AddCard(group.Elements[k], withAnimation,
                static_cast<float>(k + 1) * CardAnimationSettings::CardGroupDelay());
}

void KlondikeCardStack::RemoveCard(Card* card) {
    Slot::RemoveCard(card);
    Card* head = Head();
    // Done before the head is turned: if it is the only card left, UpdateShadow would return early
    // once it is face up, and the shadow would keep its stretched size. The length leaves out the
    // head, which is about to leave the face-down pile.
    if (head && !head->IsUp) UpdateShadow(CardOffset(Size() - 2));
    OpenCard(head);
}

void KlondikeCardStack::OpenCard(Card* card) {
    if (!card) return;
    if (!card->IsUp) {
        card->SetSide(false, true, 0, -1);
        // CardOrder depends on the side showing, so it is asked again after the turn to lift the
        // card into the face-up range.
        card->SetSortingOrder(CardOrder(card));
        card->SetShadowRendererEnabled(true);
        PlaySound(SoundId::FlipUp, 0.5f, 1.0f);
    }
    // The head is no longer covered, so it gets its full height back, even when it was face up
    // already.
    card->SetColliderH(CardHeight());
}

void KlondikeCardStack::RemoveGroup(const CardGroup& group) {
    Slot::RemoveGroup(group);
    // Widens the gaps again once the remaining cards fit. An emptied column has length 0 and
    // returns to maxOffset.
    if (!(CardOffset(Size() - 1) > maxLen)) {
        CalculateOffset(nullptr);
        UpdatePosition();
    }
}

// The group is the card and everything lying on it, in column order; a card that is not in this
// column comes back alone.
CardGroup KlondikeCardStack::GetGroup(Card* card) {
    CardGroup group(card);
    group.Slot = this;
    const auto it = std::find(_cards.begin(), _cards.end(), card);
    if (it != _cards.end())
        for (auto above = it + 1; above != _cards.end(); ++above) group.AddElement(*above);
    return group;
}

// Places come from the cards' indexes in the column, not from the position passed in, so the cards
// must still be in the list.
void KlondikeCardStack::RestoreGroupPos(CardGroup& group, engine::Vec3, bool withAnimation) {
    const bool animated = withAnimation && GameSettings::Instance().Data.BgAnimEnabled;
    const auto cards = group.AllCards();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        Card* c = cards[k];
        const auto it = std::find(_cards.begin(), _cards.end(), c);
        const engine::Vec3 place = CardPosition(static_cast<int>(it - _cards.begin()));
        if (animated)
            c->MoveWithAnimation(place, CardAnimationSettings::CardMoveDuration(),
                                 static_cast<float>(k) * CardAnimationSettings::CardGroupDelay(), nullptr, false);
        else
            c->MoveInstantly(place);
    }
}

// A group means this column is the source and its cards are outlined. Null means it is the target:
// the head is outlined, or the empty place if there is no card.
void KlondikeCardStack::PlayHintAnimation(const CardGroup* group) {
    if (group) {
        for (Card* e : group->Elements) e->PlayHintAnimation();
        group->Root->PlayHintAnimation();
        return;
    }
    if (Card* head = Head())
        head->PlayHintAnimation();
    else
        Slot::PlayHintAnimation(nullptr);
}

void KlondikeCardStack::StopHintAnimation() {
    // Goes through all the cards, since the ones outlined earlier may have been a whole run or
    // just the head.
    for (Card* c : _cards) c->StopHintAnimation();
    Slot::StopHintAnimation();
}

void KlondikeCardStack::SetMaxLen(float value) {
    if (value == maxLen) return;
    maxLen = value;
    CalculateOffset(nullptr);
    UpdatePosition();
}

void KlondikeCardStack::SetBackOffset(float value) {
    if (value == backOffset) return;
    backOffset = value;
    UpdatePosition();
}

void KlondikeCardStack::SetMaxOffset(float value) {
    if (value == maxOffset) return;
    // The gap follows the new maximum only if the column was not squeezed. Exact comparison works
    // because an unsqueezed faceOffset is a direct copy of maxOffset; a squeezed one stays until
    // CalculateOffset runs again.
    const bool wasCurrent = maxOffset == faceOffset;
    maxOffset = value;
    if (wasCurrent) {
        faceOffset = value;
        UpdatePosition();
    }
}

}  // namespace klondike
