#pragma once
// The keyboard's place on the table: a ring round the card (or the empty place) it stands on,
// moved with the arrows between the stock, the waste, the foundations and the columns in the
// order they lie on screen, and up and down a column's face-up run to choose how many cards to
// take. Space or Enter turns the stock, picks up the chosen cards or drops the held ones (on
// their own place they go back); the tap key sends the chosen card where a tap would; Escape
// puts held cards back. Every action is
// the controller's own (see its keyboard hand), so the rules, sounds, scores and undo are the
// pointer's. The ring shows from the first key that moves it until the pointer is used again.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace klondike {

class Card;
class KlondikeController;
class Slot;

class CardCursor : public engine::Component {
public:
    // The places in a fixed order; the layout decides in which order the arrows visit them.
    enum class Place { Column0, Column1, Column2, Column3, Column4, Column5, Column6,
                       Foundation0, Foundation1, Foundation2, Foundation3, Waste, Stock };
    static constexpr int PlaceCount = 13;

    static constexpr const char* TapKey = ".";

    explicit CardCursor(KlondikeController& controller) : _controller(controller) {}

    void Awake() override;
    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return engine::NothingDue; }

    // A key while the table has the keyboard; true when the cursor used it (a key of the
    // cursor's is used even while play is blocked, so that it reaches nothing behind).
    bool OnKey(const std::string& key);
    // Whether the table may be played from the keys now: no window, question, advertisement,
    // deal, auto-play or celebration in the way.
    bool CanPlay() const;

    Place At() const { return _at; }
    // The card Space would pick up; null on the stock or an empty place.
    Card* ChosenCard() const;
    // The slot of the place (the stock's slot for both the stock and the waste).
    Slot* PlaceSlot(Place place) const;
    static std::string PlaceName(Place place);
    bool Shown() const { return _shown; }
    void SetShown(bool shown) { _shown = shown; }
    // Whether the ring was drawn at the last frame.
    bool RingShown() const;
    // How many cards the chosen card takes with it; 1 off a column.
    int Depth() const;
    // The arrow order of the current layout.
    std::vector<Place> Order() const;

private:
    void Step(int direction);
    void MoveTo(Place place);
    void Activate();
    void ShowRing(engine::SpriteRenderer& ring, const engine::Rect& around, bool shown, engine::Color color);
    engine::Rect PlaceRect(Place place) const;
    engine::Rect CardsRect(const std::vector<Card*>& cards) const;

    KlondikeController& _controller;
    Place _at = Place::Stock;
    int _depth = 1;
    bool _shown = false;
    engine::SpriteRenderer* _ring = nullptr;
    engine::SpriteRenderer* _heldRing = nullptr;
};

}  // namespace klondike
