#include "app/DesktopBindings.h"

#include <cmath>
#include <string>

#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/input/Touches.h"
#include "play/KlondikeController.h"
#include "platform/GalleryPicker.h"
#include "theme/BackPreviewController.h"
#include "theme/ThemeSettings.h"
#include "ui/DialogController.h"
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

bool DesktopBindings::OnThemeKey(const std::string& key) {
    // The theme windows cover the table; their keys are their controls': accept and cancel on
    // the preview, cancel in the gallery, close on the picker. A question over them comes first.
    auto& layout = UILayout::Instance();
    ThemeSettings* picker = layout.themeSettings;
    if (!picker || (layout.dialog && layout.dialog->Shown())) return false;
    BackPreviewController* maker = picker->previewCtrl;
    const bool enter = key == "Return" || key == "Keypad Enter";
    if (maker && maker->IsOpen()) {
        if (enter && maker->HasPicture()) maker->Apply();
        if (key == "Escape") maker->Cancel(true);
        return true;
    }
    if (maker && maker->imagePicker && maker->imagePicker->IsShown()) {
        if (key == "Escape") maker->imagePicker->Cancel();
        return true;
    }
    if (picker->Shown()) {
        if (key == "Escape") picker->Hide();
        return true;
    }
    return false;
}

void DesktopBindings::OnKey(const std::string& key) {
    if (OnThemeKey(key)) return;
    auto& layout = UILayout::Instance();
    if (key == "Escape") layout.OnCloseClicked();
    if (key == "Z" || key == "Backspace") layout.OnUndoClicked();
    if (key == "H") layout.OnHintClicked();
    if (key == "N") KlondikeController::Instance().OnRestartClicked(true);
}

}  // namespace klondike
