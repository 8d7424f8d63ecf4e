/*
 * Lets the keyboard play the table through a cursor made of a place and, in a column, a number of
 * cards counted from its end. OnKey moves the cursor or asks the controller to pick up, drop, tap
 * or put back cards; the controller keeps the held cards, so the cursor asks it for them each
 * time. Update then draws one ring round the cursor's place and another round the held cards, from
 * their current positions. Awake has to make both rings before Update runs.
 */
#include "play/CardCursor.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "effects/EffectsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/input/Touches.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Selectable.h"
#include "play/KlondikeController.h"
#include "services/AdsManager.h"
#include "table/Card.h"
#include "theme/ThemeManager.h"
#include "ui/UILayout.h"

namespace klondike {
namespace {
using Place = CardCursor::Place;

// The ring is drawn in pixels of its own at about the table's scale, so that its line keeps one
// width however tall the run it goes round.
constexpr float RingPixelsPerUnit = 140;
constexpr float RingMargin = 0.07f;     // world units between the cards and the ring's middle
constexpr float RingWidth = 0.055f;     // the bright line
constexpr float RingEdge = 0.02f;       // the dark edge on each side that keeps it clear on white cards
constexpr float RingRadius = 0.12f;
// Over every card, the lifted ones included.
constexpr int RingOrder = 30000;
constexpr engine::Color CursorColor{1, 0.86f, 0.5f, 1};
constexpr engine::Color HeldColor{0.55f, 0.9f, 1, 1};

// Signed distance from a point to the outline of a rounded box centred on the origin: negative
// inside, 0 on the line. With half sizes 50 and 70 and radius 10, the point (50, 0) gives 10 + 0 -
// 10 = 0 and the centre gives 0 - 40 - 10 = -50.
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    const float qx = std::abs(px) - halfW + radius, qy = std::abs(py) - halfH + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// How much of a pixel a band of the given half width covers, with an edge one pixel soft: for a
// half width of 4, distances 3.5, 4 and 4.5 give 1, 0.5 and 0.
float Coverage(float distance, float half) { return std::clamp(half - std::abs(distance) + 0.5f, 0.0f, 1.0f); }

// A white line with dark edges round a box of `size` world units, in a picture with room for it.
engine::Sprite RingSprite(engine::Vec2 size) {
    static std::map<std::pair<int, int>, engine::Sprite> made;
    const float pad = RingWidth / 2 + RingEdge + 0.02f;
    const int w = static_cast<int>(std::ceil((size.x + 2 * pad) * RingPixelsPerUnit));
    const int h = static_cast<int>(std::ceil((size.y + 2 * pad) * RingPixelsPerUnit));
    // Keyed by whole pixels, so sizes that round up to the same picture share it. A width of 1
    // unit has 0.0675 of padding on each side and takes ceil(1.135 * 140) = 159 pixels.
    const auto key = std::make_pair(w, h);
    if (auto it = made.find(key); it != made.end()) return it->second;
    // A run whose cards are still moving can ask for a new size every frame; this keeps the store
    // from growing without end.
    if (made.size() > 32) made.clear();
    auto texture = std::make_shared<engine::Texture>();
    texture->width = w;
    texture->height = h;
    texture->name = "card cursor ring";
    texture->pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    const float s = RingPixelsPerUnit;
    const float halfW = size.x / 2 * s, halfH = size.y / 2 * s, radius = RingRadius * s;
    const float line = RingWidth / 2 * s, edge = (RingWidth / 2 + RingEdge) * s;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = RoundedBoxDistance(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f, halfW, halfH, radius);
            const float bright = Coverage(d, line), all = Coverage(d, edge);
            // The colour is the bright line's share of what is covered, and alpha carries the
            // coverage itself. Where line and dark edge meet, bright 0.5 and all 1 give a grey of
            // 128 at full alpha; the zero test avoids dividing by 0 outside the ring.
            const auto shade = static_cast<std::uint8_t>(std::lround(255 * (all > 0 ? bright / all : 0)));
            std::uint8_t* p = &texture->pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = p[1] = p[2] = shade;
            p[3] = static_cast<std::uint8_t>(std::lround(255 * all));
        }
    return made[key] = engine::Sprite::FromTexture(std::move(texture), s);
}

// These helpers rely on the enum's order: the columns come first, numbered from 0 because
// PlaceSlot uses the value as an index, and the four foundations follow one another.
bool IsColumn(Place p) { return static_cast<int>(p) <= static_cast<int>(Place::Column6); }
bool IsFoundation(Place p) {
    return static_cast<int>(p) >= static_cast<int>(Place::Foundation0) &&
           static_cast<int>(p) <= static_cast<int>(Place::Foundation3);
}
Place ColumnPlace(int i) { return static_cast<Place>(static_cast<int>(Place::Column0) + i); }
Place FoundationPlace(int i) { return static_cast<Place>(static_cast<int>(Place::Foundation0) + i); }
}  // namespace

