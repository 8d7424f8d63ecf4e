/*
 * Holds what the celebrations share: choosing cards, pacing launches, lending effects and undoing
 * a run. InitIndexes must come before LaunchCards, since TakeRandomCard draws from indexes and
 * drops a foundation's number when its last card leaves. An effect got from FinalEffect stays out
 * of effectPool until its borrower pushes it back, while allEffects keeps each one made so that
 * Stop can recall them.
 */
#include "effects/FinalAnimation.h"

#include <algorithm>

#include "effects/EffectsManager.h"
#include "platform/scene/Camera.h"
#include "platform/system/Random.h"
#include "table/Card.h"
#include "table/Slot.h"

namespace klondike {

const char* FinalEffectStyleName(FinalEffectStyle style) {
    switch (style) {
        case FinalEffectStyle::Salute: return "Salute";
        case FinalEffectStyle::Bubbles: return "Bubbles";
        case FinalEffectStyle::OldSchool: return "OldSchool";
    }
    return "OldSchool";
}

FinalAnimation::FinalAnimation(std::vector<Slot*> foundation_, FinalEffectStyle style)
    : foundation(std::move(foundation_)), effectStyle(style) {}

float FinalAnimation::LaunchInterval(int k, float maxDelay, float minDelay) {
    // The delay falls in a straight line with k: from 0.3 to 0.1, k = 0 gives 0.3 and k = 26 gives
    // 0.2. The cap holds it at minDelay from k = 52 on.
    const float share = std::min(static_cast<float>(k) / 52.0f, 1.0f);
    return maxDelay + (minDelay - maxDelay) * share;
}

int FinalAnimation::RandomIndex() const {
    return indexes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(indexes.size())))];
}

GameEffect* FinalAnimation::FinalEffect() {
    if (!effectPool.empty()) {
        GameEffect* effect = effectPool.front();
        effectPool.erase(effectPool.begin());
        return effect;
    }
    auto& manager = EffectsManager::Instance();
    GameEffect* effect = manager.CrateEffect(effectStyle);
    if (!effect) return nullptr;
    effect->Object().SetParent(&manager.Object());
    effect->Object().SetActive(false);
    allEffects.push_back(effect);
    return effect;
}

engine::Vec3 FinalAnimation::RandomPosition() const {
    const auto* camera = EffectsManager::HasInstance() ? EffectsManager::Instance().tableCamera : nullptr;
    if (!camera) return {0, 0, 0};
    const float h = 2 * camera->orthographicSize, w = h * camera->aspect;
    const engine::Vec3 c = camera->Object().Position();
    // The full width is used, but only the band from the centre down a third of the height: with
    // the camera at y 0 and orthographicSize 5, y lies between about -3.33 and 0.
    return {engine::Random::Range(c.x - w / 2, c.x + w / 2), engine::Random::Range(c.y - h / 3, c.y), 1};
}

void FinalAnimation::PrepareCardForFly(Card& card, int index) {
    card.SetSortingOrder(card.LayerCount() * foundation[static_cast<std::size_t>(index)]->Size());
    card.SetShadowRendererEnabled(false);
    card.SetSortingLayer("Layer1");
}

void FinalAnimation::Stop() {
    for (auto& t : tweens) {
        // Rewinding puts the card back where its flight began, so it has to come before the kill.
        t->Rewind();
        t->Kill();
    }
    tweens.clear();
    for (GameEffect* effect : allEffects) {
        // A bubble that has burst is already in the pool; a second entry would lend it to two
        // cards at once.
        if (std::find(effectPool.begin(), effectPool.end(), effect) == effectPool.end()) effectPool.push_back(effect);
        effect->Object().SetActive(false);
        effect->Stop();
    }
    relation.clear();
    StopBgSounds();
    IsPlaying = false;
}

Card* FinalAnimation::TakeRandomCard(bool& complete) {
    if (indexes.empty()) return nullptr;
    const int index = RandomIndex();
    Slot* slot = foundation[static_cast<std::size_t>(index)];
    Card* card = slot ? slot->Head() : nullptr;
    if (!card) return nullptr;
    // Done before RemoveCard, because the sorting order is taken from the slot's size with this
    // card still in it.
    PrepareCardForFly(*card, index);
    slot->RemoveCard(card);
    if (slot->Size() == 0) {
        std::erase(indexes, index);
        complete = indexes.empty();
    }
    return card;
}

engine::Task FinalAnimation::LaunchCards(float maxDelay, float minDelay, std::function<void(Card&, bool)> launch) {
    bool complete = false;
    for (int k = 0;; ++k) {
        Card* card = TakeRandomCard(complete);
        if (!card) {
            // Cards missing from the foundations: the controller still gets its completion.
            if (auto end = animationCallback) end();
            co_return;
        }
        launch(*card, complete);
        co_await engine::WaitSeconds{LaunchInterval(k, maxDelay, minDelay)};
        if (complete) co_return;
    }
}

}  // namespace klondike
