#pragma once
// The soap bubble of the bubbles celebration: it grows round a flying card, showing the card's
// symbol, and on Stop bursts: the film dissolves, the highlight fades, drops splash and the
// symbol tumbles off the bottom of the screen.
#include "effects/GameEffect.h"
#include "platform/scene/AnimationCurve.h"
#include "platform/scene/Material.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sequence.h"
#include "platform/scene/SpriteRenderer.h"

namespace klondike {

class BubbleBleakController : public GameEffect {
public:
    engine::GameObject* bleak = nullptr;
    float inflateDuration = 1;
    float blowDuration = 0.7f;
    engine::AnimationCurve inflateCurve;
    engine::ParticleSystem* drops = nullptr;
    engine::SpriteRenderer* symbol = nullptr;
    engine::Vec3 prev;
    engine::TweenPtr t_inflation;
    engine::SequencePtr s_symbolFall;
    engine::SequencePtr s_blowUp;
    engine::MaterialPtr bubbleMaterial;
    Callback stopCallback;

    void Awake() override;
    void OnDestroy() override;
    // The growth; the callback is not used.
    void Play(Callback callback = {}) override;
    // The burst; the callback comes a second after it.
    void Stop(Callback callback = {}) override;
    void SetSymbol(int index);
    // Bubble, highlight, symbol and drops drawn in `layer` just above `order` (the card's).
    void SetSorting(const std::string& layer, int order);

private:
    void PrepareCardSymbol();
    void PlayInflateAnimation();
    void PlayBlowAnimation();
    engine::SpriteRenderer* Bubble() const;
    engine::SpriteRenderer* Highlight() const;
};

}  // namespace klondike
