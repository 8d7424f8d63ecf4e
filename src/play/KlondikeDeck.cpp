/*
 * Keeps the stock and its waste as one list, _cards, with the turned cards at the front and
 * _cursor at the next card to turn, or -1 once the last one is turned. _shown holds the newest
 * turned cards, fanned beside the stock; older ones lie flushed in a pile under the fan. A click
 * goes through PerformDeckAction, which saves cursor and fan in a DeckMove before it turns cards
 * or starts the stock over, and UndoAction restores them from that move. After a change of cursor
 * or fan, UpdateShown and UpdateFlushed place the turned cards again.
 */
#include "play/KlondikeDeck.h"

#include <algorithm>
#include <sstream>

#include "effects/SoundManager.h"
#include "platform/scene/BoxCollider2D.h"
#include "platform/files/JsonInt.h"
#include "platform/scene/Scene.h"
#include "play/DeckMove.h"
#include "play/KlondikeController.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "table/CardManager.h"
#include "settings/GameSettings.h"
#include "theme/ThemeManager.h"
#include "ui/UILayout.h"

namespace klondike {
namespace {
bool Animations() { return GameSettings::Instance().Data.BgAnimEnabled; }
float MoveTime() { return CardAnimationSettings::CardMoveDuration(); }
float Rotate() { return CardAnimationSettings::CardRotateDuration(); }
}  // namespace

// The object carries the DeckController whose DeckClicked event InitDeck subscribes to, and a
// collider the size of a card.
engine::GameObject& KlondikeDeck::CreateDeckObject(engine::Scene& scene) {
    auto& object = scene.CreateObject("deck");
    object.SetLayer(8);
    object.AddComponent<DeckController>();
    object.AddComponent<engine::BoxCollider2D>().size = ThemeManager::CardSize();
    object.SetActive(false);  // shown by the layout
    return object;
}

KlondikeDeck::KlondikeDeck(engine::Scene& scene, int index_, engine::GameObject* object)
    : Slot(scene, index_, object) {
    // Stock cards sort downwards from this number and turned cards upwards, so both groups share
    // one range without mixing: 24 stock cards take 199 to 176 after a deal, and turned ones start
    // at 200.
    baseOrder = 200;
    _cursor = 0;
    auto& icon = scene.CreateObject("deckImage", slotObject);
    icon.SetLayer(8);
    _iconRenderer = &icon.AddComponent<engine::SpriteRenderer>();
    _iconRenderer->sortingOrder = -2;
    _iconRenderer->color = {1, 1, 1, 0.5f};
    icon.SetActive(false);
}

// _shownStep is how many cards one click turns, _shownMaxCount how many the fan can show.
// OneOnThree turns one at a time but keeps the last three in view. Cards already fanned are not
// laid again here.
void KlondikeDeck::SetDeckType(GameType type) {
    _type = type;
    switch (type) {
        case GameType::OneOnOne: _shownStep = 1, _shownMaxCount = 1; break;
        case GameType::OneOnThree: _shownStep = 1, _shownMaxCount = 3; break;
        case GameType::ThreeOnThree: _shownStep = 3, _shownMaxCount = 3; break;
    }
}

// _flips counts finished passes through the stock. With the ThreeFlips setting on, the third
// finished pass brings it to 3 and no further action is possible.
bool KlondikeDeck::CanBeFlipped() const {
    return !_cards.empty() && (!GameSettings::Instance().Data.ThreeFlips || _flips < 3);
}

int KlondikeDeck::PassesLeft() const { return std::max(0, 3 - _flips); }

// Turned cards that no longer fit in the fan: 7 turned with a fan of 3 leaves 4 flushed.
int KlondikeDeck::FlushedSize() const { return std::max(0, TurnedCount() - _shownMaxCount); }

bool KlondikeDeck::InAnimation() const {
    return std::any_of(_cards.begin(), _cards.end(), [](const Card* c) { return c->InAnimation(); });
}

int KlondikeDeck::PositionOf(const Card* card) const {
    const auto it = std::find(_cards.begin(), _cards.end(), card);
    return it == _cards.end() ? -1 : static_cast<int>(it - _cards.begin());
}

void KlondikeDeck::SetLayer(int layer) {
    slotObject->SetLayer(layer);
    mainSprite->Object().SetLayer(layer);
    glowSprite->Object().SetLayer(layer);
    _iconRenderer->Object().SetLayer(layer);
}

void KlondikeDeck::SetIconVisible(bool visible) { _iconRenderer->Object().SetActive(visible); }

// Turns the next cards, or starts the stock over when the cursor is -1. Returns null, with nothing
// changed, if the stock is empty or its passes are used up. Otherwise the caller owns the returned
// move.
std::unique_ptr<DeckMove> KlondikeDeck::PerformDeckAction(bool animate) {
    if (!CanBeFlipped() || _cards.empty()) return nullptr;
    // Moves still running from an earlier click are cut short, so they can't carry cards to places
    // that the new action has changed.
    if (InAnimation())
        for (Card* c : _cards) c->StopAllAnimation();
    // Price, cursor and fan are all taken before anything changes: DeckMoveScore looks at the
    // cursor to tell a turn from a fresh start, and undo needs the old values.
    auto move = std::make_unique<DeckMove>(DeckMoveScore());
    move->CursorState = _cursor;
    move->ShownState = _shown;
    animate = animate && Animations();
    if (_cursor == -1) {
        ResetDeck(animate);
    } else {
        ShowCards();
        // A pass counts as finished when its last card is turned, not when the stock is started
        // over. UndoAction relies on this when it takes a flip back.
        if (_cursor == -1) _flips += 1;
        UpdateShown(false, animate, animate);
        UpdateFlushed(animate, 0);
    }
    return move;
}

// Only starting over can cost points, and not with Standard scoring. One-card games pay 100 each
// time. ThreeOnThree has _flips at 1 and 2 for its first two fresh starts, which are free; from
// the third on each costs 20.
int KlondikeDeck::DeckMoveScore() const {
    if (_cursor != -1) return 0;
    const auto& data = GameSettings::Instance().Data;
    if (data.ScoreType == ScoreType::Standard) return 0;
    if (data.DeckType != GameType::ThreeOnThree) return -100;
    return _flips < 3 ? 0 : -20;
}

// Pushes up to _shownStep cards into the fan, dropping the oldest when it is full. With 5 cards
// and a step of 3, the first click moves the cursor from 0 to 3; the second turns cards 3 and 4,
// then sets it to -1 and stops early. The growing delay spaces the sounds out.
void KlondikeDeck::ShowCards() {
    const int c0 = _cursor;
    float delay = 0;
    for (int i = c0; i < c0 + _shownStep; ++i) {
        if (static_cast<int>(_shown.size()) == _shownMaxCount) _shown.erase(_shown.begin());
        _shown.push_back(_cards[static_cast<std::size_t>(i < Size() ? i : 0)]);
        PlaySound(SoundId::TurnCard, 0.5f, SoundManager::RandomPitch(), delay);
        if (_cursor >= Size() - 1) {
            _cursor = -1;
            break;
        }
        _cursor += 1;
        delay += MoveTime();
    }
}

void KlondikeDeck::ResetDeck(bool withAnimation) {
    if (Size() >= 2)
        PlaySound(SoundId::Recycle, 0.4f, SoundManager::RandomPitch());
    else
        PlaySound(SoundId::Drop, 0.5f, SoundManager::RandomPitch());
    _cursor = 0;
    for (int p = 0; p < Size(); ++p) {
        Card* card = _cards[static_cast<std::size_t>(p)];
        // The index is handed over to spare a search per card. This comes before the movement
        // below, so the cards are face down and in stock order when they set off.
        ReturnCardToDeck(card, p);
        card->StopAllAnimation();
        if (withAnimation) {
            // Cards start from the far end of the fan and return one after another, each a quarter
            // of the group delay behind the one before.
            card->MoveInstantly(FlippedCardPosition(_shownMaxCount - 1));
            card->MoveWithAnimation(slotPosition, MoveTime(), CardAnimationSettings::CardGroupDelay() * p * 0.25f, nullptr,
                                    false);
        } else {
            card->MoveInstantly(slotPosition);
        }
        card->SetShadowRendererEnabled(p == Size() - 1);
    }
    _shown.clear();
    SetIconVisible(false);
}

// An index of -1 means the position is looked up now. The animated undo uses this, as its callback
// runs only when the card arrives. Lower indexes sort higher, keeping the next card to turn on
// top, and only the bottom card casts a shadow.
void KlondikeDeck::ReturnCardToDeck(Card* card, int index, bool) {
    if (index == -1) index = PositionOf(card);
    card->SetSortingOrder(baseOrder - index);
    card->SetSide(true, false, 0, -1);
    card->Object().SetActive(true);
    card->SetShadowRendererEnabled(index == Size() - 1);
}

// Lays out the fan, with i = 0 the newest card, placed nearest the stock and sorted highest. An
// empty fan returns at once and leaves the icon as it is.
void KlondikeDeck::UpdateShown(bool backwards, bool withRotation, bool withAnimation) {
    const int n = static_cast<int>(_shown.size());
    if (n == 0) return;
    const bool animated = withAnimation && Animations();
    for (int i = 0; i < n; ++i) {
        Card* card = _shown[static_cast<std::size_t>(n - 1 - i)];
        const int a = n - i;
        // For three cards, a normal turn starts the oldest after 1 rotation time and the newest
        // after 3. Backwards, the newest starts after 3 and the oldest after 5, leaving room for
        // the cards that undo sends back first.
        const float delay = static_cast<float>(backwards ? i + _shownMaxCount : a) * Rotate();
        card->StopAllAnimation();
        if (animated)
            card->MoveWithAnimation(FlippedCardPosition(i), MoveTime(), delay, nullptr, false);
        else
            card->MoveInstantly(FlippedCardPosition(i));
        card->SetSortingOrder(baseOrder + TurnedCount() + card->LayerCount() * (a + 1));
        card->SetSide(false, withRotation, delay, -1);
        card->SetShadowRendererEnabled(true);
        card->Object().SetActive(true);
        card->SetActive(card == CurrentActiveCard());
    }
    _iconRenderer->sprite = !CanBeFlipped()                            ? ThemeManager::StopSprite()
                            : GameSettings::Instance().Data.ThreeFlips ? ThemeManager::RecycleSprite(PassesLeft())
                                                                       : ThemeManager::RecycleSprite();
    // The icon marks a stock with every card turned; UpdateShown picks its sprite by whether
    // another pass is allowed.
    SetIconVisible(_cursor == -1 && !_cards.empty());
}

void KlondikeDeck::UpdateFlushed(bool withAnimation, float delay) {
    const bool animated = withAnimation && Animations();
    const int flushed = FlushedSize();
    // The pile lies under the oldest fan card, so the place depends on how many cards are shown.
    // _shown must be up to date before this is called.
    const engine::Vec3 place = FlippedCardPosition(static_cast<int>(_shown.size()) - 1);
    float d = 0;
    for (int p = 0; p < flushed; ++p) {
        Card* card = _cards[static_cast<std::size_t>(p)];
        if (animated)
            card->MoveWithAnimation(place, MoveTime(), d, nullptr, false);
        else
            card->MoveInstantly(place);
        // Sorted by position from baseOrder, which stays below the fan, since UpdateShown adds the
        // whole turned count and more.
        card->SetSortingOrder(baseOrder + p);
        card->SetSide(false, false, 0, -1);
        card->SetActive(false);
        card->SetShadowRendererEnabled(p == flushed - 1);
        card->SetGlowRendererEnabled(false);
        d += delay;
    }
}

// The horizontal layout fans the cards along y, any other along x. Index 0 is nearest the stock
// and higher indexes lie farther away: each step is half a card's width along x, or its height
// divided by 2.4 along y.
engine::Vec3 KlondikeDeck::FlippedCardPosition(int cardIndex) const {
    if (UILayout::HasInstance() && UILayout::Instance().LayoutType() == CardLayout::Horizontal)
        return {slotPosition.x, DeckYPos(cardIndex), slotPosition.z};
    return {DeckXPos(cardIndex), slotPosition.y, slotPosition.z};
}

float KlondikeDeck::DeckXPos(int index) const {
    const float w = ThemeManager::CardSize().x;
    return slotPosition.x - w - OFFSET_X * w - 0.5f * w * static_cast<float>(index);
}

float KlondikeDeck::DeckYPos(int index) const {
    const float h = ThemeManager::CardSize().y;
    return slotPosition.y + h + OFFSET_Y * h + (h / 2.4f) * static_cast<float>(index);
}

// Has two modes. Until isReady is set it fills the stock face down, the first card on top;
// afterwards it takes back a card that undo returns to the waste.
void KlondikeDeck::AddCard(Card* card, bool, float) {
    card->SetColliderH(ThemeManager::CardSize().y);
    if (!isReady) {
        // Read before the new card joins, because the shadow passes from the old bottom card to
        // the new one.
        Card* previous = Head();
        Slot::AddCard(card, false, 0);
        card->MoveInstantly(slotPosition);
        card->SetSide(true, false, 0, -1);
        card->SetSortingOrder(baseOrder - Size());
        if (previous) previous->SetShadowRendererEnabled(false);
        card->SetShadowRendererEnabled(true);
        return;
    }
    // A waste card coming back by undo becomes the newest turned card.
    const int at = TurnedCount();
    // With 5 cards turned, the card goes in at index 5 and the cursor moves from 5 to 6, so the
    // next card to turn stays the same. A cursor of -1 is kept, as the whole stock is still
    // turned.
    _cards.insert(_cards.begin() + at, card);
    if (_cursor != -1) _cursor += 1;
    card->SetSortingLayer("Default");
    if (static_cast<int>(_shown.size()) == _shownMaxCount) {
        _shown.front()->SetSortingOrder(baseOrder + std::max(0, TurnedCount() - _shownMaxCount));
        _shown.erase(_shown.begin());
    }
    _shown.push_back(card);
    UpdateShown(false, false, true);
    UpdateFlushed(true, 0);
}

void KlondikeDeck::RemoveCard(Card* card) {
    const auto it = std::find(_shown.begin(), _shown.end(), card);
    if (it != _shown.end()) {
        _shown.erase(it);
        const int turned = TurnedCount();
        // Refills the fan from the flushed pile. With 7 turned and a fan of 3 showing cards 4 to
        // 6, taking card 6 brings in index 7 - 3 - 1 = 3, so cards 3 to 5 show. The index counts
        // on the taken card still being in _cards, which is why Slot::RemoveCard comes last.
        if (turned > _shownMaxCount) _shown.insert(_shown.begin(), _cards[static_cast<std::size_t>(turned - _shownMaxCount - 1)]);
        // The list gets one shorter in front of the cursor, so it steps back to point at the same
        // card. A cursor of -1 must not change.
        if (_cursor > 0) _cursor -= 1;
        UpdateShown(false, false, Animations());
    }
    Slot::RemoveCard(card);
}

void KlondikeDeck::Clear() {
    Slot::Clear();
    _cursor = 0;
    _flips = 0;
    _shown.clear();
    SetIconVisible(false);
}

// Lists the cards that come to the top when turning goes on from the given index. The last card is
// added if the steps miss it, because a short final turn still ends on it: 8 cards from index 2 in
// steps of 3 give 2, 5 and 7.
std::vector<Card*> KlondikeDeck::DeckCardsFrom(int from) const {
    std::vector<Card*> result;
    for (int p = from; p >= 0 && p < Size(); p += _shownStep) result.push_back(_cards[static_cast<std::size_t>(p)]);
    if (!_cards.empty() && std::find(result.begin(), result.end(), _cards.back()) == result.end())
        result.push_back(_cards.back());
    return result;
}

// Lists the current top and what further turns would uncover, then what a pass from the start
// would, without repeats. The second list can differ because playing a card shifts the steps. Once
// the last pass is finished, only the active card remains.
std::vector<Card*> KlondikeDeck::AvailableCards() const {
    if (_cards.empty()) return {};
    if (_cursor == -1 && !CanBeFlipped()) {
        if (Card* active = CurrentActiveCard()) return {active};
        return {};
    }
    std::vector<Card*> result;
    if (!_shown.empty()) result = DeckCardsFrom(TurnedCount() - 1);
    for (Card* c : DeckCardsFrom(_shownStep - 1))
        if (std::find(result.begin(), result.end(), c) == result.end()) result.push_back(c);
    return result;
}

bool KlondikeDeck::ContainsCard(const Card* card) const {
    const auto available = AvailableCards();
    return std::find(available.begin(), available.end(), card) != available.end();
}

// Holds for cards that turning would bring up too, not only for the one on top of the waste.
bool KlondikeDeck::CanBePicked(const CardGroup& group) const { return ContainsCard(group.Root); }

void KlondikeDeck::SetPosition(engine::Vec3 p) {
    const engine::Vec3 old = slotPosition;
    Slot::SetPosition(p);
    for (Card* c : _cards) c->MoveInstantly(p);
    const engine::Vec3 d = p - old;
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
        // Both places are worked out from slotPosition, so the turned cards are laid again,
        // without animation, once the slot has its new position.
        UpdateFlushed(false, 0);
        UpdateShown(false, false, false);
    }
}

