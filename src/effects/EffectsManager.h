#pragma once
// Slot effects and win celebrations; none are built yet, so nothing is ever playing.
namespace klondike {

class GameEffect;

class EffectsManager {
public:
    static bool IsFinalPlaying() { return false; }
    static void SkipFinalAnimation() {}
    static GameEffect* CrateEffectOfCurrentStyle() { return nullptr; }
};

}  // namespace klondike
