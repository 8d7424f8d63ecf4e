/*
 * Sends cards off one by one, each invisible inside a bubble effect parented to it, and pops the
 * bubble when the card's drift ends. Play sets the completion and hands LaunchCards a lambda that
 * runs for each launched card: bubble first, then the drift sequence, whose end calls
 * PlayBlowEffect. The relation map, keyed by the card object's name, ties the two halves together,
 * so names must differ between the cards of a run. A burst bubble goes back to effectPool, where
 * later cards can draw it.
 */
#include "effects/BubblesFinalAnimation.h"

#include "effects/BubbleBleakController.h"
#include "effects/EffectsManager.h"
#include "effects/SoundManager.h"
#include "platform/scene/ObjectTweens.h"
#include "table/Card.h"

namespace klondike {

void BubblesFinalAnimation::StartBgSounds() {
    if (auto* sound = SoundManager::Instance()) {
        sound->PlayBackgroundSound(0, 0.03f, "bubbleBg");
        sound->PlayBackgroundSound(2, 1, "applause");
    }
}

void BubblesFinalAnimation::StopBgSounds() {
    if (auto* sound = SoundManager::Instance()) {
        sound->StopBackgroundSound("bubbleBg");
        sound->StopBackgroundSound("applause");
    }
}

void BubblesFinalAnimation::PrepareCardForFly(Card& card, int index) {
    FinalAnimation::PrepareCardForFly(card, index);
    card.SetSpriteRendererEnabled(false);  // only the bubble shows
}

int BubblesFinalAnimation::CardSymbolIndex(const Card& card) {
    // Ranks count from Two at 0, so 9, 10 and 11 are Jack, Queen and King. Index 36 gives v 10 and
    // suit 2, hence 2 + 40 - 32 = 10; index 26, the Two of that suit, gives plain 2.
    const int v = card.Index % 13, suit = card.Index / 13;
    return suit + (v == 9 || v == 10 || v == 11 ? v * 4 - 32 : 0);
}

void BubblesFinalAnimation::PlayBubbleEffect(Card& card) {
    auto* bubble = dynamic_cast<BubbleBleakController*>(FinalEffect());
    if (!bubble) return;
    bubble->SetSymbol(CardSymbolIndex(card));
    bubble->SetSorting(card.SortingLayer(), card.sr->sortingOrder);
    bubble->Object().SetParent(&card.Object(), false);
    bubble->Object().SetLocalPosition({0, 0, 0});
    bubble->Object().SetLocalEulerAngles({0, 0, 0});
    bubble->Object().SetActive(true);
    relation[card.Object().Name()] = bubble;
    bubble->Play();
}

engine::SequencePtr BubblesFinalAnimation::CreateCardAnimation(Card& card) {
    auto& o = card.Object();
    const engine::Vec3 target = RandomPosition();
    const engine::Vec3 offset = target - o.Position();
    auto seq = o.GetScene().Tweens().CreateSequence();
    // Dividing by 6 keeps the speed at six units a second whatever the distance: 12 units take 2
    // seconds.
    auto drift = engine::MoveBy(o, offset, offset.Length() / 6);
    drift->SetEase(engine::Ease::Linear);
    seq->AppendInterval(0.3f).Append(drift);
    // Kept after its end, so that Stop can still rewind it and bring the card back.
    seq->SetAutoKill(false);
    return seq;
}

void BubblesFinalAnimation::PlayBlowEffect(Card& card) {
    auto it = relation.find(card.Object().Name());
    if (it == relation.end()) return;
    PlaySound(SoundId::BubblePop, 0.5f, SoundManager::RandomPitch());
    Card* flown = &card;
    // The entry stays: Stop() empties the map, and each card flies once a run.
    it->second->Stop([this, flown](GameEffect* bubble) {
        flown->Object().SetActive(false);
        // Burst and back in the pool: taken off the card, it must not come alive on its own.
        bubble->Object().SetActive(false);
        bubble->Object().SetParent(&EffectsManager::Instance().Object());
        effectPool.push_back(bubble);
    });
}

engine::Task BubblesFinalAnimation::Play(std::function<void()> callback) {
    IsPlaying = true;
    StartBgSounds();
    InitIndexes();
    // The completion runs while IsPlaying is still true, and the sounds end after it.
    animationCallback = [this, callback]() mutable {
        auto end = std::move(callback);
        callback = nullptr;
        if (end) end();
        StopBgSounds();
        IsPlaying = false;
    };
    return LaunchCards(MaxDelay, MinDelay, [this](Card& card, bool last) {
        PlayBubbleEffect(card);
        auto seq = CreateCardAnimation(card);
        Card* flown = &card;
        seq->OnComplete([this, flown] { PlayBlowEffect(*flown); });
        tweens.push_back(seq);
        // The run ends when the last card arrives, before its bubble bursts.
        if (last) seq->AppendCallback(animationCallback);
        seq->Play();
    });
}

}  // namespace klondike
