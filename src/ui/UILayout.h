#pragma once
// The table's layout and its controls: places the slots for the screen, and holds the top bar
// texts, the loading screen and the dialogs the controller uses.
#include <string>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "ui/LabeledDialog.h"
#include "ui/TableLayout.h"
#include "ui/YesNoDialog.h"

namespace klondike {

class UILayout : public engine::Component {
public:
    static UILayout& Instance();
    static bool HasInstance() { return _instance != nullptr; }

    engine::GameObject* loadingScreen = nullptr;
    LabeledDialog labeledDialog;
    YesNoDialog dialog;
    engine::GameObject* sandwatch = nullptr;

    // The end-of-game window. Until the dialogs are built it keeps which ending it shows; its
    // next-game answer starts a new game as the window's button does.
    void ShowFinishWindow(bool isSuccess);
    bool IsFinishWindowShown() const { return _finishShown; }
    bool FinishWasSuccess() const { return _finishSuccess; }
    void FinishWindowNextGame();

    void SetScoreText(const std::string& text) { _scoreText = text; }
    void SetTimeText(const std::string& text) { _timeText = text; }
    const std::string& ScoreText() const { return _scoreText; }
    const std::string& TimeText() const { return _timeText; }

    CardLayout LayoutType() const { return _layoutType; }
    void SetLayoutType(CardLayout t) { _layoutType = t; }

    bool AutoPlayEnabled = false;
    void AutoPlayVisible(bool visible) { _autoPlayVisible = visible; }
    void HintButtonEnabled(bool enabled) { _hintButtonEnabled = enabled; }
    bool IsHintButtonEnabled() const { return _hintButtonEnabled; }

    // Places the camera and the slots of the table for the current screen.
    void Layout();
    void Layout(CardLayout layout);
    static CardLayout LayoutOfCurrentResolution();

    engine::Camera* tableCamera = nullptr;
    // Heights of the top bar and of the canvas, in canvas units.
    float topPanelHeight = 0;
    float canvasHeight = 1920;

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
    CardLayout _layoutType = CardLayout::Vertical;
    bool _finishShown = false;
    bool _finishSuccess = false;
    static inline UILayout* _instance = nullptr;
};

}  // namespace klondike
