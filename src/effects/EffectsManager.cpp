/*
 * Makes effects from the scene's templates and runs the win celebrations as frame tasks.
 * StartFinalAnimation settles FinalStyle, and later queries and skips find the running celebration
 * through that field, so changing it mid-run would point them at another one. Celebrations are
 * built on first request and kept, which lets their effect pools serve the next win.
 */
#include "effects/EffectsManager.h"

#include "effects/BubblesFinalAnimation.h"
#include "effects/OldscoolFinalAnimation.h"
#include "effects/SaluteFinalAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Random.h"
#include "settings/GameSettings.h"

namespace klondike {

void EffectsManager::Awake() {
    skipped = false;
    _instance = this;
}

void EffectsManager::OnDestroy() {
    // Another manager may have taken over _instance in its Awake; this one must not clear it then.
    if (_instance == this) _instance = nullptr;
}

GameEffect* EffectsManager::CrateEffectOfCurrentStyle() {
    const auto& make = SlotEffects[static_cast<std::size_t>(Style)];
    GameEffect* effect = make ? make(GetScene()) : nullptr;
    if (effect) _slotEffects.push_back(effect);
    return effect;
}

GameEffect* EffectsManager::CrateEffect(FinalEffectStyle style) {
    const auto index = static_cast<std::size_t>(style);
    // OldSchool has no template: its value 2 lies past the two-entry array, so the bounds check
    // returns null.
    if (index >= Effects.size() || !Effects[index]) return nullptr;
    return Effects[index](GetScene());
}

engine::ParticleSystem* EffectsManager::TraceParticlesObject() {
    const auto index = static_cast<std::size_t>(Style);
    if (!_traceParticles[index] && TraceParticles[index]) {
        _traceParticles[index] = TraceParticles[index](GetScene());
        if (_traceParticles[index]) _traceParticles[index]->Object().SetParent(&Object());
    }
    return _traceParticles[index];
}

FinalAnimation& EffectsManager::GetFinalAnimation() {
    auto& slot = _finalAnimations[static_cast<std::size_t>(FinalStyle)];
    if (!slot) slot = CreateFinalAnimation(FinalStyle);
    return *slot;
}

std::unique_ptr<FinalAnimation> EffectsManager::CreateFinalAnimation(FinalEffectStyle style) {
    std::vector<Slot*> cards;
    if (foundations)
        for (Slot* s : foundations()) cards.push_back(s);
    switch (style) {
        case FinalEffectStyle::Salute: return std::make_unique<SaluteFinalAnimation>(std::move(cards));
        case FinalEffectStyle::Bubbles: return std::make_unique<BubblesFinalAnimation>(std::move(cards));
        default: return std::make_unique<OldscoolFinalAnimation>(std::move(cards));
    }
}

void EffectsManager::StartFinalAnimation(std::function<void()> callback) {
    callbackEvent = callback;
    // The upper bound is exclusive, so this yields 0, 1 or 2; it must come before
    // GetFinalAnimation, which picks by FinalStyle.
    if (isRandomFinal) FinalStyle = static_cast<FinalEffectStyle>(engine::Random::Range(0, 3));
    if (setRotationEnabled) setRotationEnabled(false);
    _final = StartTask(GetFinalAnimation().Play(std::move(callback)));
}

void EffectsManager::SkipFinalAnimation() {
    // The launch task goes first, so that it can't send off another card after Stop has rewound
    // the rest.
    if (_final) _final.Stop();
    GetFinalAnimation().Stop();
    if (setRotationEnabled) setRotationEnabled(GameSettings::Instance().Data.ChangeOrient);
}

void EffectsManager::StartCallback() {
    if (skipped || !callbackEvent) return;
    // Emptied before the call, so a second StartCallback does nothing unless a new callback has
    // been set.
    auto callback = std::move(callbackEvent);
    callbackEvent = nullptr;
    callback();
}

std::string EffectsManager::PlayingName() const {
    // Read straight from the array, because GetFinalAnimation would create a celebration just to
    // report on it.
    const auto& current = _finalAnimations[static_cast<std::size_t>(FinalStyle)];
    return current && current->IsPlaying ? FinalEffectStyleName(FinalStyle) : "";
}

int EffectsManager::LiveEffectCount() const {
    int live = 0;
    auto count = [&live](const GameEffect* e) {
        if (e && e->Object().ActiveInHierarchy()) ++live;
    };
    for (const GameEffect* e : _slotEffects) count(e);
    for (const auto& final : _finalAnimations)
        if (final)
            for (const GameEffect* e : final->allEffects) count(e);
    return live;
}

}  // namespace klondike
