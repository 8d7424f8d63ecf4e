#pragma once
// The table's one visual-effects component: it makes the foundations' slot effects, lends the
// particle trail that follows dragged cards, and owns the win celebrations — one object per
// style, made on first use — which it starts, reports on and cuts short.
#include <array>
#include <functional>
#include <memory>

#include "effects/FinalAnimation.h"
#include "effects/GameEffect.h"
#include "platform/scene/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/ParticleSystem.h"
#include "settings/SettingsData.h"

namespace engine {
class Camera;
}

namespace klondike {

class Slot;

class EffectsManager : public engine::Component {
public:
    // Object templates, set by the scene: each makes a new object and returns its effect.
    using EffectTemplate = std::function<GameEffect*(engine::Scene&)>;
    using ParticlesTemplate = std::function<engine::ParticleSystem*(engine::Scene&)>;

    EffectStyle Style = EffectStyle::Dust;
    FinalEffectStyle FinalStyle = FinalEffectStyle::Salute;
    std::array<EffectTemplate, 2> SlotEffects;        // by EffectStyle
    std::array<ParticlesTemplate, 2> TraceParticles;  // by EffectStyle
    std::array<EffectTemplate, 2> Effects;            // by FinalEffectStyle: Salute, Bubbles
    engine::AnimationCurve fallCurve;
    std::function<void()> callbackEvent;
    bool isRandomFinal = false;

    // What the scene hands in from the rest of the table.
    engine::Camera* tableCamera = nullptr;
    std::function<std::array<Slot*, 4>()> foundations;
    std::function<bool()> isLandscape;               // the layout's current CardLayout
    std::function<void(bool)> setRotationEnabled;

    static EffectsManager& Instance() { return *_instance; }
    static bool HasInstance() { return _instance != nullptr; }

    GameEffect* CrateEffectOfCurrentStyle();
    GameEffect* CrateEffect(FinalEffectStyle style);
    engine::ParticleSystem* TraceParticlesObject();
    FinalAnimation& GetFinalAnimation();
    bool IsFinalPlaying() { return GetFinalAnimation().IsPlaying; }
    void StartFinalAnimation(std::function<void()> callback);
    void SkipFinalAnimation();
    std::unique_ptr<FinalAnimation> CreateFinalAnimation(FinalEffectStyle style);
    void StartCallback();

    // The name of the celebration playing ("Salute", "Bubbles", "OldSchool"), or empty.
    std::string PlayingName() const;
    // Effects showing now: slot effects playing and the celebration's effects in use.
    int LiveEffectCount() const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::array<engine::ParticleSystem*, 2> _traceParticles{};
    std::array<std::unique_ptr<FinalAnimation>, 3> _finalAnimations;
    engine::TaskHandle _final;
    bool skipped = false;
    std::vector<GameEffect*> _slotEffects;
    static inline EffectsManager* _instance = nullptr;
};

}  // namespace klondike
