#include "ui/OrientationHandler.h"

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
    if (instance) instance->StartTask(instance->Watch());
}

void OrientationHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
    OnResolutionChange.Clear();
    isAlive = false;
}

engine::Task OrientationHandler::Watch() {
    resolution = engine::Screen::Size();
    for (;;) {
        const engine::Vec2 now = engine::Screen::Size();
        if (!(now == resolution)) {
            resolution = now;
            OnResolutionChange.Raise();
        }
        co_await engine::WaitRealSeconds{CheckDelay};
    }
}

}  // namespace klondike