// Points at the waste card when the hinted group starts with it; otherwise the stock slot itself
// is highlighted.
void KlondikeDeck::PlayHintAnimation(const CardGroup* group) {
    if (group && !_shown.empty() && CurrentActiveCard() == group->Root) {
        CurrentActiveCard()->PlayHintAnimation();
        return;
    }
    Slot::PlayHintAnimation(nullptr);
}

void KlondikeDeck::UndoAction(const DeckMove& action) {
    _cursor = action.CursorState;
    const int a = action.ShownState.empty() ? -1 : PositionOf(action.ShownState.back());
    const int b = CurrentActiveCard() ? PositionOf(CurrentActiveCard()) : -1;
    // The number of cards the move turned. If the old fan ended at index 2 and the active card is
    // at 5, t is 3. Undoing a fresh start finds no active card, so t is not positive and no card
    // flies back.
    const int t = b - a;
    if (t > 0 && !_shown.empty()) {
        const int shownCount = static_cast<int>(_shown.size());
        const int back = std::min(t, shownCount);
        // Newest first, each one rotation time after the last, the reverse of the order they were
        // turned in.
        for (int r = 0; r < back; ++r) {
            Card* card = _shown[static_cast<std::size_t>(shownCount - 1 - r)];
            const float delay = static_cast<float>(r) * Rotate();
            card->StopAllAnimation();
            card->SetSide(true, true, delay, baseOrder + 1 - shownCount + r);
            if (Animations()) {
                card->MoveWithAnimation(slotPosition, Rotate(), delay, [this, card] { ReturnCardToDeck(card, -1); },
                                        false);
            } else {
                card->MoveInstantly(slotPosition);
                ReturnCardToDeck(card, -1);
            }
        }
    }
    // True when the move had turned the last card: with 24 cards, a saved cursor of 21 and t of 3,
    // 21 equals 24 - 3. That turn had added a flip, which is taken off again.
    if (action.CursorState == Size() - t) _flips -= 1;
    _shown = action.ShownState;
    // A saved cursor of -1 means the undone move started the stock over, so the flushed pile has
    // to come back too. The delays add up to _shownMaxCount rotation times: 21 flushed cards and a
    // fan of 3 wait a seventh of a rotation each. The fan's first card sets off just then.
    if (_cursor == -1) {
        const int flushed = FlushedSize();
        if (flushed > 0)
            UpdateFlushed(true, Rotate() * static_cast<float>(_shownMaxCount) / static_cast<float>(flushed));
        else
            UpdateFlushed(false, 0);
    }
    UpdateShown(true, false, true);
}

