#pragma once
// The set of 52 cards, created once and reused by every game, and the deal they are dealt in.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "table/GameTypes.h"
#include "table/Card.h"

namespace klondike {

using CardEvent = engine::Event<const CardEventArgs&>;

class CardManager : public engine::Component {
public:
    static constexpr int CardCount = 52;

    // The card object template: makes one card object under the given parent.
    std::function<Card&(engine::Scene&, engine::GameObject& parent)> cardTemplate;

    CardEvent CardPressed;
    CardEvent CardReleased;

    // Element i is the card at deal position i.
    std::vector<Card*> ShuffledCards;
    // A deal given on the command line: replaces the first drawn deal (for tests and replays).
    std::optional<std::vector<int>> forcedFirstDeal;

    // Also repaints the cards whenever the theme picker puts in a new back or face style.
    void Init(engine::GameObject& cardRoot);
    void OnDestroy() override;
    void InitCards();
    Card& CreateCardObject(int i);
    void ApplyTheme();
    void ApplyCardBack();
    void ApplyCardsStyle();

    void SetCardsVisibility(bool visible);
    bool IsAllCardsUp() const;
    Card* CardIndexToRef(int index) const;
    std::vector<Card*> CardIndexesToRefs(const std::vector<int>* indexes) const;
    const std::vector<Card*>& Cards() const { return _cards; }

    // The deal. Choosing from the base of winnable deals comes with the deal base; for now every
    // game gets a random deal.
    void Shuffle(bool simulation, GameType gameType);
    void CopyWinnableBase() {}
    void ShuffleDebug(GameType gameType, int id);
    std::vector<Card*> ShuffleRandomly() const;

private:
    void OnCardPressed(const CardEventArgs& a);
    void OnCardReleased(const CardEventArgs& a);

    engine::GameObject* _cardRoot = nullptr;
    std::vector<Card*> _cards;
};

}  // namespace klondike
