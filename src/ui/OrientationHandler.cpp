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
    if (!instance) return;
    instance->_watching = true;
    resolution = engine::Screen::Size();
}

void OrientationHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
    OnResolutionChange.Clear();
    isAlive = false;
}

void OrientationHandler::Update() {
    if (!_watching) return;
    const engine::Vec2 now = engine::Screen::Size();
    if (now == resolution) return;
    resolution = now;
    OnResolutionChange.Raise();
}

}  // namespace klondike
