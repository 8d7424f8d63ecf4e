// The settings screen: the deal mode, the score rule, the volume and the language on one side,
// the switches on the other. Portrait stacks the two halves; landscape sets them side by
// side.
#include "app/ControlBuilder.h"
#include "app/DialogBuilder.h"
#include "app/ScreenBuilders.h"
#include "app/TableWindow.h"
#include "effects/SoundManager.h"
#include "screens/ButtonSwitch.h"
#include "services/AdsManager.h"
#include "settings/GameSettings.h"
#include "ui/OrientationHandler.h"
#include "ui/UILayout.h"
#include "ui/UIVariant.h"
#include "platform/ui/KeyboardNavigation.h"

namespace klondike {

using canvas::Place;
using engine::TextAnchor;
using engine::Vec2;

namespace {
constexpr float RowPitch = 84;

// Placed for portrait, with its landscape placement beside it.
void Landscape(engine::GameObject& object, engine::Vec3 position, Vec2 size) {
    auto& v = object.AddComponent<UIVariant>();
    v.originalLayout = CardLayout::Vertical;
    const auto* r = object.GetComponent<engine::RectTransform>();
    v.minAnchor = r->anchorMin;
    v.maxAnchor = r->anchorMax;
    v.pivot = r->pivot;
    v.pos1 = position;
    v.pos2 = size;
}

// A row of the width of its group, `top` units below the group's top.
Place Row(float top, float height) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, height}}; }

engine::GameObject& Group(engine::Scene& scene, engine::GameObject& box, const char* name, Place portrait) {
    auto& group = scene.CreateObject(name, &box);
    canvas::Rect(group, portrait);
    return group;
}

void Heading(engine::Scene& scene, engine::GameObject& parent, const char* key, const char* fallback, float top) {
    canvas::Caption(scene, parent, std::string(key) + "Caption", Row(top, 56), key, fallback, 40, TextAnchor::MiddleLeft);
}

// A caption on the left of a row and the place of its control on the right.
Place LabelledRow(engine::Scene& scene, engine::GameObject& parent, const char* key, const char* fallback, float top,
                  float controlWidth) {
    canvas::Caption(scene, parent, std::string(key) + "Caption", {{0, 1}, {1, 1}, {0, 1}, {0, -top}, {-controlWidth - 30, 80}},
                    key, fallback, 42, TextAnchor::MiddleLeft);
    return {{1, 1}, {1, 1}, {1, 1}, {0, -top}, {controlWidth, 80}};
}

void BuildRules(engine::Scene& scene, engine::GameObject& group, engine::GameObject& overlay, GameSettings& settings) {
    Heading(scene, group, "gameTypeLabel", "Game type", 0);
    const char* decks[][2] = {{"gameTypeOneOnOne", "Draw 1"}, {"gameTypeOneOnThree", "Draw 1, show 3"},
                              {"gameTypeThreeOnThree", "Draw 3"}};
    auto& deckRow = scene.CreateObject("DeckTypes", &group);
    canvas::Rect(deckRow, Row(64, 100));
    auto& deckGroup = deckRow.AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        const float x0 = static_cast<float>(i) / 3, x1 = static_cast<float>(i + 1) / 3;
        settings.deckTypeToggles[static_cast<std::size_t>(i)] = &canvas::Toggle(
            scene, deckRow, decks[i][0], {{x0, 0}, {x1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, 0}}, decks[i][0], decks[i][1], deckGroup);
    }

    Heading(scene, group, "scoringLabel", "Scoring", 184);
    auto& scoreRow = scene.CreateObject("ScoreTypes", &group);
    canvas::Rect(scoreRow, Row(248, 100));
    auto& scoreGroup = scoreRow.AddComponent<engine::ToggleGroup>();
    const char* scores[][2] = {{"scoringStandard", "Standard"}, {"scoringTimed", "Timed"}};
    for (int i = 0; i < 2; ++i) {
        const float x0 = static_cast<float>(i) / 2, x1 = static_cast<float>(i + 1) / 2;
        settings.scoreTypeToggles[static_cast<std::size_t>(i)] = &canvas::Toggle(
            scene, scoreRow, scores[i][0], {{x0, 0}, {x1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, 0}}, scores[i][0], scores[i][1], scoreGroup);
    }

    auto& volume = canvas::Slider(scene, group, "Volume", LabelledRow(scene, group, "settingVolume", "Volume", 380, 440));
    volume.onValueChanged.Subscribe([&settings](float) { settings.OnVolumeChanged(); });
    settings.soundScroll = &volume;
    settings.languagesDropdown =
        &canvas::Dropdown(scene, group, overlay, "Languages", LabelledRow(scene, group, "settingLanguage", "Language", 480, 440));
}

