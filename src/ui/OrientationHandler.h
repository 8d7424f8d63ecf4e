#pragma once
// Watches the screen size and tells the layout when it changes (on the desktop a resized window
// is a rotation), and allows or forbids rotation. The size changes only as a frame begins, so
// the step that sees it tells at once and a window at rest has nothing to poll.
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Math.h"

namespace klondike {

class OrientationHandler : public engine::Component {
public:
    static inline engine::Event<> OnResolutionChange;

    static bool RotationEnabled() { return isAlive; }
    static void SetRotationEnabled(bool value);
    // Starts the resolution watcher (once, at the end of start-up).
    static void Init();

    void Awake() override { instance = this; }
    void Update() override;
    double NextStepIn() const override { return engine::NothingDue; }
    void OnDestroy() override;

    static inline OrientationHandler* instance = nullptr;

private:
    bool _watching = false;
    static inline engine::Vec2 resolution;
    static inline bool isAlive = false;
};

}  // namespace klondike
