/*
 * Sends cards flying to random points and sets off a firework where each one vanishes. Play starts
 * the looping sounds and gives LaunchCards a function that builds and starts one tween sequence
 * per card. When a sequence completes, its card is hidden and an effect bursts at the place it
 * reached. The last card's sequence also carries animationCallback, which reports the end and
 * stops the sounds.
 */
#include "effects/SaluteFinalAnimation.h"

#include "effects/EffectsManager.h"
#include "effects/SoundManager.h"
#include "platform/scene/ObjectTweens.h"
#include "platform/system/Random.h"
#include "table/Card.h"
#include "theme/ThemeManager.h"

namespace klondike {

void SaluteFinalAnimation::StartBgSounds() {
    if (auto* sound = SoundManager::Instance()) {
        sound->PlayBackgroundSound(1, 0.3f, "fireworks");
        sound->PlayBackgroundSound(2, 1, "applause");
    }
}

void SaluteFinalAnimation::StopBgSounds() {
    if (auto* sound = SoundManager::Instance()) {
        sound->StopBackgroundSound("fireworks");
        sound->StopBackgroundSound("applause");
    }
}

engine::SequencePtr SaluteFinalAnimation::CreateCardAnimation(Card& card) {
    auto& o = card.Object();
    const engine::Vec3 target = RandomPosition();
    const engine::Vec3 from = o.Position();
    const float distance = (target - from).Length();
    const float flight = distance / 6;  // six world units a second
    const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;

    auto seq = o.GetScene().Tweens().CreateSequence();
    auto hop = engine::MoveBy(o, {0, ThemeManager::CardSize().y, 0}, 0.2f);
    auto fly = engine::MoveBy(o, target - from, flight);
    // The turn grows with the distance as the flight time does: 270 per unit at six units a second
    // is a steady 1620 a second for near and far targets alike.
    auto spin = engine::RotateBy(o, side * 270 * distance, flight);
    auto shrink = engine::ScaleTo(o, {0, 0, 0}, 0.1f);
    for (auto* t : {&hop, &fly, &spin, &shrink}) (*t)->SetEase(engine::Ease::Linear);
    // The shrinking starts after nine tenths of the flight: 12 units take 2 seconds, so it runs
    // from 1.8 to 1.9.
    seq->Insert(0, hop).Insert(0, fly).Insert(0, spin).Insert(flight - flight * 0.1f, shrink);
    seq->SetAutoKill(false);
    return seq;
}

void SaluteFinalAnimation::PlayExplosionOnPosition(engine::Vec3 position) {
    GameEffect* effect = FinalEffect();
    if (!effect) return;
    effect->Object().SetPosition(position);
    PlaySound(SoundId::Explosion, 0.7f, SoundManager::RandomPitch());
    effect->Play([this](GameEffect* e) {
        // The effect is stopped and hidden before it joins effectPool, so what waits there is
        // idle.
        e->Stop();
        effectPool.push_back(e);
    });
}

engine::Task SaluteFinalAnimation::Play(std::function<void()> callback) {
    IsPlaying = true;
    StartBgSounds();
    InitIndexes();
    animationCallback = [this, callback]() mutable {
        // The completion runs at most once, whichever way the run ends.
        auto end = std::move(callback);
        callback = nullptr;
        // The completion still sees IsPlaying as true and the sounds running; both change after it
        // returns.
        if (end) end();
        IsPlaying = false;
        StopBgSounds();
    };
    return LaunchCards(MaxDelay, MinDelay, [this](Card& card, bool last) {
        auto seq = CreateCardAnimation(card);
        Card* flown = &card;
        seq->OnComplete([this, flown] {
            flown->Object().SetActive(false);
            PlayExplosionOnPosition(flown->Object().Position());
        });
        tweens.push_back(seq);
        if (last) seq->AppendCallback(animationCallback);
        seq->Play();
    });
}

}  // namespace klondike
