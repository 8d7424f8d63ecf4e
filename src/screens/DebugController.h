#pragma once
// The developer panel, reached from the debug button that the settings screen's hidden gesture
// shows: the rules and the rating of the running game, and a debug game with a deal of the
// base chosen by its Id. Its texts are filled each time it opens.
#include <functional>

#include "platform/scene/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace klondike {

class GameWindow;

class DebugController : public engine::Component {
public:
    // Set by the scene.
    GameWindow* window = nullptr;
    engine::InputField* shuffleNumber = nullptr;
    engine::Text* shuffleType = nullptr;
    engine::Text* scoreType = nullptr;
    engine::Text* currentShuffleDifficulty = nullptr;
    engine::Text* currentPlayerStage = nullptr;
    engine::Text* currentPlayerPointsV2 = nullptr;
    engine::Text* currentInkWlValue = nullptr;
    engine::Text* shufflesInCollection = nullptr;
    engine::Text* shuffleDataContent = nullptr;
    engine::Text* txtAppVersion = nullptr;
    engine::Text* dbData = nullptr;
    engine::Text* txtShuffleNumber = nullptr;
    engine::Text* irDataText = nullptr;
    engine::Text* kWLRangeValue = nullptr;
    engine::Text* mSTDataText = nullptr;
    engine::Text* difficultyRange = nullptr;
    // Deals the deal with that Id of the base (the game controller's debug new game).
    std::function<void(int)> newGameDebug;
    // The advertising layer's consent form: loaded whenever the panel opens, so that the
    // consent control can show it at once.
    std::function<void()> loadConsentForm;
    std::function<void()> showConsentForm;
    // The app's version as the panel shows it.
    std::string appVersion;

    void Show();
    void Hide();
    // Closes the panel and starts a debug game with the number typed in; any other text starts
    // nothing.
    void SetShuffle();
    // The consent control: the advertising consent form as a dialog.
    void showConsent();
    void UpdateDataInPanel();
    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};

}  // namespace klondike
