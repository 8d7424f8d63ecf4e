// The settings screen: the deal mode, the score rule, the volume and the language on one side,
// the switches on the other. Portrait stacks the two halves; landscape sets them side by
// side.
#include "app/ControlBuilder.h"
#include "app/DialogBuilder.h"
#include "app/ScreenBuilders.h"
#include "app/TableWindow.h"
#include "effects/SoundManager.h"
#include "lang/LocalizationManager.h"
#include "platform/ui/InputField.h"
#include "play/KlondikeController.h"
#include "play/WinnableCheck.h"
#include "screens/ButtonSwitch.h"
#include "services/AdsManager.h"
#include "ui/DialogController.h"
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
// Distance from the top of one switch row to the next. A switch is 8 units lower than this, so 64
// units of control are followed by a gap of 8.
constexpr float RowPitch = 72;

// Placed for portrait, with its landscape placement beside it.
void Landscape(engine::GameObject& object, engine::Vec3 position, Vec2 size) {
    // The rectangle must already be set, as the anchors and the pivot are copied from it.
    // Landscape therefore changes just the position and the size: a group anchored to the top
    // centre in portrait stays anchored there, and its landscape position counts from that same
    // point.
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

// Sets the portrait rectangle at once, which lets the caller pass the group straight to Landscape.
engine::GameObject& Group(engine::Scene& scene, engine::GameObject& box, const char* name, Place portrait) {
    auto& group = scene.CreateObject(name, &box);
    canvas::Rect(group, portrait);
    return group;
}

// A heading is 56 units high and the toggles under it start 64 below its top, which leaves 8
// between them. The key names both the text and the object.
void Heading(engine::Scene& scene, engine::GameObject& parent, const char* key, const char* fallback, float top) {
    canvas::Caption(scene, parent, std::string(key) + "Caption", Row(top, 56), key, fallback, 40, TextAnchor::MiddleLeft);
}

// A caption on the left of a row and the place of its control on the right.
Place LabelledRow(engine::Scene& scene, engine::GameObject& parent, const char* key, const char* fallback, float top,
                  float controlWidth, float height = 80) {
    // The caption stretches with the group and gives up the control's width plus a gap of 30.
    // Beside a control of 440 it gets 430 units in the portrait group of 900, and 250 in the
    // landscape group of 720.
    canvas::Caption(scene, parent, std::string(key) + "Caption", {{0, 1}, {1, 1}, {0, 1}, {0, -top}, {-controlWidth - 30, height}},
                    key, fallback, 42, TextAnchor::MiddleLeft);
    // Anchored to the top right corner, so the control keeps its width when the group narrows and
    // the caption alone shrinks.
    return {{1, 1}, {1, 1}, {1, 1}, {0, -top}, {controlWidth, height}};
}

// Rows stand at fixed offsets from the group's top. With the deal code row at 580, added by
// BuildDealCodeRow, they end at 660, the height BuildSettingsScreen gives the group; a further row
// needs a taller group.
void BuildRules(engine::Scene& scene, engine::GameObject& group, engine::GameObject& overlay, GameSettings& settings) {
    Heading(scene, group, "gameTypeLabel", "Game type", 0);
    const char* decks[][2] = {{"gameTypeOneOnOne", "Draw 1"}, {"gameTypeOneOnThree", "Draw 1, show 3"},
                              {"gameTypeThreeOnThree", "Draw 3"}};
    auto& deckRow = scene.CreateObject("DeckTypes", &group);
    canvas::Rect(deckRow, Row(64, 100));
    auto& deckGroup = deckRow.AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        // The anchors cut the row into thirds: the middle toggle runs from 1/3 to 2/3, which is
        // 300 units of 900, less 16 for the gap. The cast comes before the division because
        // integer division would put the first two toggles at 0. The index is also the toggle's
        // place in deckTypeToggles, so reordering the names moves the toggles the settings hold.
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
        // The same scheme in halves: 450 units of 900 for a toggle, less the gap of 16.
        const float x0 = static_cast<float>(i) / 2, x1 = static_cast<float>(i + 1) / 2;
        settings.scoreTypeToggles[static_cast<std::size_t>(i)] = &canvas::Toggle(
            scene, scoreRow, scores[i][0], {{x0, 0}, {x1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, 0}}, scores[i][0], scores[i][1], scoreGroup);
    }

    auto& volume = canvas::Slider(scene, group, "Volume", LabelledRow(scene, group, "settingVolume", "Volume", 380, 440));
    // The new value is dropped here; the settings are told that it changed and hold the slider
    // itself through soundScroll.
    volume.onValueChanged.Subscribe([&settings](float) { settings.OnVolumeChanged(); });
    settings.soundScroll = &volume;
    settings.languagesDropdown =
        &canvas::Dropdown(scene, group, overlay, "Languages", LabelledRow(scene, group, "settingLanguage", "Language", 480, 440));
}

