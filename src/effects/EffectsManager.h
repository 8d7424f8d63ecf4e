#pragma once
// Slot effects and win celebrations; none are built yet, so nothing is ever playing and a
// celebration ends as soon as it starts.
#include <functional>

namespace klondike {

class GameEffect;

class EffectsManager {
public:
    static bool IsFinalPlaying() { return false; }
    static void SkipFinalAnimation() {}
    static void StartFinalAnimation(const std::function<void()>& onEnded) {
        if (onEnded) onEnded();
    }
    static GameEffect* CrateEffectOfCurrentStyle() { return nullptr; }
};

}  // namespace klondike
