/*
 * Draws and animates a card through three renderers (sprite, glow, shadow) that move between
 * layers together. The lift and glow tweens are built on first use and kept: selecting plays them
 * forwards, releasing plays them backwards, and the hint pulse borrows the glow renderer from
 * them. A flip changes the card's state at once but its picture only when the card is edge-on.
 * Select, glow, move and rotation tweens and the shake flag together make up InAnimation, which
 * blocks new presses.
 */
#include "table/Card.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TweenRunner.h"
#include "table/CardAnimationSettings.h"
#include "settings/GameSettings.h"

namespace klondike {

using engine::TweenPtr;
using engine::Vec2;
using engine::Vec3;

namespace {
// Captures the renderer by reference, so the tween must not outlive it; OnDestroy kills the ones
// the card keeps.
TweenPtr AlphaTween(engine::SpriteRenderer& r, float to, float duration) {
    return r.GetScene().Tweens().To<float>(
        [&r] { return r.color->a; }, [&r](float a) { r.color.Edit([a](engine::Color& c) { c.a = a; }); }, to, duration);
}
bool Playing(const TweenPtr& t) { return t && t->IsActive() && t->IsPlaying(); }
}  // namespace

std::string Card::GetCardName(const Card* c) {
    if (!c) return "";
    return std::string(ValueNameText(c->Value())) + " of " + SuitNameLower(c->Suit());
}

bool Card::CardsOfOppositeColor(const Card* c1, const Card* c2) {
    return c1 && c2 && c1->CardColor() != c2->CardColor();
}

// The hint pulse is left out, so a card that is only pulsing can still be pressed.
bool Card::InAnimation() const {
    return Playing(_tGlow) || Playing(_tSelect) || Playing(_tMove) || Playing(_tRotate) || _isShaking;
}

// Looked up on first use and cached. The result is dereferenced unchecked, so the card's object
// must carry the component.
engine::BoxCollider2D& Card::Collider() {
    if (!_collider) _collider = Object().GetComponent<engine::BoxCollider2D>();
    return *_collider;
}

bool Card::Active() { return Collider().Enabled(); }

float Card::ColliderH() { return Collider().size.y; }

// Shrinks the touch area from the bottom, keeping its top at the sprite's top edge, so only the
// strip left showing by the card above answers. With a sprite 2 high and a value of 0.5, the
// offset is 0.75 and the collider spans 0.5 to 1 above the centre.
void Card::SetColliderH(float value) {
    auto& c = Collider();
    c.size.y = value;
    c.offset.y = sr->sprite->Size().y / 2 - value / 2;
}

Vec3 Card::ShadowPosition() const { return shadow->Object().LocalPosition(); }
void Card::SetShadowPosition(Vec3 p) { shadow->Object().SetLocalPosition(p); }
Vec2 Card::ShadowSize() const {
    const Vec3 s = shadow->Object().LocalScale();
    return {s.x, s.y};
}
// The size is a scale factor, with {1, 1} as the unstretched shadow, not a length in world units.
void Card::SetShadowSize(Vec2 s) { shadow->Object().SetLocalScale({s.x, s.y, 0}); }

int Card::Layer() const { return Object().Layer(); }

void Card::SetLayer(int layer) {
    Object().SetLayer(layer);
    for (auto* r : {sr, glow, shadow}) r->Object().SetLayer(layer);
}

void Card::SetSortingLayer(const std::string& name) {
    for (auto* r : {sr, glow, shadow}) r->sortingLayerName = name;
}

// Each card takes three consecutive orders: with 6 the shadow is at 4 and the glow at 5, so the
// next card down must be at 3 or lower for the two not to interleave.
void Card::SetSortingOrder(int value) {
    sr->sortingOrder = value;
    glow->sortingOrder = value - 1;
    shadow->sortingOrder = value - 2;
}

void Card::SetCardStyle(const engine::Sprite& sprite) {
    _face = sprite;
    if (IsUp) sr->sprite = _face;
    if (_prepared) return;
    // Measured once: later styles share the card shape.
    const Vec2 faceSize = sprite.Size();
    Collider().size = faceSize;
    const Vec2 shadowSize = shadow->WorldSize();
    // The margin by which the shadow sticks out on each side of the face; CardGroup needs it to
    // stretch the shadow of a run.
    _shadowBorder = {(shadowSize.x - faceSize.x) / 2, (shadowSize.y - faceSize.y) / 2};
    _prepared = true;
}

void Card::SetCardBack(const engine::Sprite& sprite) {
    _jacket = sprite;
    if (!IsUp) sr->sprite = _jacket;
}

void Card::SetGlowSprite(const engine::Sprite& sprite) {
    glow->sprite = sprite;
    // Remembered apart from the renderer, because a hint replaces the renderer's sprite and has to
    // put this one back.
    _glowSprite = sprite;
}

// A newOrder of -1 keeps the current sorting order.
void Card::ApplySide(bool back, int newOrder) {
    sr->sprite = back ? _jacket : _face;
    if (newOrder != -1) SetSortingOrder(newOrder);
}

engine::Task Card::SwapSideWhenEdgeOn(float wait, bool back, int newOrder) {
    co_await engine::WaitRealSeconds{wait};
    ApplySide(back, newOrder);
}

void Card::SetSide(bool back, bool withAnimation, float delay, int newOrder) {
    const bool animated = withAnimation && GameSettings::Instance().Data.BgAnimEnabled && Object().ActiveInHierarchy();
    // A newer request wins over a sprite swap still waiting from an earlier flip; otherwise a
    // quick flip back would be undone by the late swap of the first one.
    _flipSwap.Stop();
    // IsUp equal to back means the wanted side is not the one showing: a face-up card asked for
    // its back, or the reverse. Otherwise only the sprite and order are applied again.
    if (IsUp == back) {
        // Touchability and IsUp change before the animation ends, so game logic sees the new side
        // immediately.
        SetActive(!back);
        IsUp = !back;
        if (animated) {
            if (_tRotate) {
                // Rewinding gives the card its full width back; without it the new flip would
                // start from, and return to, a half-narrowed card.
                _tRotate->Rewind();
                _tRotate->Kill();
            }
            auto& go = Object();
            _tRotate = GetScene().Tweens().To<float>(
                [&go] { return go.LocalScale().x; },
                [&go](float x) {
                    Vec3 s = go.LocalScale();
                    s.x = x;
                    go.SetLocalScale(s);
                },
                0.0f, CardAnimationSettings::CardRotateDuration());
            // Two yoyo loops narrow the card to zero width and widen it again. The sprite swap
            // waits for the delay plus one loop, the moment the width is zero: with a delay of 0.1
            // and a loop of 0.05, that is 0.15 seconds.
            _tRotate->SetLoops(2, engine::LoopType::Yoyo).SetAutoKill(false).SetDelay(delay);
            _flipSwap = StartTask(SwapSideWhenEdgeOn(CardAnimationSettings::CardRotateDuration() + delay, back, newOrder));
            return;
        }
    }
    ApplySide(back, newOrder);
}

void Card::MoveInstantly(Vec3 pos) {
    SetSortingLayer("Default");
    Object().SetPosition(pos);
}

void Card::MoveWithAnimation(Vec3 pos, float duration, float delay, std::function<void()> callback, bool onTopLayer) {
    // A running move is cut off where it stands, not completed, so the new one starts from the
    // card's present position.
    if (Playing(_tMove)) {
        _tMove->Pause();
        _tMove->Kill();
    }
    if (onTopLayer) SetSortingLayer("Layer1");
    auto& go = Object();
    _tMove = GetScene().Tweens().To<Vec3>([&go] { return go.Position(); }, [&go](Vec3 p) { go.SetPosition(p); },
                                          pos, duration);
    _tMove->SetDelay(delay).OnComplete([this, callback = std::move(callback)] {
        // The layer is reset before the callback runs, so a callback may choose another layer and
        // keep it.
        SetSortingLayer("Default");
        if (callback) callback();
    });
}

// The card does not keep this tween; a caller that wants to cut it short must hold on to the
// result.
TweenPtr Card::MoveShadowWithAnimation(Vec3 pos) {
    auto& so = shadow->Object();
    return GetScene().Tweens().To<Vec3>([&so] { return so.LocalPosition(); },
                                        [&so](Vec3 p) { so.SetLocalPosition(p); }, pos,
                                        CardAnimationSettings::SelectDuration());
}

void Card::PlaySelectAnimation() {
    // Puts a shaking card back in its place before it is lifted.
    StopShake();
    // Completing the hint runs its end callback, which restores the normal glow sprite before the
    // glow is shown for the selection.
    if (_tHint) _tHint->Complete();
    glow->SetEnabled(true);
    if (_tGlow) {
        // Drops the callback left by the last release, which would otherwise switch the glow off
        // when the fade-in ends.
        _tGlow->OnStepComplete(nullptr);
        _tGlow->Restart();
    } else {
        _tGlow = AlphaTween(*glow, 1, CardAnimationSettings::SelectDuration());
        // Kept alive after finishing, as the release plays this same tween backwards. Its duration
        // is fixed here, so a later change of the settings does not reach it.
        _tGlow->SetAutoKill(false);
    }
    if (_tSelect) {
        _tSelect->OnStepComplete(nullptr);
        _tSelect->Restart();
    } else {
        auto& go = Object();
        const float to = CardAnimationSettings::SelectedScaleRate();
        _tSelect = GetScene().Tweens().To<Vec3>([&go] { return go.LocalScale(); },
                                                [&go](Vec3 s) { go.SetLocalScale(s); }, Vec3{to, to, to},
                                                CardAnimationSettings::SelectDuration());
        _tSelect->SetAutoKill(false);
    }
}

void Card::PlayReleaseAnimation(std::function<void()> endAction) {
    if (_tSelect) {
        if (endAction) _tSelect->OnStepComplete(std::move(endAction));
        _tSelect->PlayBackwards();
    }
    if (_tGlow) {
        // The glow stays enabled until it has faded out, and only then is switched off.
        _tGlow->OnStepComplete([this] { glow->SetEnabled(false); });
        _tGlow->PlayBackwards();
    }
}

engine::Task Card::Shake() {
    _isShaking = true;
    float t = 0;
    const float speed = 1.0f / CardAnimationSettings::FailShakeDuration();
    _originalPos = Object().Position();
    for (;;) {
        if (t >= 1) {
            _isShaking = false;
            co_return;
        }
        const float dx = CardAnimationSettings::ShakeStrength() * CardAnimationSettings::ShakeCurve().Evaluate(t);
        Object().SetPosition({_originalPos.x + dx, _originalPos.y, _originalPos.z});
        t += Time().deltaTime * speed;
        co_await engine::NextFixedUpdate{};
    }
}

void Card::PlayShakeAnimation() {
    // Must come before the new task, which would otherwise save a displaced position as the
    // resting place.
    StopShake();
    _shake = StartTask(Shake());
}

void Card::StopShake() {
    _shake.Stop();
    // Only during a shake is the saved position current; at other times it may be from an earlier
    // place on the table.
    if (_isShaking) Object().SetPosition(_originalPos);
    _isShaking = false;
}

// The move is completed, so the card lands on its target, while select, glow and hint are rewound
// to their starting look. A flip is left running.
void Card::StopAllAnimation() {
    if (_tMove) {
        _tMove->Complete();
        _tMove->Kill();
    }
    StopShake();
    if (_tSelect) _tSelect->Rewind();
    if (_tGlow) {
        _tGlow->Rewind();
        glow->SetEnabled(false);
    }
    if (_tHint) _tHint->Rewind();
}

TweenPtr Card::CreateHintAnimation(engine::SpriteRenderer& renderer) {
    auto t = AlphaTween(renderer, 1, CardAnimationSettings::GlowDuration());
    // Four yoyo loops make two full pulses and end at the starting alpha.
    t->SetLoops(4, engine::LoopType::Yoyo).SetAutoKill(false);
    return t;
}

void Card::PlayHintAnimation() {
    // Both tweens drive the same alpha, so the selection glow is taken back to its start before
    // the pulse begins.
    if (_tGlow) _tGlow->Rewind();
    const bool wasEnabled = glow->Enabled();
    glow->sprite = _hintGlow;
    glow->SetEnabled(true);
    if (_tHint) {
        _tHint->Restart();
        return;
    }
    _tHint = CreateHintAnimation(*glow);
    // The state noted by the first pulse is kept: hints run on cards that are not selected.
    _tHint->OnComplete([this, wasEnabled] {
        glow->sprite = _glowSprite;
        glow->SetEnabled(wasEnabled);
    });
}

void Card::StopHintAnimation() {
    // Completes rather than kills, so that the callback restores the glow's sprite and enabled
    // state.
    if (_tHint) _tHint->Complete();
}

// Tests the drawn sprite, not the collider, so a card whose touch area has been shortened still
// counts in full.
bool Card::IsRectOverlapsCard(const engine::Rect& rect) const {
    const Vec3 p = Object().Position();
    return engine::Rect::FromCenter({p.x, p.y}, sr->WorldSize()).Overlaps(rect);
}

void Card::OnPointerDown(const engine::PointerEventData&) {
    if (InAnimation()) return;
    CardEventArgs args{this};
    Pressed.Raise(args);
}

// Not held back by InAnimation: a card being lifted is animating, and its release must still get
// through.
void Card::OnPointerUp(const engine::PointerEventData&) {
    CardEventArgs args{this};
    Released.Raise(args);
}

void Card::OnDestroy() {
    // The tweens refer to this object and its renderers, and those kept without auto-kill do not
    // end by themselves.
    for (auto* t : {&_tSelect, &_tMove, &_tGlow, &_tHint, &_tRotate})
        if (*t) (*t)->Kill();
}

}  // namespace klondike
