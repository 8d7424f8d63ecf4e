#pragma once
// Watches the screen size and tells the layout when it changes (on the desktop a resized window
// is a rotation), and allows or forbids rotation. It looks every CheckDelay seconds of real time,
// in the step that reaches the time; since the size changes only as a frame begins (after an
// event), a window at rest has nothing to look for until a step comes anyway.
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Math.h"

namespace klondike {

class OrientationHandler : public engine::Component {
public:
    static constexpr float CheckDelay = 0.05f;
    static inline engine::Event<> OnResolutionChange;

    static bool RotationEnabled() { return isAlive; }
    static void SetRotationEnabled(bool value);
    // Starts the resolution watcher (once, at the end of start-up).
    static void Init();

    void Awake() override { instance = this; }
    void Update() override;
    // Its next look while the size differs from the one it told.
    double NextStepIn() const override;
    void OnDestroy() override;

    static inline OrientationHandler* instance = nullptr;

private:
    bool _watching = false;
    double _nextLook = 0;  // real time
    static inline engine::Vec2 resolution;
    static inline bool isAlive = false;
};

}  // namespace klondike
