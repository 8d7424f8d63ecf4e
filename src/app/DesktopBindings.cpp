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
#include "app/TableWindow.h"
#include "platform/ui/Selectable.h"
#include "play/CardCursor.h"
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

bool DesktopBindings::TableHasFocus() const {
    if (engine::KeyboardNavigator::TopScope(GetScene())) return false;
    // A control that went away or was greyed out gives the keyboard back to the table.
    if (engine::Selectable* f = engine::Selectable::Focused(); f && !(f->IsActiveAndEnabled() && f->IsInteractable()))
        engine::Selectable::SetFocused(nullptr);
    return engine::Selectable::Focused() == nullptr;
}

void DesktopBindings::ToggleHelp() {
    TableWindow* help = _controls.help;
    if (!help) return;
    if (help->IsOpen()) {
        help->Close();
        return;
    }
    // Like a control: not before the table is built or while it is rebuilt, over another window,
    // while input is off or while the cards are dealt.
    const auto& controller = KlondikeController::Instance();
    const bool inputOn = !_controls.events || _controls.events->IsActiveAndEnabled();
    const bool tableReady = controller.Deck() && !controller.IsInitInProgress() && !controller.IsDealingInProgress;
    if (!inputOn || !tableReady || engine::KeyboardNavigator::TopScope(GetScene()) ||
        QuestionOrFinishOpen(UILayout::Instance()))
        return;
    help->Open();
}

void DesktopBindings::Update() {
    engine::NavigationScope* top = engine::KeyboardNavigator::TopScope(GetScene());
    if (top == _window) return;
    if (!_window) _focusBeforeWindow = engine::Selectable::Focused();
    _window = top;
    engine::Selectable::SetFocused(nullptr);
    if (top) return;
    if (engine::Selectable* back = _focusBeforeWindow; back && back->IsActiveAndEnabled() && back->IsInteractable())
        engine::Selectable::SetFocused(back);
}

void DesktopBindings::OnKey(const std::string& key) {
    if (OnAdKey(key) || OnThemeKey(key)) return;
    // A digit brings the keyboard back to the table from the bar.
    const bool digit = key.size() == 1 && key[0] >= '1' && key[0] <= '7';
    if (digit && !engine::KeyboardNavigator::TopScope(GetScene())) engine::Selectable::SetFocused(nullptr);
    if (_controls.cursor && TableHasFocus() && _controls.cursor->OnKey(key)) return;
    // A held card takes the one pointer a player has: no control can be clicked meanwhile.
    if (KlondikeController::Instance().IsCardsPressed()) return;
    // The canvas's own keys next, while clicks reach it: Tab and the arrows move the keyboard
    // focus (past the last control to the table), Enter and Space press the focused control,
    // Escape closes the window on top that has a way to close.
    const bool clicksReach = !_controls.events || _controls.events->IsActiveAndEnabled();
    if (clicksReach && engine::KeyboardNavigator::HandleKey(GetScene(), key, _controls.cursor != nullptr)) {
        if (_controls.cursor && TableHasFocus()) _controls.cursor->SetShown(true);
        return;
    }
    if (key == "Z" || key == "Ctrl+Z" || key == "Backspace") Press(_controls.undo);
    if (key == "H") Press(_controls.hint);
    if (key == "N" || key == "F2") Press(_controls.newGame);
    if (key == "F1" || key == "?") ToggleHelp();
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
