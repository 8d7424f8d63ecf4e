#pragma once
// The player's settings, one record. Members are in the order the settings file writes them.
#include <string>

#include "types/GameTypes.h"

namespace klondike {

enum class EffectStyle { Dust = 0, Glow = 1 };

struct SettingsData {
    bool SoundEnabled = true;
    bool TimerEnabled = true;
    bool TapMoveEnabled = true;
    bool HintsEnabled = true;
    bool FinalAnimEnabled = true;
    bool BgAnimEnabled = true;
    bool ThreeFlips = false;
    bool ChangeOrient = true;
    int Background = 0;
    int CardStyle = 0;
    int CardBack = 0;
    EffectStyle Effect = EffectStyle::Dust;
    double Volume = 1.0;
    std::string Language = "English";
    GameType DeckType = GameType::OneOnOne;
    klondike::ScoreType ScoreType = klondike::ScoreType::Standard;
    // Advertisements and the question about them; off, hints and undos come without any.
    bool AdsEnabled = true;
    // The top bar says whether the table can still be won, asked again after every move.
    bool WinnableIndicator = false;
    // The desktop window as it was left: its size and position while neither maximised nor
    // fullscreen (a width of 0: never placed), and whether it was maximised or fullscreen.
    int WindowX = 0;
    int WindowY = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;
    bool WindowMaximized = false;
    bool WindowFullscreen = false;
};

}  // namespace klondike
