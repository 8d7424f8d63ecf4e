#pragma once
// The stock with its waste, in one list: a cursor splits it into the turned cards (the waste)
// and the cards still to turn. A tap turns one or three cards, or recycles the waste once the
// stock is exhausted; up to three of the newest turned cards are fanned beside the stock and the
// newest is the only one that can be played.
#include <memory>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/input/Pointer.h"
#include "types/GameTypes.h"
#include "table/Slot.h"

namespace klondike {

class DeckMove;

// Reports taps on the stock's place.
class DeckController : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Event<> DeckClicked;
    void OnPointerClick(const engine::PointerEventData&) override { DeckClicked.Raise(); }
};

class KlondikeDeck : public Slot {
public:
    static constexpr float OFFSET_X = 0.2f;
    static constexpr float OFFSET_Y = 0.1f;
    static constexpr char SHOWN_SEPARATOR = ',';

    KlondikeDeck(engine::Scene& scene, int index, engine::GameObject* object);
    static engine::GameObject& CreateDeckObject(engine::Scene& scene);

    std::string Name() const override { return "KlondikeDeck"; }
    void SetPosition(engine::Vec3 p) override;
    void AddCard(Card* card, bool withAnimation, float delay) override;
    void RemoveCard(Card* card) override;
    void Clear() override;
    bool ContainsCard(const Card* card) const override;
    bool CanBePicked(const CardGroup& group) const override;
    SlotState GetState() const override;
    bool SetState(const SlotState& state) override;
    void PlayHintAnimation(const CardGroup* group) override;

    std::unique_ptr<DeckMove> PerformDeckAction(bool animate);
    int DeckMoveScore() const;
    void ShowCards();
    void ResetDeck(bool withAnimation);
    void UpdateShown(bool backwards, bool withRotation, bool withAnimation);
    void UpdateFlushed(bool withAnimation, float delay);
    void ReturnCardToDeck(Card* card, int index, bool rotate = false);
    engine::Vec3 FlippedCardPosition(int cardIndex) const;
    float DeckXPos(int index) const;
    float DeckYPos(int index) const;
    std::vector<Card*> DeckCardsFrom(int from) const;
    void UndoAction(const DeckMove& action);

    int Cursor() const { return _cursor; }
    int Flips() const { return _flips; }
    void SetFlips(int flips) { _flips = flips; }
    GameType DeckType() const { return _type; }
    void SetDeckType(GameType type);
    int ShownStep() const { return _shownStep; }
    int ShownMaxCount() const { return _shownMaxCount; }
    const std::vector<Card*>& Shown() const { return _shown; }
    Card* CurrentActiveCard() const { return _shown.empty() ? nullptr : _shown.back(); }
    bool DeckEnded() const { return _cursor == -1; }
    bool CanBeFlipped() const;
    // Where at most three passes are allowed: how many turns of the emptied stock remain.
    int PassesLeft() const;
    int TurnedCount() const { return _cursor == -1 ? Size() : _cursor; }
    int FlushedSize() const;
    bool InAnimation() const;
    std::vector<Card*> AvailableCards() const;
    int Layer() const { return slotObject->Layer(); }
    void SetLayer(int layer);
    engine::SpriteRenderer& Icon() const { return *_iconRenderer; }

    // Starts false: the first cards the stock gets are the deal's, or a restored game's.
    bool isReady = false;

private:
    void SetIconVisible(bool visible);
    int PositionOf(const Card* card) const;

    int _cursor = 0;
    std::vector<Card*> _shown;
    int _shownStep = 1;
    int _shownMaxCount = 3;
    int _flips = 0;
    GameType _type = GameType::OneOnOne;
    engine::SpriteRenderer* _iconRenderer = nullptr;
};

}  // namespace klondike
