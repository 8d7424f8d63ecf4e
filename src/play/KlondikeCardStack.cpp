#include "play/KlondikeCardStack.h"

#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "ui/GameSettings.h"
#include "ui/ThemeManager.h"

namespace klondike {

engine::Vec3 KlondikeCardStack::CardPosition(int i) const {
    const float step = ThemeManager::CardSize().y * 0.25f;
    return {slotPosition.x, slotPosition.y - step * static_cast<float>(i), slotPosition.z};
}

void KlondikeCardStack::AddCard(Card* c, bool withAnimation, float delay) {
    const bool faceUp = c->IsUp;
    Slot::AddCard(c, withAnimation, delay);
    c->SetSide(!faceUp, false, 0, -1);
    const engine::Vec3 target = CardPosition(Size() - 1);
    if (withAnimation && GameSettings::Instance().Data.BgAnimEnabled)
        c->MoveWithAnimation(target, CardAnimationSettings::CardMoveDuration(), delay, nullptr, true);
    else
        c->MoveInstantly(target);
}

}  // namespace klondike
