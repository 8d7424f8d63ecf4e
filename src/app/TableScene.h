#pragma once
// Builds the game's scene objects and wires them: the one place that knows every component.
// The desktop app and the scene tests both start the game through it.
#include "app/DialogBuilder.h"
#include "app/SceneConfig.h"
#include "platform/scene/Scene.h"

namespace klondike {

class AdsManager;
class CardCursor;
class TableWindow;
class CardManager;
class EffectsManager;
class HintCountForAds;
class GameSettings;
class KlondikeController;
class KlondikeStatistics;
class BasicLog;
class LocalizationManager;
class SoundManager;
class ThemeManager;
class ThemeSettings;
class UILayout;
class WinnableCheck;

class RateGameDialog;

struct TableScene {
    GameSettings* settings = nullptr;
    LocalizationManager* localization = nullptr;
    ThemeManager* theme = nullptr;
    SoundManager* sound = nullptr;
    EffectsManager* effects = nullptr;
    AdsManager* ads = nullptr;
    HintCountForAds* hints = nullptr;
    UILayout* layout = nullptr;
    BasicLog* messages = nullptr;
    KlondikeStatistics* statistics = nullptr;
    CardManager* cards = nullptr;
    KlondikeController* controller = nullptr;
    WinnableCheck* winnable = nullptr;
    CardCursor* cursor = nullptr;  // the keyboard's place on the table
    TableWindow* help = nullptr;   // the list of keys
    engine::GameObject* canvasRoot = nullptr;  // the screen canvas, with the table's windows
    ThemeSettings* themeSettings = nullptr;
    engine::GalleryPicker* galleryPicker = nullptr;
    RateGameDialog* ratePrompt = nullptr;
    bool adsAllowed = true;  // the run's advertisements (SceneConfig::adsAllowed)
    // Makes the picture picker; the desktop's file browser when empty.
    GalleryFactory galleryFactory;
};

// eventSystem: the input dispatcher the controller may switch off (none in tests).
TableScene BuildTableScene(engine::Scene& scene, const SceneConfig& config, engine::Component* eventSystem = nullptr);
// The theme picker, the settings screen, the statistics window, the developer panel, the
// questions and the finish window, over whatever the canvas already holds.
WindowButtons AddTableWindows(engine::Scene& scene, TableScene& table);

}  // namespace klondike