void CardCursor::Awake() {
    // Both rings start switched off, and Update decides on each frame which of them shows.
    for (auto* ring : {&_ring, &_heldRing}) {
        auto& object = GetScene().CreateObject(ring == &_ring ? "CardCursor" : "HeldCardsRing", &Object());
        *ring = &object.AddComponent<engine::SpriteRenderer>();
        (*ring)->sortingLayerName = "Layer1";
        (*ring)->sortingOrder = RingOrder;
        (*ring)->SetEnabled(false);
    }
}

std::vector<Place> CardCursor::Order() const {
    // Portrait reads the top row (foundations, then the waste beside the stock) before the
    // columns; landscape has the foundations down the left, the columns, and the waste above the
    // stock on the right.
    std::vector<Place> order;
    for (int i = 0; i < 4; ++i) order.push_back(FoundationPlace(i));
    // Without a UILayout the portrait order is used.
    const bool portrait = !UILayout::HasInstance() || UILayout::Instance().LayoutType() == CardLayout::Vertical;
    if (portrait) order.insert(order.end(), {Place::Waste, Place::Stock});
    for (int i = 0; i < 7; ++i) order.push_back(ColumnPlace(i));
    if (!portrait) order.insert(order.end(), {Place::Waste, Place::Stock});
    return order;
}

std::string CardCursor::PlaceName(Place place) {
    if (IsColumn(place)) return "Stack_" + std::to_string(static_cast<int>(place));
    if (IsFoundation(place)) return "FreeSlot_" + std::to_string(static_cast<int>(place) - static_cast<int>(Place::Foundation0));
    return place == Place::Waste ? "Waste" : "Stock";
}

// Waste and stock both give the deck, so callers that care which of the two is meant must look at
// the place as well. The result is null for them while there is no deck.
Slot* CardCursor::PlaceSlot(Place place) const {
    if (IsColumn(place)) return _controller.Stacks()[static_cast<std::size_t>(place)];
    if (IsFoundation(place))
        return _controller.Foundation()[static_cast<std::size_t>(static_cast<int>(place) - static_cast<int>(Place::Foundation0))];
    return _controller.Deck();
}

// The stored depth is a wish, limited here to the face-up cards at the column's end: with 3 cards
// face down and 4 face up, a depth of 6 gives 4. An empty column, or a place that is no column,
// gives 1.
int CardCursor::Depth() const {
    if (!IsColumn(_at) || !_controller.Deck()) return 1;
    const Slot* column = PlaceSlot(_at);
    int faceUp = 0;
    for (auto it = column->Cards().rbegin(); it != column->Cards().rend() && (*it)->IsUp; ++it) ++faceUp;
    return std::clamp(_depth, 1, std::max(faceUp, 1));
}

