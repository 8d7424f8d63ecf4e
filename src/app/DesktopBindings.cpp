#include "app/DesktopBindings.h"

#include <cmath>
#include <string>

#include "app/OpenWindows.h"
#include "platform/scene/Scene.h"
#include "platform/system/WallClock.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Touches.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigation.h"
#include "play/KlondikeController.h"
#include "play/WinnableCheck.h"
#include "services/AdsManager.h"
#include "platform/system/GalleryPicker.h"
#include "screens/BackPreviewController.h"
#include "screens/ThemeSettings.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "ui/UILayout.h"
#include "ui/UI_LabeledDialog.h"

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

bool DesktopBindings::Press(engine::Button* button) {
    if (!button || !_controls.events || !_controls.events->CanPress(*button)) return false;
    button->onClick.Raise();
    return true;
}

bool DesktopBindings::PressFirst(const std::vector<engine::Button*>& buttons) {
    for (auto* b : buttons)
        if (Press(b)) return true;
    return false;
}

bool DesktopBindings::OnAdKey(const std::string& key) {
    // The advertisement and the consent question cover everything; their keys are their own
    // controls': Escape closes the advertisement, Enter accepts the question.
    if (!AdsManager::HasInstance()) return false;
    const auto& ads = AdsManager::Instance();
    const bool enter = key == "Return" || key == "Keypad Enter";
    if (engine::AdsSdk* sdk = ads.Sdk(); sdk && sdk->Showing()) {
        if (key == "Escape") sdk->Close();
        return true;
    }
    if (ads.IsShowingAd()) return true;
    if (engine::ConsentService* consent = ads.Consent(); consent && consent->IsFormShown()) {
        if (enter) consent->Answer(true);
        return true;
    }
    return false;
}

void DesktopBindings::OnKey(const std::string& key) {
    if (OnAdKey(key) || OnThemeKey(key)) return;
    // A held card takes the one pointer a player has: no control can be clicked meanwhile.
    if (KlondikeController::Instance().IsCardsPressed()) return;
    // The canvas's own keys next, while clicks reach it: Tab and the arrows move the keyboard
    // focus, Enter and Space press the focused control, Escape closes the window on top that
    // has a way to close.
    const bool clicksReach = !_controls.events || _controls.events->IsActiveAndEnabled();
    if (clicksReach && engine::KeyboardNavigator::HandleKey(GetScene(), key)) return;
    if (key == "Z" || key == "Backspace") Press(_controls.undo);
    if (key == "H") Press(_controls.hint);
    if (key == "N") Press(_controls.newGame);
    // "Still winnable?" asks about the table in play, while the bar's controls could be pressed:
    // not while a window covers them.
    const bool barReachable = _controls.newGame && _controls.events && _controls.events->CanPress(*_controls.newGame);
    if (key == "W" && barReachable && !QuestionOrFinishOpen(UILayout::Instance()))
        if (auto* check = WinnableCheck::Instance()) check->Ask(false);
    if (key == "Return" || key == "Keypad Enter") PressFirst(_controls.mainAnswers);
    if (key == "Escape") {
        if (PressFirst(_controls.otherAnswers) || QuestionOrFinishOpen(UILayout::Instance())) return;
        // The quit question has no control of its own; it waits, like every click, while input is off.
        if (_controls.events && _controls.events->IsActiveAndEnabled()) UILayout::Instance().OnCloseClicked();
    }
}

}  // namespace klondike
