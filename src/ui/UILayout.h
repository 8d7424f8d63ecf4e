#pragma once
// The table's layout and its controls: places the camera and the slots for the screen shape,
// switches canvas elements between their portrait and landscape placements, and carries the
// table-level controls (top bar texts, hint, undo, auto-play, the quit question, the finish
// window and the double tap that skips a win celebration).
#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "ui/TableLayout.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

namespace klondike {

class AddPanelController;
class BackgroundSpriteResizer;
class DebugController;
class DialogController;
class FinishWindowController;
class StatisticsWindow;
class UI_LabeledDialog;
class ThemeSettings;
class TranslatableText;
class UIVariant;

class UILayout : public engine::Component {
public:
    static UILayout& Instance();
    static bool HasInstance() { return _instance != nullptr; }

    // Set by the scene.
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* topPanel = nullptr;
    engine::Text* txtTimeLabel = nullptr;
    engine::Text* txtScoreLabel = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtScore = nullptr;
    engine::GameObject* loadingScreen = nullptr;
    engine::GameObject* btnAutoPlay = nullptr;
    engine::Button* btnHint = nullptr;
    engine::GameObject* sandwatch = nullptr;
    engine::Camera* tableCamera = nullptr;
    BackgroundSpriteResizer* backgroundSizer = nullptr;
    DialogController* dialog = nullptr;
    UI_LabeledDialog* labeledDialog = nullptr;
    FinishWindowController* finishWindow = nullptr;
    AddPanelController* addPanel = nullptr;
    ThemeSettings* themeSettings = nullptr;
    StatisticsWindow* statisticsWindow = nullptr;
    DebugController* debugPanel = nullptr;
    // Opens the debug panel; shown only in the developer mode.
    engine::GameObject* debugButton = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return engine::NothingDue; }
    void OnDestroy() override;

    // Places the camera and the slots of the table for the current screen.
    void Layout();
    void Layout(CardLayout layout);
    static CardLayout LayoutOfCurrentResolution();
    CardLayout LayoutType() const { return _curLayout; }
    void OnResolutionChange() { Layout(); }

    void SetScoreText(const std::string& text);
    void SetTimeText(const std::string& text);
    const std::string& ScoreText() const { return _scoreText; }
    const std::string& TimeText() const { return _timeText; }

    void HintButtonEnabled(bool enabled);
    bool IsHintButtonEnabled() const { return _hintButtonEnabled; }
    void OnHintEnabledChanged();
    bool AutoPlayEnabled() const;
    void SetAutoPlayEnabled(bool enabled);
    void AutoPlayVisible(bool visible);

    // Texts follow the language: captions shrink for the languages with long ones.
    void LanguageLoaded();

    void OnAutoPlayClicked();
    void OnUndoClicked();
    void OnHintClicked();
    void OnCloseClicked();
    void OnThemeClicked();

    // Fills and opens the end-of-game window.
    void ShowFinishWindow(bool isSuccess);
    bool LastFinishWasWin() const { return _finishSuccess; }

    int tapCount = 0;

private:
    engine::Task TapCountdown();
    void CollectVariants(engine::GameObject& object);
    void CollectTranslatables(engine::GameObject& object);

    CardLayout _curLayout = CardLayout::Vertical;
    std::vector<UIVariant*> _layoutVariants;
    std::vector<TranslatableText*> _translatable;
    std::string _scoreText, _timeText;
    bool _hintButtonEnabled = true;
    bool _autoPlayEnabled = false;
    bool _finishSuccess = false;
    std::vector<engine::TaskHandle> _countdowns;
    static inline UILayout* _instance = nullptr;
};

}  // namespace klondike
