#pragma once
// The stock with its waste. Turning, showing and recycling come with the stock; for now it holds
// the dealt stock cards face down on its place and reports taps.
#include "platform/Event.h"
#include "platform/Pointer.h"
#include "play/GameTypes.h"
#include "table/Slot.h"

namespace klondike {

class DeckController : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Event<> DeckClicked;
    void OnPointerClick(const engine::PointerEventData&) override { DeckClicked.Raise(); }
};

class KlondikeDeck : public Slot {
public:
    KlondikeDeck(engine::Scene& scene, int index, engine::GameObject* object) : Slot(scene, index, object) {
        baseOrder = 200;
    }
    static engine::GameObject& CreateDeckObject(engine::Scene& scene);

    std::string Name() const override { return "KlondikeDeck"; }
    void AddCard(Card* c, bool withAnimation, float delay) override;
    void Clear() override;

    GameType DeckType() const { return _type; }
    void SetDeckType(GameType type);
    int ShownStep() const { return _shownStep; }
    int ShownMaxCount() const { return _shownMaxCount; }

    bool isReady = true;

private:
    GameType _type = GameType::OneOnOne;
    int _shownStep = 1;
    int _shownMaxCount = 3;
    int _cursor = 0;
};

}  // namespace klondike