Card* CardCursor::ChosenCard() const {
    if (_at == Place::Stock || !_controller.Deck()) return nullptr;
    const Slot* slot = PlaceSlot(_at);
    // Taken before the size test, because the slot here is the whole deck and its size says
    // nothing about an open waste card.
    if (_at == Place::Waste) return _controller.Deck()->CurrentActiveCard();
    if (slot->Size() == 0) return nullptr;
    // The first card of the chosen run: 7 cards at depth 3 give index 4, with two more cards lying
    // on it.
    Card* card = slot->Cards()[static_cast<std::size_t>(slot->Size() - Depth())];
    return card->IsUp ? card : nullptr;
}

bool CardCursor::CanPlay() const {
    const auto& c = _controller;
    if (!c.IsGamePlayable || c.IsGamePaused || c.IsDealingInProgress || c.IsInitInProgress()) return false;
    // Auto-play and the end of a game switch the input off; a scene without input never does.
    if (c.eventSystem && !c.EventsSystemEnabled()) return false;
    if (EffectsManager::HasInstance() && EffectsManager::Instance().IsFinalPlaying()) return false;
    if (AdsManager::HasInstance() && AdsManager::Instance().IsShowingAd()) return false;
    return engine::KeyboardNavigator::TopScope(GetScene()) == nullptr;
}

void CardCursor::Step(int direction) {
    const std::vector<Place> order = Order();
    const auto at = std::find(order.begin(), order.end(), _at);
    const int n = static_cast<int>(order.size());
    const int i = at == order.end() ? 0 : static_cast<int>(at - order.begin());
    // Adding n keeps the sum from going negative, so the walk wraps both ways: among the 13
    // places, a step of -1 from index 0 gives 12 and a step of 1 from 12 gives 0.
    MoveTo(order[static_cast<std::size_t>((i + direction + n) % n)]);
}

void CardCursor::MoveTo(Place place) {
    _at = place;
    _depth = 1;
}

void CardCursor::Activate() {
    // The same key does both halves of a move, so held cards are dealt with first; otherwise a
    // second press would try to pick up again.
    if (_controller.IsHeldByKeys()) {
        // Dropped where they were taken (a waste card on the stock's place too), they simply go
        // back; the stock takes nothing else, and the refusal is the drop's own.
        if (PlaceSlot(_at) == _controller.PressedCards()->Slot)
            _controller.PutBackHeldCards();
        else
            _controller.DropHeldCards(IsColumn(_at) || IsFoundation(_at) ? PlaceSlot(_at) : nullptr);
        return;
    }
    if (_at == Place::Stock) {
        _controller.ProcessDeckClick();
        return;
    }
    // An empty place or a face-down card gives null, and the press does nothing.
    if (Card* card = ChosenCard()) _controller.PickUpWithKeys(card);
}

// Returns true for a key that belongs to the cursor even when it can do nothing at the moment, so
// that the caller can tell it from a foreign key.
bool CardCursor::OnKey(const std::string& key) {
    const bool held = _controller.IsHeldByKeys();
    const bool move = key == "Left" || key == "Right" || key == "Up" || key == "Down";
    const bool digit = key.size() == 1 && key[0] >= '1' && key[0] <= '7';
    const bool activate = key == "Space" || key == "Return" || key == "Keypad Enter";
    const bool tap = key == TapKey;
    // Escape is taken only while the keys hold cards; at other times it is left to whoever else
    // wants it.
    const bool back = key == "Escape" && held;
    if (!move && !digit && !activate && !tap && !back) return false;
    // A pointer drag holds the cards: the keys wait for it like every control does.
    if (!_controller.Deck() || !CanPlay() || (_controller.IsCardsPressed() && !held)) return true;
    _shown = true;
    if (key == "Left" || key == "Right") Step(key == "Right" ? 1 : -1);
    // Starts from the limited depth, not the stored one, since the column may have changed since
    // the last key. While cards are held the run stays as it is.
    if ((key == "Up" || key == "Down") && IsColumn(_at) && !held) _depth = Depth() + (key == "Up" ? 1 : -1);
    // Key 3 gives '3' - '1' = 2, the third column.
    if (digit) MoveTo(ColumnPlace(key[0] - '1'));
    if (activate) Activate();
    if (back) _controller.PutBackHeldCards();
    if (tap && !held) {
        if (_at == Place::Stock)
            _controller.ProcessDeckClick();
        else if (Card* card = ChosenCard())
            _controller.TapWithKeys(card);
    }
    // The action may have changed the column, and Up may have gone one too far. With 4 cards face
    // up, a stored 5 would take effect unasked once a fifth was there, so the limited value is
    // kept.
    _depth = Depth();
    return true;
}

