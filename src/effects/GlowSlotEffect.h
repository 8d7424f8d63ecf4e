#pragma once
// The theme's glow growing and fading behind a card that has just landed on a foundation.
#include "effects/GameEffect.h"
#include "platform/scene/Sequence.h"
#include "platform/scene/SpriteRenderer.h"

namespace klondike {

class GlowSlotEffect : public GameEffect {
public:
    engine::SpriteRenderer* glowRenderer = nullptr;
    engine::SequencePtr s_success;

    // From the start every time, even while the last glow is still playing.
    void Play(Callback callback = {}) override;
    void Stop(Callback callback = {}) override;
    void OnDestroy() override;

private:
    void CheckComponent();
    bool _checked = false;
};

}  // namespace klondike
