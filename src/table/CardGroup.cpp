/*
 * Handles a run of cards as one unit while it is dragged, dropped or refused. The root leads: the
 * other cards follow at fixed offsets below it, and its shadow is stretched to stand for the whole
 * run while the run is lifted. Releasing gives each card its own shadow and touch area back. A
 * refused move puts the run back in place first and shakes it afterwards.
 */
#include "table/CardGroup.h"

#include <cassert>
#include <cmath>

#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "table/Slot.h"
#include "settings/GameSettings.h"
#include "theme/ThemeManager.h"

namespace klondike {

using engine::Vec3;

CardGroup::CardGroup(Card* root) : Root(root) {}

// The first card becomes the root and the rest keep their order. The list must not be empty, as
// the assert checks only in debug builds.
CardGroup::CardGroup(const std::vector<Card*>& cards) {
    assert(!cards.empty() && "a card group needs at least one card");
    Root = cards.front();
    for (std::size_t i = 1; i < cards.size(); ++i) AddElement(cards[i]);
}

int CardGroup::FaceCount(bool isUp) const {
    int n = 0;
    for (Card* c : AllCards()) n += c->IsUp == isUp ? 1 : 0;
    return n;
}

const std::string& CardGroup::Layer() const { return Root->SortingLayer(); }

void CardGroup::SetLayer(const std::string& sortingLayer) {
    for (Card* c : AllCards()) c->SetSortingLayer(sortingLayer);
}

Vec3 CardGroup::Position() const { return Root->Object().Position(); }

void CardGroup::SetPosition(Vec3 p) {
    Root->Object().SetPosition(p);
    // Elements and dragOffsets run in parallel, so both must grow together, as AddElement does.
    for (std::size_t i = 0; i < Elements.size(); ++i) Elements[i]->Object().SetPosition(p + dragOffsets[i]);
}

std::vector<Card*> CardGroup::AllCards() const {
    std::vector<Card*> all;
    all.reserve(Elements.size() + 1);
    all.push_back(Root);
    all.insert(all.end(), Elements.begin(), Elements.end());
    return all;
}

void CardGroup::AddElement(Card* c) {
    Elements.push_back(c);
    const float h = ThemeManager::CardSize().y;
    // The size already counts the new card, so with a card height of 2.4 the first element sits 1
    // below the root and the second 2 below.
    dragOffsets.push_back({0, -static_cast<float>(Elements.size()) * h / 2.4f, 0});
}

// Scaling grows the shadow both ways from its centre, so it is moved down by half the growth to
// keep its top edge still. With h 2 and offset 1, the scale is 1.5 and the shift -0.5: the top
// stays at 1 and the bottom goes from -1 to -2.
void CardGroup::StrechShadowY(float offset, Card& root) {
    const float h = root.Size().y + 2 * root.ShadowBorder().y;
    const float s = (h + offset) / h;
    root.SetShadowSize({1, s});
    root.SetShadowPosition({0, -h * (s - 1) / 2, 0});
}

void CardGroup::PlaySelectAnimation() {
    if (!GameSettings::Instance().Data.BgAnimEnabled) return;
    if (!Elements.empty()) {
        // The root is about to grow by the lift scale, and its shadow with it.
        StrechShadowY(std::abs(dragOffsets.back().y) / CardAnimationSettings::SelectedScaleRate(), *Root);
        // Read after the stretch has moved the shadow, so that the lift below starts from that
        // shift.
        shadowY = -Root->ShadowPosition().y;
    }
    t_shadow = Root->MoveShadowWithAnimation({ShadowOffset, -shadowY - ShadowOffset, 0});
    Root->PlaySelectAnimation();
    for (Card* e : Elements) {
        // The root's stretched shadow covers these cards, and with their colliders off only the
        // root takes the pointer.
        e->SetShadowRendererEnabled(false);
        e->SetActive(false);
        e->PlaySelectAnimation();
    }
}

void CardGroup::PlayReleaseAnimation(std::function<void()> endAction) {
    // Cleared before the settings check, so the group is marked as released even with animations
    // off.
    Active = false;
    if (!GameSettings::Instance().Data.BgAnimEnabled) return;
    if (t_shadow && t_shadow->IsActive() && t_shadow->IsPlaying()) {
        // Stops the lift's shadow tween, which would otherwise pull the same shadow against the
        // new one.
        t_shadow->Rewind();
        t_shadow->Kill();
    }
    Root->PlayReleaseAnimation(std::move(endAction));
    Root->SetShadowSize({1, 1});
    Root->SetShadowPosition({ShadowOffset, -ShadowOffset, 0});
    t_shadow = Root->MoveShadowWithAnimation({0, 0, 0});
    for (Card* e : Elements) {
        e->SetShadowPosition({ShadowOffset, -ShadowOffset, 0});
        e->MoveShadowWithAnimation({0, 0, 0});
        e->PlayReleaseAnimation(nullptr);
        e->SetShadowRendererEnabled(true);
        e->SetActive(true);
    }
}

void CardGroup::StopAllAnimation() {
    for (Card* c : AllCards()) c->StopAllAnimation();
}

void CardGroup::PlayShakeAnimation() {
    // Each card's shake takes its present position as its resting place, so the slot arranges the
    // group first.
    Slot->RestoreGroupPos(*this, Position(), false);
    for (Card* c : AllCards()) c->PlayShakeAnimation();
}

void CardGroup::CancelMoveWithShake(Vec3 originalCardsPos) {
    SetPosition(originalCardsPos);
    SetLayer("Default");
    // The sound hook is optional and may be unset.
    if (playSound) playSound(SoundId::Shake, 0.4f, 1.0f);
    PlayShakeAnimation();
}

}  // namespace klondike
