#include "ui/UILayout.h"

#include <cassert>

#include "play/KlondikeController.h"
#include "ui/ThemeManager.h"

namespace klondike {

UILayout& UILayout::Instance() {
    assert(_instance && "the scene has no UILayout");
    return *_instance;
}

void UILayout::Layout() {
    auto& controller = KlondikeController::Instance();
    const engine::Vec2 card = ThemeManager::CardSize();
    const float step = card.x * 1.1f;
    const float top = 0;
    for (int i = 0; i < 4; ++i) controller.Foundation()[i]->SetPosition({i * step, top, 0});
    controller.Deck()->SetPosition({6 * step, top, 0});
    for (int i = 0; i < 7; ++i) controller.Stacks()[i]->SetPosition({i * step, top - card.y * 1.2f, 0});
}

}  // namespace klondike
