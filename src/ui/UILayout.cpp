/*
 * Connects the table's canvas and camera to the game controller, the settings and the language.
 * Start walks the canvas once and fills the two lists that Layout and LanguageLoaded go through
 * later, so both are empty until then. A resolution change leads to Layout, which has
 * ComputeTableLayout work out the figures and hands them to the camera, the slots and the
 * background. Controls whose pointer is checked before use may be left out of the scene.
 */
#include "ui/UILayout.h"

#include <cassert>

#include "effects/EffectsManager.h"
#include "effects/SoundManager.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "platform/input/Touches.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/KlondikeController.h"
#include "progress/KlondikeStatistics.h"
#include "progress/PlayerController.h"
#include "table/CardManager.h"
#include "ui/AddPanelController.h"
#include "ui/BackgroundSpriteResizer.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "settings/GameSettings.h"
#include "lang/LocalizationManager.h"
#include "ui/OrientationHandler.h"
#include "theme/ThemeManager.h"
#include "screens/ThemeSettings.h"
#include "lang/Translatable.h"
#include "ui/UIVariant.h"

namespace klondike {

// Valid from Awake to OnDestroy of the registered layout; HasInstance() tells beforehand whether
// there is one.
UILayout& UILayout::Instance() {
    assert(_instance && "the scene has no UILayout");
    return *_instance;
}

void UILayout::Awake() {
    engine::Screen::orientation = engine::ScreenOrientation::AutoRotation;
    if (!_instance) _instance = this;
    LocalizationManager::LanguageLoaded.Subscribe([this] { LanguageLoaded(); }, this);
}

void UILayout::OnDestroy() {
    // The event outlives the scene.
    LocalizationManager::LanguageLoaded.UnsubscribeOwner(this);
    OrientationHandler::OnResolutionChange.UnsubscribeOwner(this);
    // Only the registered layout clears the pointer, so destroying another one leaves Instance()
    // working.
    if (_instance == this) _instance = nullptr;
}

// Goes down the tree depth first and looks at every component, so one object can add several
// texts. The list holds plain pointers, and an object created under the canvas after Start is not
// in it.
void UILayout::CollectTranslatables(engine::GameObject& object) {
    for (auto& c : object.Components())
        if (auto* t = dynamic_cast<TranslatableText*>(c.get())) _translatable.push_back(t);
    for (auto* child : object.Children()) CollectTranslatables(*child);
}

void UILayout::LanguageLoaded() {
    const int id = LocalizationManager::CurrentLangId();
    // The size is set afresh each time rather than scaled, so going from language 3 to language 1
    // brings the captions from 42 back to 52.
    const int size = (id == 3 || id == 4) ? 42 : 52;
    for (auto* caption : {txtTimeLabel, txtScoreLabel})
        if (caption) caption->fontSize = size;
    for (auto* t : _translatable) t->Translate();
}

void UILayout::CollectVariants(engine::GameObject& object) {
    if (auto* v = object.GetComponent<UIVariant>()) _layoutVariants.push_back(v);
    for (auto* child : object.Children()) CollectVariants(*child);
}

void UILayout::Start() {
    HintButtonEnabled(!PlayerController::IsContinueGame());
    if (canvas) {
        CollectVariants(canvas->Object());
        CollectTranslatables(canvas->Object());
    }
    GameSettings::Instance().HintsEnabledChanged.Subscribe([this] { OnHintEnabledChanged(); }, this);
    OrientationHandler::OnResolutionChange.Subscribe([this] { OnResolutionChange(); }, this);
    // The event reports only later changes, so the current setting is applied once by hand.
    OnHintEnabledChanged();
    if (debugButton) debugButton->SetActive(PlayerController::DebugMenuEnabled());
}

void UILayout::Update() {
    // The double tap that skips a win celebration.
    const auto& input = engine::Input::State();
    if (input.TouchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return;
    tapCount += 1;
    // Every tap starts its own 0.3 second countdown, and the first to run out zeroes the count.
    // Taps at 0 and 0.2 seconds make two; after taps at 0 and 0.4 the count is back at 1.
    _countdowns.push_back(StartTask(TapCountdown()));
    if (tapCount != 2) return;
    tapCount = 0;
    // A countdown left running would wipe out a later tap: after a double tap at 0 and 0.2
    // seconds, the second one would end at 0.5 and clear a tap made at 0.4.
    for (auto& c : _countdowns) c.Stop();
    _countdowns.clear();
    auto& effects = EffectsManager::Instance();
    if (!effects.IsFinalPlaying()) return;
    // A skipped celebration still reaches its completion, once.
    effects.SkipFinalAnimation();
    effects.StartCallback();
}

engine::Task UILayout::TapCountdown() {
    co_await engine::WaitSeconds{0.3f};
    tapCount = 0;
}

CardLayout UILayout::LayoutOfCurrentResolution() {
    // A square screen counts as portrait, because the comparison is strict.
    return engine::Screen::Height() < engine::Screen::Width() ? CardLayout::Horizontal : CardLayout::Vertical;
}

void UILayout::Layout() { Layout(LayoutOfCurrentResolution()); }

void UILayout::Layout(CardLayout layout) {
    auto& controller = KlondikeController::Instance();
    // During a deal nothing is touched, not even _curLayout, so LayoutType() keeps naming the last
    // layout applied.
    if (controller.IsDealingInProgress) return;
    // The variants switch first, so that a top panel with a variant of its own is measured below
    // in its new placement.
    for (auto* v : _layoutVariants) v->SetVariant(layout);
    TableLayoutInput in;
    in.layout = layout;
    in.card = ThemeManager::CardSize();
    // The casts keep the fraction: 1080 by 1920 pixels gives 0.5625.
    in.aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    in.topPanel = topPanel ? topPanel->RectSize().y : 0;
    in.canvas = canvas ? canvas->Size().y : 1;
    _curLayout = layout;
    const TableLayoutFigures f = ComputeTableLayout(in);
    if (tableCamera) {
        tableCamera->orthographicSize = f.cameraSize;
        tableCamera->Object().SetPosition(f.camera);
    }
    for (int i = 0; i < 4; ++i) {
        auto* slot = controller.Foundation()[static_cast<std::size_t>(i)];
        slot->SetPosition(f.foundations[static_cast<std::size_t>(i)]);
        slot->SetShown(true);
    }
    for (int i = 0; i < 7; ++i) {
        auto* column = controller.Stacks()[static_cast<std::size_t>(i)];
        column->SetPosition(f.columns[static_cast<std::size_t>(i)]);
        column->SetMaxOffset(f.maxOffset);
        column->SetMaxLen(f.maxLen);
        column->SetBackOffset(f.backOffset);
        column->SetShown(true);
    }
    auto* deck = controller.Deck();
    deck->SetPosition(f.stock);
    deck->UpdateFlushed(false, 0);
    deck->UpdateShown(false, false, false);
    deck->SetShown(true);
    if (backgroundSizer) backgroundSizer->RefreshLayout({f.viewWidth, f.viewHeight});
}

void UILayout::SetScoreText(const std::string& text) {
    _scoreText = text;
    if (txtScore) txtScore->text = text;
}

void UILayout::SetTimeText(const std::string& text) {
    _timeText = text;
    if (txtTime) txtTime->text = text;
}

// Separate from the hint setting: this switches the button component on or off, while
// OnHintEnabledChanged sets whether it is interactable. Neither overwrites the other.
void UILayout::HintButtonEnabled(bool enabled) {
    _hintButtonEnabled = enabled;
    if (btnHint) btnHint->SetEnabled(enabled);
}

void UILayout::OnHintEnabledChanged() {
    if (btnHint) btnHint->interactable = GameSettings::Instance().Data.HintsEnabled;
}

// With a button in the scene its active state is the answer; the flag stands in only without one.
bool UILayout::AutoPlayEnabled() const { return btnAutoPlay ? btnAutoPlay->ActiveSelf() : _autoPlayEnabled; }

void UILayout::SetAutoPlayEnabled(bool enabled) {
    _autoPlayEnabled = enabled;
    if (btnAutoPlay) btnAutoPlay->SetActive(enabled);
}

// Hides the picture and the label but leaves the object active, so AutoPlayEnabled() gives the
// same answer as before.
void UILayout::AutoPlayVisible(bool visible) {
    if (!btnAutoPlay) return;
    if (auto* image = btnAutoPlay->GetComponent<engine::Image>()) image->SetEnabled(visible);
    if (auto* text = btnAutoPlay->GetComponentInChildren<engine::Text>()) text->SetEnabled(visible);
}

void UILayout::OnAutoPlayClicked() {
    auto& controller = KlondikeController::Instance();
    controller.StartTask(controller.AutoPlay());
}

void UILayout::OnUndoClicked() { KlondikeController::Instance().UndoLastMove(); }

void UILayout::OnHintClicked() { KlondikeController::Instance().HintManager().AnswerPlayerRequest(); }

void UILayout::OnCloseClicked() {
    // The question would be dropped while another one is open, and its pause with it.
    if (!dialog || dialog->Shown()) return;
    auto& controller = KlondikeController::Instance();
    controller.PauseGame();
    // A yes-or-no question gets "Yes" and "No", not the "OK" and "Close" of a notice.
    dialog->Show(
        LocalizationManager::GetText("exitQuestion"), DialogType::YesNo,
        [](bool yes) {
            auto& c = KlondikeController::Instance();
            if (!yes) {
                c.ResumeGame();
                return;
            }
            c.SaveGameState();
            engine::Application::Quit();
        },
        LocalizationManager::GetText("yes"), LocalizationManager::GetText("no"));
}

void UILayout::OnThemeClicked() {
    if (themeSettings) themeSettings->Show();
}

void UILayout::ShowFinishWindow(bool isSuccess) {
    GameSettings::Instance().Hide();
    if (addPanel) addPanel->Hide();
    if (themeSettings) themeSettings->Hide();
    auto& controller = KlondikeController::Instance();
    controller.PauseGame();
    // Recorded before the check for a window, so LastFinishWasWin() is right even in a scene
    // without one.
    _finishSuccess = isSuccess;
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(isSuccess ? SoundId::Win : SoundId::Loss, 1.0f, 1.0f);
    if (!finishWindow) return;
    // A finish window needs the texts filled here to be set, except dealCode, the only one
    // checked.
    finishWindow->msg->text = LocalizationManager::GetText(isSuccess ? "winText" : "loseText");
    finishWindow->gamesToday->text = std::to_string(KlondikeStatistics::Read(KlondikeStatistics::GAMES_TODAY_KEY));
    finishWindow->winsToday->text = std::to_string(KlondikeStatistics::Read(KlondikeStatistics::WINS_TODAY_KEY));
    finishWindow->time->text = controller.ElapsedTimeString();
    finishWindow->score->text = std::to_string(controller.Score());
    if (finishWindow->dealCode) finishWindow->dealCode->text = CardManager::DealCodeLines(controller.shuffleManager->CurrentDealCode());
    finishWindow->Show(isSuccess);
}

}  // namespace klondike
