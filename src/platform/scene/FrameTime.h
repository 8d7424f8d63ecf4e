#pragma once
// The clock of the frame loop. Scaled time drives game animation; real time does not stop when
// the time scale is 0 (used by waits that must run while the game is paused).
namespace engine {

struct FrameTime {
    double time = 0;      // scaled seconds since start
    double realTime = 0;  // unscaled seconds since start
    float deltaTime = 0;  // scaled; inside a fixed update it is the fixed step
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long long frameCount = 0;
    float fixedDeltaTime = 0.02f;          // 50 Hz
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall counts as at most this much game time
    int targetFrameRate = 60;
};

}  // namespace engine
