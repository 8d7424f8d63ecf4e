#include "ui/UI_LabeledDialog.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "lang/LocalizationManager.h"
#include "ui/WindowAnimation.h"

namespace klondike {
namespace {
void SetLocalized(engine::Text* text, const std::string& key) {
    if (text) text->text = LocalizationManager::GetText(key);
}
}  // namespace

void UI_LabeledDialog::Show(Callback callback, const std::string& localizedLabelKey,
                            const std::string& localizedMessageKey, std::optional<std::string> localizedConfirmKey,
                            std::optional<std::string> localizedCancelKey) {
    _callback = std::move(callback);
    SetLocalized(_labelText, localizedLabelKey);
    SetLocalized(_messageText, localizedMessageKey);
    SetLocalized(_confirmButtonText, localizedConfirmKey ? *localizedConfirmKey : "ok");
    SetLocalized(_cancelButtonText, localizedCancelKey ? *localizedCancelKey : "cancel");
    _open = true;
    Object().SetActive(true);
    if (_windowAnimation) _windowAnimation->Show();
}

void UI_LabeledDialog::Confirm() { RespondAndHide(true); }

void UI_LabeledDialog::Cancel() { RespondAndHide(false); }

void UI_LabeledDialog::RespondAndHide(bool response) {
    // Forgotten before it runs, so that a second tap while the window shrinks answers nothing.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    _open = false;
    if (callback) callback(response);
    // The answer asked the next question through this very dialog: that one stays.
    if (_open) return;
    WindowAnimation::HideThenDeactivate(_windowAnimation, Object(), [this] { return !_open; });
}

}  // namespace klondike
