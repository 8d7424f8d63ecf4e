/*
 * Makes the card objects on the first Init, puts the same ones back into a neutral pose on later
 * calls, then paints them from the theme and follows the picker's changes. A card's place in
 * _cards equals its Index, so looking one up is a plain array access. Presses and releases of each
 * card are passed on through CardPressed and CardReleased, which lets a listener subscribe here
 * instead of to the cards.
 */
#include "table/CardManager.h"

#include <algorithm>
#include <string>

#include "theme/ThemeManager.h"

namespace klondike {

// The root is stored first because CreateCardObject dereferences it, and the cards must exist
// before the three Apply calls, which loop over _cards and would paint nothing.
void CardManager::Init(engine::GameObject& cardRoot) {
    _cardRoot = &cardRoot;
    InitCards();
    ApplyTheme();
    ApplyCardBack();
    ApplyCardsStyle();
    // Init runs for every new game; the picker's events keep one subscription each.
    UnsubscribePicker();
    if (pickerEvents.cardBackChanged) pickerEvents.cardBackChanged->Subscribe([this] { ApplyCardBack(); }, this);
    if (pickerEvents.cardStyleChanged) pickerEvents.cardStyleChanged->Subscribe([this] { ApplyCardsStyle(); }, this);
}

// The events belong to no scene and outlive this one.
void CardManager::OnDestroy() { UnsubscribePicker(); }

void CardManager::UnsubscribePicker() {
    if (pickerEvents.cardBackChanged) pickerEvents.cardBackChanged->UnsubscribeOwner(this);
    if (pickerEvents.cardStyleChanged) pickerEvents.cardStyleChanged->UnsubscribeOwner(this);
}

void CardManager::InitCards() {
    if (_cards.empty()) {
        _cards.reserve(CardCount);
        for (int i = 0; i < CardCount; ++i) _cards.push_back(&CreateCardObject(i));
        return;
    }
    for (Card* c : _cards) {
        auto& go = c->Object();
        go.SetLocalEulerAngles({0, 0, 0});
        go.SetLocalScale({1, 1, 0});
        c->SetShadowSize({1, 1});
        c->SetShadowPosition({0, 0, 0});
        c->SetSpriteRendererEnabled(true);
    }
}

Card& CardManager::CreateCardObject(int i) {
    Card& card = cardTemplate(GetScene(), *_cardRoot);
    card.Index = i;
    // This name goes into the text of GetCurrentShuffleData, which SetRestoredDeal compares with
    // the player record, so a new format stops recorded deals from matching.
    card.Object().SetName("card_" + std::to_string(i) + "(" + Card::GetCardName(&card) + ")");
    card.Object().SetActive(false);
    // InitCards creates cards only while the set is empty, so a card is subscribed once and one
    // press raises one event.
    card.Pressed.Subscribe([this](const CardEventArgs& a) { OnCardPressed(a); }, this);
    card.Released.Subscribe([this](const CardEventArgs& a) { OnCardReleased(a); }, this);
    return card;
}

void CardManager::ApplyTheme() {
    for (Card* c : _cards) {
        c->SetGlowSprite(ThemeManager::GlowSprite());
        c->SetHintSprite(ThemeManager::HintSprite());
    }
}

void CardManager::ApplyCardBack() {
    const engine::Sprite back = ThemeManager::BackSprite();
    for (Card* c : _cards) c->SetCardBack(back);
}

void CardManager::ApplyCardsStyle() {
    for (Card* c : _cards) c->SetCardStyle(ThemeManager::CardSprite(c->Index));
}

void CardManager::OnCardPressed(const CardEventArgs& a) { CardPressed.Raise(a); }
void CardManager::OnCardReleased(const CardEventArgs& a) { CardReleased.Raise(a); }

void CardManager::SetCardsVisibility(bool visible) {
    for (Card* c : _cards) c->SetLayer(visible ? 0 : 3);
}

bool CardManager::IsAllCardsUp() const {
    // The empty test matters: all_of is true for an empty range, which would report a set not yet
    // created as all face up.
    return !_cards.empty() && std::all_of(_cards.begin(), _cards.end(), [](Card* c) { return c->IsUp; });
}

Card* CardManager::CardIndexToRef(int index) const {
    if (_cards.empty() || index < 0 || index >= CardCount) return nullptr;
    return _cards[static_cast<std::size_t>(index)];
}

// The result keeps the length and order of the list, with null where an index is out of range. A
// null list or an empty card set gives an empty result.
std::vector<Card*> CardManager::CardIndexesToRefs(const std::vector<int>* indexes) const {
    std::vector<Card*> result;
    if (!indexes || _cards.empty()) return result;
    result.reserve(indexes->size());
    for (int i : *indexes) result.push_back(CardIndexToRef(i));
    return result;
}

}  // namespace klondike