// "Play a deal by code": an entry for the code and the button that deals it; a code that names
// no deal is answered with a message and changes nothing.
void BuildDealCodeRow(engine::Scene& scene, engine::GameObject& group, const TableScene& table) {
    // The row object fills the control's place of 440 units. The field takes 290 of them from the
    // left and the button 140 from the right, leaving 10 between.
    auto& row = scene.CreateObject("DealCode", &group);
    canvas::Rect(row, LabelledRow(scene, group, "playByCode", "Play a deal by code", 580, 440));
    auto& field = canvas::Panel(scene, row, "Code", {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-150, 0}}, {0.96f, 0.93f, 0.82f, 1});
    auto& entry = field.AddComponent<engine::InputField>();
    entry.characterLimit = 72;
    entry.typesText = true;
    entry.textComponent = &canvas::Label(scene, field, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}, "", 28,
                                         TextAnchor::MiddleLeft, true);
    entry.textComponent->color = {0.13f, 0.18f, 0.14f, 1};
    // Bound to the objects themselves, as the button's callback runs long after this function has
    // returned and must not lean on its parameter.
    GameSettings& settings = *table.settings;
    KlondikeController& controller = *table.controller;
    UILayout& layout = *table.layout;
    // A dealt code closes the screen, while a refused one leaves it open with the entry as typed.
    // The dialog is looked up at the press and not now, since AddTableWindows builds the dialogs
    // after this screen.
    canvas::Button(scene, row, "Play", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {140, 0}}, "play", "Play",
                   [&entry, &settings, &controller, &layout] {
                       if (controller.PlayDealByCode(entry.GetText())) {
                           settings.Hide();
                           return;
                       }
                       if (layout.dialog) layout.dialog->Show(LocalizationManager::GetText("dealCodeBad"), DialogType::Ok, [](bool) {});
                   });
}

// The table of lines holds the addresses of the settings' own pointers, so the loop can create a
// switch and store it in the right member in one step.
void BuildSwitches(engine::Scene& scene, engine::GameObject& group, GameSettings& settings, bool adsAllowed) {
    struct Line {
        const char* key;
        const char* fallback;
        ButtonSwitch** control;
    };
    // The switches' group is sized for these nine lines in BuildSettingsScreen, so a tenth needs
    // the 9 there raised too. Portrait has little room for it: the group ends at 812 + 648 = 1460
    // and the buttons begin at 1480.
    const Line lines[] = {{"settingTimer", "Timer", &settings.btnTimerSwitch},
                          {"settingTapMove", "Click to move", &settings.btnTapMoveSwitch},
                          {"settingHints", "Hints", &settings.btnHintSwitch},
                          {"settingWinAnimation", "Win animation", &settings.btnFinalAnimSwitch},
                          {"settingAnimations", "Card animations", &settings.btnBgAnimSwitch},
                          {"settingThreePasses", "Max. 3 passes", &settings.btnThreeDecksSwitch},
                          {"settingRotation", "Auto-rotate", &settings.btnChangeOrientation},
                          {"settingAds", "Advertisements", &settings.btnAdsSwitch},
                          {"settingWinnable", "Winnable indicator", &settings.btnWinnableSwitch}};
    float top = 0;
    for (const Line& line : lines) {
        // A run without advertisements (--no-ads) has nothing for the switch to turn on.
        if (line.control == &settings.btnAdsSwitch && !adsAllowed) continue;
        *line.control = &canvas::Switch(scene, group, std::string(line.key) + "Switch",
                                        LabelledRow(scene, group, line.key, line.fallback, top, 220, RowPitch - 8));
        // Not reached for a skipped line, so the rows below it move up and no hole is left. The
        // skipped switch's pointer is not set here.
        top += RowPitch;
    }
}
}  // namespace

