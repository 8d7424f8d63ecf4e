/*
 * Drives a debug panel: Show opens it and fills its labels from the settings and the player's
 * rating, and SetShuffle closes it and starts a game from a typed number. The _shown flag makes a
 * repeated Show or Hide do nothing.
 */
#include "progress/DebugController.h"

#include <charconv>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progress/PlayerRating.h"
#include "settings/GameSettings.h"
#include "settings/GameWindow.h"
#include "table/GameTypes.h"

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
}

void DebugController::Hide() {
    if (!_shown) return;
    if (window) window->Close();
    _shown = false;
}

// The panel closes first, even when the typed number is then refused.
void DebugController::SetShuffle() {
    Hide();
    if (!shuffleNumber) return;
    const std::string& text = shuffleNumber->GetText();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number that fits an int: "12" is taken, while "12a", " 12" and an
    // empty field start nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return;
    if (newGameDebug) newGameDebug(number);
}

void DebugController::UpdateDataInPanel() {
    const auto& data = GameSettings::Instance().Data;
    Write(shuffleType, GameTypeName(data.DeckType));
    Write(scoreType, data.ScoreType == klondike::ScoreType::Windows ? "Windows" : "Standard");
    Write(currentPlayerStage, std::to_string(PlayerRating::PlayerStage()));
    Write(txtAppVersion, "version: " + appVersion + ", build: 64");
}

}  // namespace klondike
