/*
 * Supplies the default pile behaviour that derived slots inherit. The pile is a vector of card
 * pointers the slot does not own, and its last entry is the head. Group calls break down into the
 * virtual card calls, so overriding AddCard or RemoveCard also changes PlaceGroup, RemoveGroup and
 * SetState. Prepare has to follow the constructor, since it makes the glow renderer that
 * PlayHintAnimation uses without a check. Saving turns cards into indexes; loading turns them back
 * through cardManager, which must be set first.
 */
#include "table/Slot.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "table/CardManager.h"
#include "settings/GameSettings.h"
#include "theme/ThemeManager.h"

namespace klondike {

Slot::Slot(engine::Scene& scene, int index_, engine::GameObject* object) : index(index_) {
    slotObject = object ? object : &scene.CreateObject("slot");
    mainSprite = slotObject->GetComponent<engine::SpriteRenderer>();
    if (!mainSprite) mainSprite = &slotObject->AddComponent<engine::SpriteRenderer>();
}

Slot::~Slot() {
    if (t_hint) t_hint->Kill();
}

void Slot::Prepare() {
    slotObject->SetName(Name());
    auto& glowObject = slotObject->GetScene().CreateObject("glow", slotObject);
    glowObject.SetLayer(slotObject->Layer());
    glowSprite = &glowObject.AddComponent<engine::SpriteRenderer>();
    glowSprite->color = {1, 1, 1, 0};
    // Copied once, so the theme pictures must be loaded before slots are made; a later load does
    // not reach this renderer.
    glowSprite->sprite = ThemeManager::HintSprite();
    glowSprite->sortingOrder = 300;
    glowSprite->SetEnabled(false);
    slotPosition = {0, 0, 0};
}

void Slot::SetPosition(engine::Vec3 p) {
    slotPosition = p;
    if (slotObject) slotObject->SetPosition(p);
}

bool Slot::ContainsCard(const Card* c) const { return std::find(_cards.begin(), _cards.end(), c) != _cards.end(); }

void Slot::Clear() { _cards.clear(); }

bool Slot::CanBePicked(const CardGroup& cg) const {
    if (!ContainsCard(cg.Root)) return false;
    // A larger group passes on its root alone; only a single card has to be the head.
    if (cg.Size() >= 2) return true;
    return Head() == cg.Root;
}

// An absent card is ignored. The cards left keep their old sorting orders until UpdateOrder runs.
void Slot::RemoveCard(Card* c) {
    auto it = std::find(_cards.begin(), _cards.end(), c);
    if (it != _cards.end()) _cards.erase(it);
}

void Slot::RemoveGroup(const CardGroup& cg) {
    RemoveCard(cg.Root);
    for (Card* e : cg.Elements) RemoveCard(e);
}

void Slot::PlaceGroup(const CardGroup& cg, bool withAnimation) {
    AddCard(cg.Root, withAnimation, 0);
    for (Card* e : cg.Elements) AddCard(e, withAnimation, 0);
}

CardGroup Slot::GetGroup(Card* c) {
    CardGroup g(c);
    g.Slot = this;
    return g;
}

// Ignores the animation and the delay and sets no position; that is left to overrides.
void Slot::AddCard(Card* c, bool, float) {
    _cards.push_back(c);
    // Counted after the push, so the third card gets order 2.
    c->SetSortingOrder(Size() - 1);
    c->SetSortingLayer("Default");
    c->Object().SetLocalEulerAngles({0, 0, 0});
    c->SetSide(false, false, 0, -1);
    c->Object().SetActive(true);
}

bool Slot::CanPlaceCard(const Card*) const { return true; }
bool Slot::CanPlaceGroup(const CardGroup&) const { return true; }

void Slot::RestoreGroupPos(CardGroup& cg, engine::Vec3 pos, bool withAnimation) {
    const bool animated = withAnimation && GameSettings::Instance().Data.BgAnimEnabled;
    const float duration = CardAnimationSettings::CardMoveDuration();
    if (animated)
        cg.Root->MoveWithAnimation(pos, duration, 0, nullptr, false);
    else
        cg.Root->MoveInstantly(pos);
    for (std::size_t k = 0; k < cg.Elements.size(); ++k) {
        Card* e = cg.Elements[k];
        // The root starts at once and the elements follow in turn: the first waits one group
        // delay, the second two.
        if (animated)
            e->MoveWithAnimation(pos, duration, static_cast<float>(k + 1) * CardAnimationSettings::CardGroupDelay(),
                                 nullptr, false);
        else
            e->MoveInstantly(pos);
    }
}

// Closes gaps after a removal: orders 0, 2, 3 become 0, 1, 2.
void Slot::UpdateOrder() {
    for (int i = 0; i < Size(); ++i) _cards[static_cast<std::size_t>(i)]->SetSortingOrder(i);
}

void Slot::SetSprite(const engine::Sprite& sprite) {
    if (slotObject) mainSprite->sprite = sprite;
}

const engine::Sprite& Slot::Mark() const {
    // Static, so the returned reference stays valid when there is no renderer.
    static const engine::Sprite none;
    return slotObject && mainSprite ? mainSprite->sprite.Get() : none;
}

SlotState Slot::GetState() const {
    SlotState state;
    state.SlotName = Name();
    state.AddField("index", index);
    if (!_cards.empty()) {
        std::vector<int> indexes;
        indexes.reserve(_cards.size());
        for (Card* c : _cards) indexes.push_back(c->Index);
        state.CardIndexes = std::move(indexes);
    }
    return state;
}

bool Slot::SetState(const SlotState& state) {
    // The old pile goes before any check, so a false result leaves the slot empty.
    Clear();
    if (!cardManager) return false;
    const auto cards = cardManager->CardIndexesToRefs(state.CardIndexes ? &*state.CardIndexes : nullptr);
    // A state naming a card that does not exist is refused whole: half a pile is no game.
    if (std::find(cards.begin(), cards.end(), nullptr) != cards.end()) return false;
    if (!cards.empty()) PlaceGroup(CardGroup(cards), false);
    return true;
}

void Slot::StopHintAnimation() {
    if (t_hint) t_hint->Complete();
}

void Slot::PlayHintAnimation(const CardGroup*) {
    // Needed on a restart too, because the completion callback turned the glow off.
    glowSprite->SetEnabled(true);
    if (t_hint) {
        t_hint->Restart();
        return;
    }
    t_hint = Card::CreateHintAnimation(*glowSprite);
    // The callback captures the renderer pointer, not the slot.
    auto* glow = glowSprite;
    t_hint->OnComplete([glow] { glow->SetEnabled(false); });
}

bool Slot::IsRectOverlapsSlot(const engine::Rect& rect) const {
    // Tests one card-sized area around slotPosition, however far the pile spreads: at x = 2 a card
    // 0.8 wide covers 1.6 to 2.4.
    return engine::Rect::FromCenter(slotPosition.XY(), ThemeManager::CardSize()).Overlaps(rect);
}

}  // namespace klondike
