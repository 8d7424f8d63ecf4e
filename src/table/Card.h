/*
 * Declares the card as a scene component whose suit, value and colour all derive from one index,
 * and whose touchability is simply its collider's enabled flag. Pointer handlers turn input into
 * events that carry the card, so listeners decide what a press means. Appearance setters store
 * sprites that later flips and hints switch between, and the animation methods share the tween
 * handles kept at the end of the class.
 */
#pragma once
// One of the 52 cards: its identity, how it is drawn (face or back, glow, shadow, sorting) and
// its own animations (flip, move, lift and drop, shake, hint pulse). Presses and releases on the
// card are reported through its events.
#include <functional>
#include <string>

#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/input/Pointer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "types/CardTypes.h"

namespace klondike {

class Card;

struct CardEventArgs {
    // The type is qualified because the member has the same name and would hide it.
    klondike::Card* Card = nullptr;
};

using CardPressed = engine::Event<const CardEventArgs&>;

class Card : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Set by the card object template.
    engine::SpriteRenderer* sr = nullptr;
    engine::SpriteRenderer* glow = nullptr;
    engine::SpriteRenderer* shadow = nullptr;

    CardPressed Pressed;
    CardPressed Released;

    // The logical side, which during an animated flip is ahead of the sprite shown.
    bool IsUp = false;
    // The card's whole identity: suit, value and colour are worked out from it on each call.
    int Index = 0;

    static std::string GetCardName(const Card* c);
    static bool CardsOfOppositeColor(const Card* c1, const Card* c2);

    klondike::Suit Suit() const { return SuitOf(Index); }
    ValueName Value() const { return ValueOf(Index); }
    klondike::CardColor CardColor() const { return ColorOf(Index); }

    bool InAnimation() const;
    // The size of the sprite now showing, without the object's scale, so a lifted card reports the
    // same size.
    engine::Vec2 Size() const { return sr->sprite->Size(); }

    engine::BoxCollider2D& Collider();
    // Whether the card can be touched, not whether its object is active in the scene.
    bool Active();
    void SetActive(bool touchable) { Collider().SetEnabled(touchable); }
    float ColliderH();
    void SetColliderH(float value);

    engine::Vec3 ShadowPosition() const;
    void SetShadowPosition(engine::Vec3 p);
    engine::Vec2 ShadowSize() const;
    void SetShadowSize(engine::Vec2 s);
    engine::Vec2 ShadowBorder() const { return _shadowBorder; }

    void SetGlowRendererEnabled(bool on) { glow->SetEnabled(on); }
    void SetSpriteRendererEnabled(bool on) { sr->SetEnabled(on); }
    void SetShadowRendererEnabled(bool on) { shadow->SetEnabled(on); }

    int Layer() const;
    void SetLayer(int layer);
    const std::string& SortingLayer() const { return sr->sortingLayerName; }
    void SetSortingLayer(const std::string& name);
    // How many sorting orders one card occupies; see SetSortingOrder.
    int LayerCount() const { return _layerCount; }
    void SetSortingOrder(int value);

    void SetCardStyle(const engine::Sprite& sprite);
    void SetCardBack(const engine::Sprite& sprite);
    void SetGlowSprite(const engine::Sprite& sprite);
    void SetHintSprite(const engine::Sprite& sprite) { _hintGlow = sprite; }

    // Shows the back or the face. The delay counts only when the flip is animated, and newOrder
    // then takes effect together with the sprite.
    void SetSide(bool back, bool withAnimation, float delay, int newOrder);
    void MoveInstantly(engine::Vec3 pos);
    // The callback may be empty. With onTopLayer the card is drawn on a raised sorting layer until
    // the move completes.
    void MoveWithAnimation(engine::Vec3 pos, float duration, float delay, std::function<void()> callback,
                           bool onTopLayer);
    engine::TweenPtr MoveShadowWithAnimation(engine::Vec3 pos);

    void PlaySelectAnimation();
    // Undoes PlaySelectAnimation; endAction runs when the card is back at its resting scale.
    void PlayReleaseAnimation(std::function<void()> endAction);
    void PlayShakeAnimation();
    void StopShake();
    void StopAllAnimation();

    void PlayHintAnimation();
    void StopHintAnimation();
    static engine::TweenPtr CreateHintAnimation(engine::SpriteRenderer& renderer);

    bool IsRectOverlapsCard(const engine::Rect& rect) const;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnDestroy() override;

    // The running move, for tests and the slots that wait for it.
    const engine::TweenPtr& MoveTween() const { return _tMove; }

private:
    void ApplySide(bool back, int newOrder);
    engine::Task Shake();
    engine::Task SwapSideWhenEdgeOn(float wait, bool back, int newOrder);

    engine::Sprite _face;
    engine::Sprite _jacket;
    engine::Sprite _glowSprite;
    engine::Sprite _hintGlow;
    engine::TweenPtr _tSelect;
    engine::TweenPtr _tMove;
    engine::TweenPtr _tGlow;
    engine::TweenPtr _tHint;
    engine::TweenPtr _tRotate;
    // Where the card stood when the current shake began.
    engine::Vec3 _originalPos;
    engine::Vec2 _shadowBorder;
    // Filled by the first call of Collider().
    engine::BoxCollider2D* _collider = nullptr;
    bool _isShaking = false;
    int _layerCount = 3;
    // Set once the first card style has sized the collider and the shadow border.
    bool _prepared = false;
    engine::TaskHandle _shake;
    // A sprite swap waiting for the card to be edge-on; each SetSide stops it first.
    engine::TaskHandle _flipSwap;
};

}  // namespace klondike
