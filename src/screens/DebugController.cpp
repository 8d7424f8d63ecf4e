/*
 * Fills a panel of text fields with the running game's settings, rating and deal data, and passes
 * a typed deal number or a consent request on to callbacks. Show and Hide are guarded by _shown,
 * so repeated calls do not open or close the window twice. The text fields, the window and the
 * callbacks may each be unset, and that step is then skipped.
 */
#include "screens/DebugController.h"

#include <charconv>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progress/FloatText.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "screens/GameWindow.h"
#include "settings/GameSettings.h"
#include "types/GameTypes.h"

namespace klondike {
namespace {
void Write(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void DebugController::Show() {
    if (_shown) return;
    if (window) window->Open();
    _shown = true;
    UpdateDataInPanel();
    if (loadConsentForm) loadConsentForm();
}

void DebugController::Hide() {
    if (!_shown) return;
    if (window) window->Close();
    _shown = false;
}

// The panel closes before the text is looked at, so it goes away even when no game is started.
void DebugController::SetShuffle() {
    Hide();
    if (!shuffleNumber) return;
    const std::string& text = shuffleNumber->GetText();
    int number = 0;
    // The whole text must be one number that fits an int. "12" gives 12; "12a" stops at the
    // letter, so end falls short of the text's end; " 12" fails because from_chars skips no
    // spaces.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return;
    if (newGameDebug) newGameDebug(number);
}

void DebugController::showConsent() {
    if (showConsentForm) showConsentForm();
}

void DebugController::UpdateDataInPanel() {
    const auto& data = GameSettings::Instance().Data;
    Write(shuffleType, GameTypeName(data.DeckType));
    Write(scoreType, klondike::ScoreTypeName(data.ScoreType));
    Write(currentShuffleDifficulty, std::to_string(PlayerController::ShuffleDifficulty()));
    Write(currentPlayerStage, std::to_string(PlayerRating::PlayerStage()));
    Write(currentPlayerPointsV2, std::to_string(PlayerRating::RatingPointsV2()));
    Write(currentInkWlValue, FloatText(PlayerRating::PlayerRandomInInkWl()));
    Write(shufflesInCollection, std::to_string(PlayerController::ShufflesInCollection()));
    Write(shuffleDataContent, PlayerController::CurrentShuffleData());
    Write(txtAppVersion, "version: " + appVersion + ", build: 64");
    Write(dbData, "ID:" + std::to_string(PlayerController::DatabaseId()));
    Write(txtShuffleNumber, std::to_string(PlayerController::CurrentShuffleNumber()));
    // Loaded once and kept, so that all seven figures below come from the same set of values.
    const auto ir = PlayerRating::irData.load();
    Write(irDataText, "Default:" + std::to_string(ir->Default) + ", Max:" + std::to_string(ir->Max) +
                          ", Min:" + std::to_string(ir->Min) + ", Win:" + std::to_string(ir->WinGame) +
                          ", Lose:" + std::to_string(ir->LoseGame) + ", Hint:" + std::to_string(ir->TakeHint) +
                          ", Undo:" + std::to_string(ir->UndoMove));
    const auto mst = PlayerRating::mstData.load();
    Write(kWLRangeValue, FloatText(mst->range));
    Write(mSTDataText, "1: " + FloatText(mst->Stage1) + ", 2:" + FloatText(mst->Stage2) + ", 3:" +
                           FloatText(mst->Stage3) + ", 4:" + FloatText(mst->Stage4) + ", 5:" + FloatText(mst->Stage5));
    Write(difficultyRange, PlayerController::DifficultyRange());
}

}  // namespace klondike
