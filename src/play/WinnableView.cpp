#include "play/WinnableView.h"

#include "lang/LocalizationManager.h"
#include "platform/ui/Text.h"
#include "play/KlondikeController.h"
#include "settings/GameSettings.h"
#include "ui/DialogController.h"
#include "ui/UILayout.h"

namespace klondike {
namespace {
using Kind = WinnableAnswer::Kind;

// A text with "{0}" standing for the number.
std::string WithNumber(const std::string& key, int number) {
    std::string text = LocalizationManager::GetText(key);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}
}  // namespace

std::string WinnableSentence(const WinnableAnswer& answer) {
    switch (answer.kind) {
        case Kind::Winnable: return LocalizationManager::GetText("winnableYes");
        case Kind::Lost:
            if (answer.undoMoves == 0) return LocalizationManager::GetText("winnableLost");
            return answer.undoMoves == 1 ? LocalizationManager::GetText("winnableUndoOne")
                                         : WithNumber("winnableUndoMany", answer.undoMoves);
        case Kind::Undecided: return LocalizationManager::GetText("winnableUnknown");
        case Kind::Thinking: return LocalizationManager::GetText("winnableThinking");
        case Kind::None: break;
    }
    return "";
}

std::string WinnableShortText(const WinnableAnswer& answer) {
    switch (answer.kind) {
        case Kind::Winnable: return LocalizationManager::GetText("winnableShortYes");
        case Kind::Lost:
            return answer.undoMoves == 0 ? LocalizationManager::GetText("winnableShortLost")
                                         : WithNumber("winnableShortUndo", answer.undoMoves);
        case Kind::Undecided: return LocalizationManager::GetText("winnableShortUnknown");
        case Kind::Thinking: return LocalizationManager::GetText("winnableThinking");
        case Kind::None: break;
    }
    return "";
}

void ShowWinnableAnswer(const WinnableAnswer& answer) {
    DialogController* dialog = UILayout::Instance().dialog;
    if (!dialog || answer.kind == Kind::None || answer.kind == Kind::Thinking) return;
    const std::string text = WinnableSentence(answer);
    if (answer.kind != Kind::Winnable || !answer.nextMove || !GameSettings::Instance().Data.HintsEnabled) {
        dialog->Show(text, DialogType::Ok, [](bool) {});
        return;
    }
    dialog->Show(
        text, DialogType::YesNo,
        [step = *answer.nextMove](bool yes) {
            if (yes && KlondikeController::HasInstance()) KlondikeController::Instance().HintManager().AnswerSolverRequest(step);
        },
        LocalizationManager::GetText("winnableNextMove"));
}

void WinnableIndicator::Update() {
    _shown = GameSettings::Instance().Data.WinnableIndicator ? WinnableShortText(_check.Answer()) : "";
    if (_text.text != _shown) _text.text = _shown;
}

}  // namespace klondike
