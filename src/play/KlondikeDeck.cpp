#include "play/KlondikeDeck.h"

#include "platform/BoxCollider2D.h"
#include "platform/Scene.h"
#include "table/Card.h"
#include "ui/ThemeManager.h"

namespace klondike {

engine::GameObject& KlondikeDeck::CreateDeckObject(engine::Scene& scene) {
    auto& object = scene.CreateObject("deck");
    object.SetLayer(8);
    object.AddComponent<DeckController>();
    object.AddComponent<engine::BoxCollider2D>().size = ThemeManager::CardSize();
    return object;
}

void KlondikeDeck::AddCard(Card* c, bool withAnimation, float delay) {
    Slot::AddCard(c, withAnimation, delay);
    // Stock cards lie face down in deal order; position 0 is turned first, so it draws on top.
    c->SetSide(true, false, 0, baseOrder + 60 - Size());
    c->MoveInstantly(slotPosition);
}

void KlondikeDeck::Clear() {
    Slot::Clear();
    _cursor = 0;
}

void KlondikeDeck::SetDeckType(GameType type) {
    _type = type;
    switch (type) {
        case GameType::OneOnOne: _shownStep = 1, _shownMaxCount = 1; break;
        case GameType::OneOnThree: _shownStep = 1, _shownMaxCount = 3; break;
        case GameType::ThreeOnThree: _shownStep = 3, _shownMaxCount = 3; break;
    }
}

}  // namespace klondike