void BuildSettingsScreen(engine::Scene& scene, const TableScene& table) {
    GameSettings& settings = *table.settings;
    UILayout& layout = *table.layout;
    Window w = MakeWindow(scene, *table.canvasRoot, "SettingsScreen", {1000, 1630});
    // This and the two groups' landscape placements belong together: 720 wide and centred 405 to
    // either side, the groups reach from 45 to 765 off the middle, inside the box's half width of
    // 840.
    Landscape(*w.box, {0, 0, 0}, {1680, 1040});
    canvas::Caption(scene, *w.box, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-120, 90}}, "settings", "Settings", 60,
                    TextAnchor::MiddleCenter, true);

    // Ends at 150 + 660 = 810, just above the switches, which start at 812 in portrait.
    auto& rules = Group(scene, *w.box, "Rules", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -150}, {900, 660}});
    Landscape(rules, {-405, -160, 0}, {720, 660});
    BuildRules(scene, rules, *w.shade, settings);
    BuildDealCodeRow(scene, rules, table);
    auto& switches = Group(scene, *w.box, "Switches", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -812}, {900, 9 * RowPitch}});
    Landscape(switches, {405, -160, 0}, {720, 9 * RowPitch});
    BuildSwitches(scene, switches, settings, table.adsAllowed);

    // Side by side at the bottom; in landscape each under its half of the window.
    WinnableCheck* winnable = table.winnable;
    // The winnable check may be null, and then the button just closes the screen. The screen is
    // hidden before the question is asked.
    auto& ask = canvas::Button(scene, *w.box, "StillWinnable", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-230, 40}, {420, 110}},
                               "winnableAsk", "Still winnable?", [&settings, winnable] {
                                   settings.Hide();
                                   if (winnable) winnable->Ask(false);
                               });
    // The two buttons change sides in landscape: this one goes right, under the switches, and the
    // close button goes left, under the rules.
    Landscape(ask.Object(), {390, 40, 0}, {420, 110});
    auto& close = canvas::Button(scene, *w.box, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {230, 40}, {420, 110}}, "close",
                                 "Close", [&settings] { settings.Hide(); });
    Landscape(close.Object(), {-390, 40, 0}, {420, 110});
    w.scope->onCancel.Subscribe([&settings] { settings.Hide(); });

    settings.window = &w.shade->AddComponent<TableWindow>(*w.animation, *table.controller, layout.dialog);
    // The sound manager is looked up at the click, so without one the click is silent.
    settings.playClickSound = [] {
        if (auto* sound = SoundManager::Instance()) sound->PlaySound(SoundId::Click, 1.0f, 1.0f);
    };
    settings.setRotationEnabled = [](bool value) { OrientationHandler::SetRotationEnabled(value); };
    // The button and the advertising manager are tested when the mode changes, so either may be
    // missing or come after this screen is built.
    settings.DeveloperModeChanged.Subscribe([&layout](bool on) {
        if (layout.debugButton) layout.debugButton->SetActive(on);
        // The advertising layer tells all it does while the developer mode is on.
        if (AdsManager::HasInstance()) AdsManager::Instance().SetLogging(on);
    });
    w.shade->SetActive(false);
}

}  // namespace klondike