void BuildSwitches(engine::Scene& scene, engine::GameObject& group, GameSettings& settings, bool adsAllowed) {
    struct Line {
        const char* key;
        const char* fallback;
        ButtonSwitch** control;
    };
    const Line lines[] = {{"settingTimer", "Timer", &settings.btnTimerSwitch},
                          {"settingTapMove", "Click to move", &settings.btnTapMoveSwitch},
                          {"settingHints", "Hints", &settings.btnHintSwitch},
                          {"settingWinAnimation", "Win animation", &settings.btnFinalAnimSwitch},
                          {"settingAnimations", "Card animations", &settings.btnBgAnimSwitch},
                          {"settingThreePasses", "Max. 3 passes", &settings.btnThreeDecksSwitch},
                          {"settingRotation", "Auto-rotate", &settings.btnChangeOrientation},
                          {"settingAds", "Advertisements", &settings.btnAdsSwitch}};
    float top = 0;
    for (const Line& line : lines) {
        // A run without advertisements (--no-ads) has nothing for the switch to turn on.
        if (line.control == &settings.btnAdsSwitch && !adsAllowed) continue;
        *line.control = &canvas::Switch(scene, group, std::string(line.key) + "Switch",
                                        LabelledRow(scene, group, line.key, line.fallback, top, 220));
        top += RowPitch;
    }
}
}  // namespace

void BuildSettingsScreen(engine::Scene& scene, const TableScene& table) {
    GameSettings& settings = *table.settings;
    UILayout& layout = *table.layout;
    Window w = MakeWindow(scene, *table.canvasRoot, "SettingsScreen", {1000, 1600});
    Landscape(*w.box, {0, 0, 0}, {1680, 980});
    canvas::Caption(scene, *w.box, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-120, 90}}, "settings", "Settings", 60,
                    TextAnchor::MiddleCenter, true);

    auto& rules = Group(scene, *w.box, "Rules", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -160}, {900, 560}});
    Landscape(rules, {-405, -160, 0}, {720, 560});
    BuildRules(scene, rules, *w.shade, settings);
    auto& switches = Group(scene, *w.box, "Switches", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -730}, {900, 8 * RowPitch}});
    Landscape(switches, {405, -160, 0}, {720, 8 * RowPitch});
    BuildSwitches(scene, switches, settings, table.adsAllowed);

    // In landscape under the rules, as the switches reach down to the bottom of the window.
    auto& close = canvas::Button(scene, *w.box, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {420, 120}}, "close",
                                 "Close", [&settings] { settings.Hide(); });
    Landscape(close.Object(), {-390, 50, 0}, {420, 120});
    w.scope->onCancel.Subscribe([&settings] { settings.Hide(); });

    settings.window = &w.shade->AddComponent<TableWindow>(*w.animation, *table.controller, layout.dialog);
    settings.playClickSound = [] {
        if (auto* sound = SoundManager::Instance()) sound->PlaySound(SoundId::Click, 1.0f, 1.0f);
    };
    settings.setRotationEnabled = [](bool value) { OrientationHandler::SetRotationEnabled(value); };
    settings.DeveloperModeChanged.Subscribe([&layout](bool on) {
        if (layout.debugButton) layout.debugButton->SetActive(on);
        // The advertising layer tells all it does while the developer mode is on.
        if (AdsManager::HasInstance()) AdsManager::Instance().SetLogging(on);
    });
    w.shade->SetActive(false);
}

}  // namespace klondike
