/*
 * Turns a solver answer into localized text in two lengths and shows it. Both forms go through
 * AnswerText, which picks a key by the answer's kind, so they differ only in the keys they pass.
 * ShowWinnableAnswer opens a dialog with the long form and can hand the solver's next move to the
 * hint manager, while WinnableIndicator copies the short form into its text component on update.
 */
#include "play/WinnableView.h"

#include "lang/LocalizationManager.h"
#include "platform/system/TextNumber.h"
#include "platform/ui/Text.h"
#include "play/KlondikeController.h"
#include "settings/GameSettings.h"
#include "ui/DialogController.h"
#include "ui/UILayout.h"

namespace klondike {
namespace {
using Kind = WinnableAnswer::Kind;


// The language file's keys of one form of the answer.
struct AnswerKeys {
    const char* yes;
    const char* undoOne;  // the undo of a single move
    const char* undoMany;
    const char* lost;     // lost, with no winnable table in the history
    const char* unknown;
};

std::string AnswerText(const WinnableAnswer& answer, const AnswerKeys& keys) {
    switch (answer.kind) {
        case Kind::Winnable: return LocalizationManager::GetText(keys.yes);
        case Kind::Lost:
            if (answer.undoMoves == 0) return LocalizationManager::GetText(keys.lost);
            // The count both picks the wording and is put into it: 1 takes undoOne, 2 takes
            // undoMany.
            return engine::WithNumber(LocalizationManager::GetText(answer.undoMoves == 1 ? keys.undoOne : keys.undoMany), answer.undoMoves);
        case Kind::Undecided: return LocalizationManager::GetText(keys.unknown);
        case Kind::Thinking: return LocalizationManager::GetText("winnableThinking");
        case Kind::None: break;
    }
    return "";
}
}  // namespace

std::string WinnableSentence(const WinnableAnswer& answer) {
    return AnswerText(answer, {"winnableYes", "winnableUndoOne", "winnableUndoMany", "winnableLost", "winnableUnknown"});
}

std::string WinnableShortText(const WinnableAnswer& answer) {
    // The short form has one wording for every number of undos, so the same key fills both undo
    // places.
    return AnswerText(answer,
                      {"winnableShortYes", "winnableShortUndo", "winnableShortUndo", "winnableShortLost", "winnableShortUnknown"});
}

void ShowWinnableAnswer(const WinnableAnswer& answer) {
    DialogController* dialog = UILayout::Instance().dialog;
    if (!dialog || answer.kind == Kind::None || answer.kind == Kind::Thinking) return;
    const std::string text = WinnableSentence(answer);
    // The yes/no question needs a move to offer and hints switched on; otherwise even a winnable
    // table gets just the sentence and an OK button.
    if (answer.kind != Kind::Winnable || !answer.nextMove || !GameSettings::Instance().Data.HintsEnabled) {
        dialog->Show(text, DialogType::Ok, [](bool) {});
        return;
    }
    // The move is copied into the callback because answer is only a reference and may be gone when
    // the player presses a button. The controller is looked up at that moment too, since the table
    // may have been closed.
    dialog->Show(
        text, DialogType::YesNo,
        [step = *answer.nextMove](bool yes) {
            if (yes && KlondikeController::HasInstance()) KlondikeController::Instance().HintManager().AnswerSolverRequest(step);
        },
        LocalizationManager::GetText("winnableNextMove"));
}

void WinnableIndicator::Update() {
    _shown = GameSettings::Instance().Data.WinnableIndicator ? WinnableShortText(_check.Answer()) : "";
    // Assigned only on a change, so an unchanged answer leaves the text component alone.
    if (_text.text != _shown) _text.text = _shown;
}

}  // namespace klondike
