/*
 * Fits the theme's background picture to the view and swaps it when the theme's picture changes.
 * RefreshLayout takes the view's size and places both halves, the bottom panel's hidden place and
 * the click band. OnBgChanged, run by the theme manager's event, replaces only the pictures and
 * the clear colour.
 */
#include "ui/BackgroundSpriteResizer.h"

#include <cmath>

#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "theme/ThemeManager.h"
#include "ui/UILayout.h"

namespace klondike {

void BackgroundSpriteResizer::Awake() {
    // Registered under this as owner, which is how OnDestroy takes the subscription back.
    ThemeManager::BackgroundLoaded.Subscribe([this] { OnBgChanged(); }, this);
}

void BackgroundSpriteResizer::OnDestroy() { ThemeManager::BackgroundLoaded.UnsubscribeOwner(this); }

engine::Sprite BackgroundSpriteResizer::CurrentSprite() const {
    if (!ThemeManager::HasInstance()) return {};
    const bool landscape = UILayout::HasInstance() && UILayout::Instance().LayoutType() == CardLayout::Horizontal;
    return landscape ? ThemeManager::BGSpriteHor() : ThemeManager::BGSpriteVert();
}

void BackgroundSpriteResizer::RefreshLayout(engine::Vec2 size) {
    const engine::Sprite sprite = CurrentSprite();
    leftSide->sprite = sprite;
    rightSide->sprite = sprite;
    // Scale so that the drawn size becomes the wanted one, from whatever it is now.
    const engine::Vec2 drawn = leftSide->WorldSize();
    // Slightly more than half the width, so that no gap shows at the seam: a width of 8 asks for
    // 4.01.
    const engine::Vec2 wanted{size.x / 2 + 0.01f, size.y};
    engine::Vec3 scale = leftSide->Object().LocalScale();
    // Works from the present scale, so repeated calls don't add up: drawn 2 wide at scale 1 and
    // wanted 4.01 gives 2.005. A zero size is skipped, as it can't be divided by.
    if (drawn.x > 0) scale.x = std::abs(scale.x) * wanted.x / drawn.x;
    if (drawn.y > 0) scale.y = std::abs(scale.y) * wanted.y / drawn.y;
    scale.z = 1;
    leftSide->Object().SetLocalScale(scale);
    // The negative x scale is what mirrors the right half.
    rightSide->Object().SetLocalScale({-scale.x, scale.y, 1});
    leftSide->Object().SetLocalPosition({-size.x / 4, 0, 0});
    rightSide->Object().SetLocalPosition({size.x / 4, 0, 0});
    if (botPanel && botPanel->Rect()) {
        // Off the nearest edge: down in portrait, up out of the top bar in landscape.
        const bool landscape = UILayout::HasInstance() && UILayout::Instance().LayoutType() == CardLayout::Horizontal;
        const float height = botPanel->Rect()->RectSize().y;
        // Measured from shownPos, so repeated layouts give the same place.
        botPanel->SetHiddenPlace(botPanel->shownPos + engine::Vec2{0, landscape ? height : -height});
    }
    if (auto* collider = Object().GetComponent<engine::BoxCollider2D>()) {
        // The band lies along the bottom edge: a height of 10 gives a box 4 high centred at -3,
        // from -5 to -1.
        collider->size = {size.x, size.y / 2.5f};
        collider->offset = {0, -0.75f * size.y / 2.5f};
    }
}

void BackgroundSpriteResizer::OnBgChanged() {
    leftSide->sprite = CurrentSprite();
    rightSide->sprite = CurrentSprite();
    if (mainCamera && leftSide->sprite->texture)
        mainCamera->backgroundColor = ThemeManager::TextureAvgColor(leftSide->sprite->texture);
}

void BackgroundSpriteResizer::OnPointerClick(const engine::PointerEventData&) {
    if (botPanel) botPanel->Switch();
    // Flipped, not derived from the panel, so the icon must start in the opposite state to it.
    if (expandIcon) expandIcon->SetActive(!expandIcon->ActiveSelf());
}

}  // namespace klondike
