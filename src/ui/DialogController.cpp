/*
 * Shows one question and hands its answer to the asker's callback. Two flags carry the state:
 * shown refuses a second question, and isReady lets a single answer through.
 */
#include "ui/DialogController.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "lang/LocalizationManager.h"
#include "ui/WindowAnimation.h"

namespace klondike {
namespace {
void SetCaption(engine::GameObject* button, const std::string& caption) {
    if (!button) return;
    if (auto* text = button->GetComponentInChildren<engine::Text>()) text->text = caption;
}
}  // namespace

void DialogController::Show(const std::string& text, DialogType type, Callback act, std::optional<std::string> yesStr,
                            std::optional<std::string> noStr) {
    // Comes before any change, so a refused call leaves the open question's texts and action
    // alone.
    if (shown) return;
    SetCaption(yes, yesStr ? *yesStr : LocalizationManager::GetText("ok"));
    SetCaption(no, noStr ? *noStr : LocalizationManager::GetText("close"));
    shown = true;
    Object().SetActive(true);
    // Set on each Show, since the previous question may have been of the other type.
    if (no) no->SetActive(type == DialogType::YesNo);
    if (yes) yes->SetActive(true);
    if (message) message->text = text;
    finishAction = std::move(act);
    if (window) window->Show();
    isReady = true;
}

void DialogController::Finish(bool arg) {
    if (!isReady) return;
    isReady = false;
    // Hiding before the callback clears shown, without which a question asked from inside the
    // callback would be dropped.
    Hide();
    // Taken out first: the answer may well ask the next question, which brings its own action.
    Callback act = std::move(finishAction);
    finishAction = nullptr;
    if (act) act(arg);
}

void DialogController::Hide() {
    if (!shown) return;
    shown = false;
    WindowAnimation::HideThenDeactivate(window, Object(), [this] { return !shown; });
}

}  // namespace klondike