SlotState KlondikeDeck::GetState() const {
    SlotState state;
    state.SlotName = Name();
    state.AddField("cursor", _cursor);
    state.AddField("shownStep", _shownStep);
    state.AddField("flips", _flips);
    state.AddField("shownMaxCount", _shownMaxCount);
    state.AddField("flushedCards", FlushedSize());
    std::string shown;
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        if (i) shown += SHOWN_SEPARATOR;
        shown += std::to_string(_shown[i]->Index);
    }
    state.AddField("shownIndexes", shown);
    // An empty stock leaves CardIndexes unset, which SetState passes on as a null pointer.
    if (!_cards.empty()) {
        std::vector<int> indexes;
        for (Card* c : _cards) indexes.push_back(c->Index);
        state.CardIndexes = indexes;
    }
    return state;
}

// Reads everything into locals and checks it before any member but _cards changes. A refusal
// returns false, and GameInit builds a clean table when the restore is refused. The refill needs
// isReady to be false; otherwise AddCard would insert the cards as returned waste and shift the
// restored cursor.
bool KlondikeDeck::SetState(const SlotState& state) {
    _cards.clear();
    auto& manager = *cardManager;
    const auto cards = manager.CardIndexesToRefs(state.CardIndexes ? &*state.CardIndexes : nullptr);
    int cursor = _cursor, flips = _flips, shownStep = _shownStep, shownMaxCount = _shownMaxCount;
    // A number beyond an int is refused with the state: cast down it would wrap to some value
    // that passes the checks below.
    bool inRange = true;
    // A field that is missing or not an integer keeps the deck's present value; only an integer
    // too large for an int spoils the state.
    auto readInt = [&state, &inRange](const char* key, int& into) {
        const auto* f = state.Field(key);
        if (!f || !f->is_number_integer()) return;
        const auto value = engine::JsonInt(*f);
        if (value) into = *value;
        inRange = inRange && value;
    };
    readInt("cursor", cursor);
    readInt("flips", flips);
    readInt("shownStep", shownStep);
    readInt("shownMaxCount", shownMaxCount);
    std::vector<Card*> shown = _shown;
    if (const auto* f = state.Field("shownIndexes"); f && f->is_string() && !f->get<std::string>().empty()) {
        shown.clear();
        std::stringstream in(f->get<std::string>());
        std::string part;
        while (std::getline(in, part, SHOWN_SEPARATOR)) {
            try {
                if (Card* c = manager.CardIndexToRef(std::stoi(part))) shown.push_back(c);
            } catch (const std::exception&) {
                // An unreadable entry is left out; the rest of the fan still shows.
            }
        }
    }
    // Values no game of ours makes would send the turning, the fan and undo outside the list;
    // such a state is refused and the stock stays empty.
    const int size = static_cast<int>(cards.size());
    // The cursor may be -1 or an index into the list, so 24 cards allow -1 to 23 and an empty
    // stock -1 or 0. Every card of the fan must also be in the stock's own list, and the fan can't
    // exceed its maximum.
    const bool valid =
        inRange && std::find(cards.begin(), cards.end(), nullptr) == cards.end() && (shownStep == 1 || shownStep == 3) &&
        (shownMaxCount == 1 || shownMaxCount == 3) && flips >= 0 && cursor >= -1 && cursor <= std::max(0, size - 1) &&
        static_cast<int>(shown.size()) <= shownMaxCount &&
        std::all_of(shown.begin(), shown.end(),
                    [&cards](Card* c) { return std::find(cards.begin(), cards.end(), c) != cards.end(); });
    if (!valid) {
        _cursor = 0;
        _shown.clear();
        return false;
    }
    _cursor = cursor;
    _flips = flips;
    _shownStep = shownStep;
    _shownMaxCount = shownMaxCount;
    _shown = shown;
    // AddCard puts every card face down on the stock, so the turned ones are laid out after the
    // loop, from the restored cursor and fan.
    for (Card* c : cards) AddCard(c, false, 0);
    UpdateFlushed(false, 0);
    UpdateShown(false, false, false);
    return true;
}

}  // namespace klondike