// Needs at least one card: the far-off starting values are meant to be replaced by the first.
// Cards 1.4 high centred at y 0 and -0.6 give a box from -1.3 to 0.7, 2 high.
engine::Rect CardCursor::CardsRect(const std::vector<Card*>& cards) const {
    const engine::Vec2 size = ThemeManager::CardSize();
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Card* c : cards) {
        const engine::Vec3 p = c->Object().Position();
        left = std::min(left, p.x - size.x / 2);
        right = std::max(right, p.x + size.x / 2);
        bottom = std::min(bottom, p.y - size.y / 2);
        top = std::max(top, p.y + size.y / 2);
    }
    return {left, bottom, right - left, top - bottom};
}

// Needs the deck to exist, which Update checks before calling.
engine::Rect CardCursor::PlaceRect(Place place) const {
    const engine::Vec2 size = ThemeManager::CardSize();
    const Slot* slot = PlaceSlot(place);
    if (place == Place::Waste) {
        if (Card* active = _controller.Deck()->CurrentActiveCard()) return CardsRect({active});
        // With no open waste card the ring marks the spot the deck gives for flipped card 0.
        const engine::Vec3 p = _controller.Deck()->FlippedCardPosition(0);
        return engine::Rect::FromCenter(p.XY(), size);
    }
    if (place == Place::Stock || slot->Size() == 0) return engine::Rect::FromCenter(slot->Position().XY(), size);
    if (!IsColumn(place)) return CardsRect({slot->Head()});
    const auto& cards = slot->Cards();
    // The same run that ChosenCard starts, so the ring goes round exactly the cards a pick-up is
    // asked for.
    return CardsRect(std::vector<Card*>(cards.end() - Depth(), cards.end()));
}

void CardCursor::ShowRing(engine::SpriteRenderer& ring, const engine::Rect& around, bool shown, engine::Color color) {
    ring.SetEnabled(shown);
    // A hidden ring comes with an empty rectangle, so no picture is made for it.
    if (!shown) return;
    const engine::Vec2 size{around.width + 2 * RingMargin, around.height + 2 * RingMargin};
    ring.sprite = RingSprite(size);
    ring.color = color;
    const engine::Vec2 c = around.Center();
    ring.Object().SetPosition({c.x, c.y, -1});
}

// Also answers before Awake, when there is no ring yet.
bool CardCursor::RingShown() const { return _ring && _ring->Enabled(); }

void CardCursor::Update() {
    // The pointer takes over: the ring goes until the keys come back.
    for (const auto& touch : engine::Input::State().touches)
        if (touch.phase == engine::TouchPhase::Began) _shown = false;
    // Cards held by the keys keep both rings up even after a pointer press has cleared _shown.
    const bool held = _controller.IsHeldByKeys();
    // Not before the table is built, nor while the cards fly out or a window hides the table.
    const bool visible = (_shown || held) && _controller.Deck() && _controller.isObjectsVisible &&
                         !_controller.IsDealingInProgress && engine::Selectable::Focused() == nullptr;
    // The rectangle is worked out only when visible, because PlaceRect uses the deck; likewise the
    // pressed cards are read below only while the keys hold them.
    ShowRing(*_ring, visible ? PlaceRect(_at) : engine::Rect{}, visible, CursorColor);
    ShowRing(*_heldRing, visible && held ? CardsRect(_controller.PressedCards()->AllCards()) : engine::Rect{},
             visible && held, HeldColor);
}

}  // namespace klondike
