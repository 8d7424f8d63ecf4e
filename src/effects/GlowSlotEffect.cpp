/*
 * Replays one prebuilt sequence of scaling and fading at each landing. CheckComponent builds it on
 * the first Play, and Play rewinds it before each start, since a finished sequence is kept at its
 * end. Stop hides the glow at once.
 */
#include "effects/GlowSlotEffect.h"

#include "platform/scene/ObjectTweens.h"
#include "table/CardAnimationSettings.h"
#include "theme/ThemeManager.h"

namespace klondike {

void GlowSlotEffect::CheckComponent() {
    if (_checked) return;
    _checked = true;
    glowRenderer = Object().GetComponent<engine::SpriteRenderer>();
    if (glowRenderer && ThemeManager::HasInstance()) glowRenderer->sprite = ThemeManager::GlowSprite();
    const float d = CardAnimationSettings::SuccessDuration();
    s_success = GetScene().Tweens().CreateSequence();
    auto grow = engine::ScaleTo(Object(), {1.5f, 1.5f, 0}, d);
    grow->SetEase(engine::Ease::InSine);
    s_success->Insert(0, grow);
    if (glowRenderer) {
        // The fade starts a third of the way in and lasts the rest, so both tweens end together:
        // with d = 0.6, from 0.2 for 0.4.
        auto fade = engine::FadeTo(*glowRenderer, 0, d - d / 3);
        fade->SetEase(engine::Ease::Linear);
        s_success->Insert(d / 3, fade);
    }
    // Kept after its end, so every landing replays the same sequence.
    s_success->SetAutoKill(false).Pause();
}

void GlowSlotEffect::Play(Callback callback) {
    CheckComponent();
    Object().SetActive(true);
    s_success->OnComplete([this, callback] {
        Object().SetActive(false);
        if (callback) callback(this);
    });
    s_success->Rewind();
    s_success->Play();
}

void GlowSlotEffect::Stop(Callback callback) {
    if (s_success) s_success->Rewind();
    Object().SetActive(false);
    if (callback) callback(this);
}

void GlowSlotEffect::OnDestroy() {
    // The sequence is not killed at its end, so it must go with the object it animates.
    if (s_success) s_success->Kill();
}

}  // namespace klondike
