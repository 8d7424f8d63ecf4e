/*
 * Builds one card under the given parent: the card object itself carries the face renderer and the
 * collider, two child objects carry the glow and the shadow, and the Card component comes last and
 * is pointed at the three renderers.
 */
#include "app/CardTemplate.h"

#include "platform/scene/BoxCollider2D.h"
#include "theme/ThemeManager.h"

namespace klondike {

Card& MakeCardObject(engine::Scene& scene, engine::GameObject& parent) {
    auto& object = scene.CreateObject("card", &parent);
    auto& face = object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<engine::BoxCollider2D>();

    auto& glowObject = scene.CreateObject("glow", &object);
    auto& glow = glowObject.AddComponent<engine::SpriteRenderer>();
    glow.color = {1, 1, 1, 0};  // the lift fades it in
    // Starts disabled as well as transparent, so raising the alpha alone does not make the glow
    // visible.
    glow.SetEnabled(false);

    auto& shadowObject = scene.CreateObject("shadow", &object);
    auto& shadow = shadowObject.AddComponent<engine::SpriteRenderer>();
    shadow.sprite = ThemeManager::ShadowSprite();

    auto& card = object.AddComponent<Card>();
    card.sr = &face;
    card.glow = &glow;
    card.shadow = &shadow;
    card.SetSortingOrder(0);
    return card;
}

}  // namespace klondike
