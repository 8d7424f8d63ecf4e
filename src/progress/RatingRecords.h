#pragma once
// The three tuning records of the rating, as the remote configuration sends them: JSON objects
// whose members are found by name. A record made here carries the built-in defaults.
#include <optional>
#include <string>

namespace klondike {

// Rating constants.
struct IRData {
    int Default = 500;  // a new player's rating
    int Min = 1;
    int Max = 1000;
    int WinGame = 13;  // taken at a win
    int LoseGame = 5;  // added at a loss
    int UndoMove = 1;  // added at an undo
    int TakeHint = 1;  // added at a hint

    static std::string DefaultValuesString();
    std::string ToString() const;
    // The record of a JSON text; members missing from it keep their defaults. Nothing, with the
    // reason in `why`, when the text is not JSON, not an object, or has a member of another type.
    static std::optional<IRData> FromJson(const std::string& text, std::string& why);
};

// Difficulty coefficient per stage, and the width of the random draw.
struct MSTData {
    float Stage1 = 1.3f;
    float Stage2 = 1.5f;
    float Stage3 = 1.7f;
    float Stage4 = 1.9f;
    float Stage5 = 2.1f;
    float range = 0.6f;

    static std::string DefaultValuesString();
    std::string ToString() const;
    static std::optional<MSTData> FromJson(const std::string& text, std::string& why);
};

// Settings of the rate-the-game prompt.
struct RateGameDialogData {
    float ShowChancePercentage = 100;
    int MaximumRejections = 5;
    int DisableAdsGamesAmount = 15;

    static std::string DefaultValuesString();
    std::string ToString() const;
    static std::optional<RateGameDialogData> FromJson(const std::string& text, std::string& why);
};

}  // namespace klondike
