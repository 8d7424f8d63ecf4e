#include "app/DesktopBindings.h"

#include <cmath>
#include <string>

#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/input/Touches.h"
#include "play/KlondikeController.h"
#include "ui/UILayout.h"

namespace klondike {

void DesktopBindings::Awake() {
    engine::Input::onKey.Subscribe([this](const std::string& key) { OnKey(key); }, this);
    if (_clockFromFrames) {
        engine::Scene* scene = &GetScene();
        engine::WallClock::SetSource([scene] { return static_cast<int>(std::floor(scene->Time().realTime)) % 60; });
    }
}

void DesktopBindings::OnDestroy() {
    engine::Input::onKey.UnsubscribeOwner(this);
    if (_clockFromFrames) engine::WallClock::SetSource({});
}

void DesktopBindings::OnKey(const std::string& key) {
    auto& layout = UILayout::Instance();
    if (key == "Escape") layout.OnCloseClicked();
    if (key == "Z" || key == "Backspace") layout.OnUndoClicked();
    if (key == "H") layout.OnHintClicked();
    if (key == "N") KlondikeController::Instance().OnRestartClicked(true);
}

}  // namespace klondike
