/*
 * Asks UILayout on every update what is open and copies its texts into one shared panel. _showing
 * remembers which kind the panel holds: Update rewrites the widgets when that kind changes, and
 * Answer uses it to send the pressed button to the matching dialog or to the finish window. Answer
 * itself leaves the panel and _showing alone; the next Update picks up the new state.
 */
#include "ui/DialogView.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/LocalizationManager.h"
#include "ui/UILayout.h"

namespace klondike {

void DialogView::Start() {
    yesButton->onClick.Subscribe([this] { Answer(true); }, this);
    noButton->onClick.Subscribe([this] { Answer(false); }, this);
    // Matches the initial _showing of Nothing: while nothing is open Update returns early and
    // would not switch the panel off.
    panel->SetActive(false);
}

void DialogView::Update() {
    auto& layout = UILayout::Instance();
    // The order of the checks is the priority: a plain question goes before a labeled one, and the
    // finish window waits until both are closed.
    Showing now = Showing::Nothing;
    if (layout.dialog.IsOpen())
        now = Showing::Question;
    else if (layout.labeledDialog.IsOpen())
        now = Showing::Labeled;
    else if (layout.IsFinishWindowShown())
        now = Showing::Finish;
    if (now == _showing) return;
    _showing = now;
    panel->SetActive(now != Showing::Nothing);
    switch (now) {
        case Showing::Nothing: return;
        case Showing::Question:
            title->text = "";
            message->text = layout.dialog.Text();
            yesLabel->text = layout.dialog.YesText();
            noLabel->text = layout.dialog.NoText();
            return;
        case Showing::Labeled:
            title->text = LocalizationManager::GetText(layout.labeledDialog.Label());
            message->text = LocalizationManager::GetText(layout.labeledDialog.Message());
            yesLabel->text = LocalizationManager::GetText("ok");
            noLabel->text = LocalizationManager::GetText("cancel");
            return;
        case Showing::Finish:
            title->text = "";
            message->text = LocalizationManager::GetText(layout.FinishWasSuccess() ? "winText" : "loseText");
            yesLabel->text = LocalizationManager::GetText("newGame");
            noLabel->text = LocalizationManager::GetText("replay");
            return;
    }
}

void DialogView::Answer(bool yes) {
    auto& layout = UILayout::Instance();
    switch (_showing) {
        case Showing::Nothing: return;
        case Showing::Question: layout.dialog.Answer(yes); break;
        case Showing::Labeled: layout.labeledDialog.Answer(yes); break;
        case Showing::Finish:
            // Yes and no follow the labels set in Update: new game and replay.
            if (yes)
                layout.FinishWindowNextGame();
            else
                layout.FinishWindowReplay();
            break;
    }
}

}  // namespace klondike
