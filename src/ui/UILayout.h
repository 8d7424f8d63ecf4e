#pragma once
// The table's layout and its controls: places the slots for the screen, and holds the top bar
// texts, the loading screen and the dialogs the controller uses.
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "ui/LabeledDialog.h"

namespace klondike {

class UILayout : public engine::Component {
public:
    static UILayout& Instance();
    static bool HasInstance() { return _instance != nullptr; }

    engine::GameObject* loadingScreen = nullptr;
    LabeledDialog labeledDialog;

    void SetScoreText(const std::string& text) { _scoreText = text; }
    void SetTimeText(const std::string& text) { _timeText = text; }
    const std::string& ScoreText() const { return _scoreText; }
    const std::string& TimeText() const { return _timeText; }

    bool AutoPlayEnabled = false;
    void AutoPlayVisible(bool visible) { _autoPlayVisible = visible; }
    void HintButtonEnabled(bool enabled) { _hintButtonEnabled = enabled; }
    bool IsHintButtonEnabled() const { return _hintButtonEnabled; }

    // Places the slots of the table for the current screen.
    void Layout();

    void Awake() override {
        if (!_instance) _instance = this;
    }
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    std::string _scoreText, _timeText;
    bool _autoPlayVisible = false;
    bool _hintButtonEnabled = true;
    static inline UILayout* _instance = nullptr;
};

}  // namespace klondike
