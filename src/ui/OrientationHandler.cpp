/*
 * Compares the screen size with the last one recorded and raises OnResolutionChange when they
 * differ. Watching begins with Init, which does nothing until Awake has set instance.
 */
#include "ui/OrientationHandler.h"

#include <algorithm>

#include "platform/scene/FrameTime.h"
#include "platform/system/Screen.h"

namespace klondike {

void OrientationHandler::SetRotationEnabled(bool value) {
    isAlive = value;
    engine::Screen::autorotateToPortrait = value;
    engine::Screen::autorotateToPortraitUpsideDown = value;
    engine::Screen::autorotateToLandscapeLeft = value;
    engine::Screen::autorotateToLandscapeRight = value;
    engine::Screen::SetResizable(value);
}

void OrientationHandler::Init() {
    if (!instance) return;
    instance->_watching = true;
    instance->_nextLook = instance->Time().realTime + CheckDelay;
    // The size at start-up is the baseline, so it is not reported as a change.
    resolution = engine::Screen::Size();
}

void OrientationHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
    // The event is static and would otherwise keep its subscribers after this component is gone.
    OnResolutionChange.Clear();
    isAlive = false;
}

double OrientationHandler::NextStepIn() const {
    if (!_watching || engine::Screen::Size() == resolution) return engine::NothingDue;
    // With the next look at 10.05 and the time at 10.02 this gives 0.03; an overdue look gives 0.
    return std::max(0.0, _nextLook - Time().realTime);
}

void OrientationHandler::Update() {
    // The slack keeps 0.05 s of 1/60 s steps to three steps.
    if (!_watching || Time().realTime + 1e-6 < _nextLook) return;
    _nextLook = Time().realTime + CheckDelay;
    const engine::Vec2 now = engine::Screen::Size();
    if (now == resolution) return;
    // Recorded before raising, so each change is told once.
    resolution = now;
    OnResolutionChange.Raise();
}

}  // namespace klondike
