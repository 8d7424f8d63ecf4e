/*
 * Shows one page of game statistics at a time, chosen by index. RefreshText rebuilds the whole
 * page from that index, so Show, Prev, Next and a confirmed Flush each call it after settling what
 * to show.
 */
#include "screens/StatisticsWindow.h"

#include "lang/LocalizationManager.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "progress/KlondikeStatistics.h"
#include "screens/GameWindow.h"
#include "types/GameTypes.h"

namespace klondike {
namespace {
void Write(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

// The prefix completes both the "deck" caption key and the statistics keys, so changing a name
// here would make the page read other entries.
std::string StatisticsWindow::IndexPrefix() const {
    if (index == 3) return "Win";
    if (index >= 0 && index <= 2) return GameTypeName(static_cast<GameType>(index));
    return "";
}

void StatisticsWindow::RefreshText() {
    const std::string prefix = IndexPrefix();
    std::string label = LocalizationManager::GetText("deck" + prefix);
    if (index == static_cast<int>(GameType::OneOnThree)) label += " " + LocalizationManager::GetText("threeVisible");
    Write(currentLabel, label);
    Write(gamesTxt, std::to_string(KlondikeStatistics::Read(KlondikeStatistics::GAMES_KEY + prefix)));
    Write(winsTxt, std::to_string(KlondikeStatistics::Read(KlondikeStatistics::WINS_KEY + prefix)));
    Write(winPrcTxt, std::to_string(KlondikeStatistics::Read(KlondikeStatistics::WIN_PRC_KEY + prefix)) + "%");
    Write(avgScoreTxt, std::to_string(KlondikeStatistics::Read(KlondikeStatistics::AVG_SCORE_KEY + prefix)));
    if (dealCode) Write(dealCodeTxt, dealCode());
    // With four pages, Prev is off at index 0 and Next at index 3, matching the limits that Prev
    // and Next check themselves.
    if (prevButton) prevButton->interactable = index > 0;
    if (nextButton) nextButton->interactable = index < PageCount - 1;
}

void StatisticsWindow::Show() {
    // A negative index stands for no page, and the window then stays closed.
    if (index < 0 || _shown) return;
    RefreshText();
    if (window) window->Open();
    _shown = true;
}

void StatisticsWindow::Hide() {
    if (!_shown) return;
    _shown = false;
    if (window) window->Close();
}

void StatisticsWindow::Prev() {
    if (index - 1 < 0) return;
    index -= 1;
    RefreshText();
}

void StatisticsWindow::Next() {
    if (index + 1 > PageCount - 1) return;
    index += 1;
    RefreshText();
}

void StatisticsWindow::Flush() {
    if (!window) return;
    // Nothing is erased until the answer is yes; the refresh then replaces the old figures still
    // on the page.
    window->Ask(LocalizationManager::GetText("flushQuestion"), [this](bool yes) {
        if (!yes) return;
        KlondikeStatistics::DropStats();
        RefreshText();
    });
}

}  // namespace klondike
