// The developer panel: what the running game is made of, and a field for the Id of a deal of the
// base to play next.
#include "app/CanvasBuilder.h"
#include "app/ControlLooks.h"
#include "app/DialogBuilder.h"
#include "app/ScreenBuilders.h"
#include "app/TableWindow.h"
#include "app/Version.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardNavigation.h"
#include "play/KlondikeController.h"
#include "screens/DebugController.h"
#include "services/AdsManager.h"
#include "ui/UILayout.h"

namespace klondike {

using canvas::Place;
using engine::TextAnchor;

// Builds the window, gives DebugController a pointer to each text and field it works with, and
// connects its callbacks to the game and the advertisements. The layout, the controller and the
// canvas root in `table` must be set beforehand, as they are used without a test.
void BuildDebugPanel(engine::Scene& scene, const TableScene& table) {
    UILayout& layout = *table.layout;
    KlondikeController& controller = *table.controller;
    Window w = MakeWindow(scene, *table.canvasRoot, "DebugPanel", {960, 1560});
    auto& debug = w.shade->AddComponent<DebugController>();
    canvas::Label(scene, *w.box, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 90}}, "Debug", 56,
                  TextAnchor::MiddleCenter, true);
    // `value` is the address of a pointer inside the DebugController; the loop below stores the
    // new label there. A new row therefore needs one entry here and a matching Text pointer in the
    // controller.
    struct Line {
        const char* caption;
        engine::Text** value;
    };
    const Line lines[] = {{"Game type", &debug.shuffleType},
                          {"Score rule", &debug.scoreType},
                          {"Difficulty", &debug.currentShuffleDifficulty},
                          {"Range", &debug.difficultyRange},
                          {"Player stage", &debug.currentPlayerStage},
                          {"Rating", &debug.currentPlayerPointsV2},
                          {"Draw", &debug.currentInkWlValue},
                          {"Stage range", &debug.kWLRangeValue},
                          {"Deals", &debug.shufflesInCollection},
                          {"Deal", &debug.txtShuffleNumber},
                          {"Database", &debug.dbData},
                          {"Rating rules", &debug.irDataText},
                          {"Stages", &debug.mSTDataText},
                          {"App", &debug.txtAppVersion}};
    // Distance from the top of the box to the middle of the row. Fourteen rows of 44 take it from
    // 135 to 751, and the deal's description is placed from that last value, so added rows shrink
    // the description by themselves.
    float top = 135;
    for (const Line& l : lines) {
        canvas::Label(scene, *w.box, std::string(l.caption) + "Caption", {{0, 1}, {0, 1}, {0, 0.5f}, {50, -top}, {260, 44}},
                      l.caption, 28, TextAnchor::MiddleLeft);
        *l.value = &canvas::Label(scene, *w.box, std::string(l.caption) + "Value", {{0, 1}, {1, 1}, {0, 0.5f}, {320, -top}, {-370, 44}},
                                  "", 28, TextAnchor::MiddleLeft, true);
        top += 44;
    }
    // The deal as the player record describes it, one line a card, in the space left above the
    // bottom row.
    auto& deal = canvas::Label(scene, *w.box, "DealDescription", {{0, 0}, {1, 1}, {0, 1}, {50, -(top - 10)}, {-100, -(top + 170)}},
                               "", 13, TextAnchor::UpperLeft);
    // In a box 1560 high the text has 639 units, about 12 for each of 52 lines, so the size must
    // be free to drop below 13.
    deal.resizeTextForBestFit = true;
    deal.resizeTextMinSize = 8;
    debug.shuffleDataContent = &deal;
    // The deal to play and the way out share the bottom row.
    canvas::Label(scene, *w.box, "DealCaption", {{0, 0}, {0, 0}, {0, 0}, {50, 50}, {190, 100}}, "Deal Id", 36,
                  TextAnchor::MiddleLeft);
    auto& field = canvas::Panel(scene, *w.box, "ShuffleNumber", {{0, 0}, {0, 0}, {0, 0}, {250, 55}, {230, 90}},
                                {0.96f, 0.93f, 0.82f, 1});
    debug.shuffleNumber = &field.AddComponent<engine::InputField>();
    canvas::AddControlLooks(scene, field, *debug.shuffleNumber);
    debug.shuffleNumber->digitsOnly = true;
    // Nine digits reach 999999999 at most, which still fits the int that NewGameDebug is given;
    // ten could overflow it.
    debug.shuffleNumber->characterLimit = 9;
    debug.shuffleNumber->textComponent = &canvas::Label(scene, field, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -10}},
                                                        "", 44, TextAnchor::MiddleLeft, true);
    debug.shuffleNumber->textComponent->color = {0.13f, 0.18f, 0.14f, 1};
    // The explicit std::string selects the Button overload with one fixed caption; Close below
    // passes a language key and a fallback instead.
    canvas::Button(scene, *w.box, "Deal", {{0, 0}, {0, 0}, {0, 0}, {500, 50}, {190, 100}}, std::string("Deal"),
                   [&debug] { debug.SetShuffle(); });
    canvas::Button(scene, *w.box, "Close", {{1, 0}, {1, 0}, {1, 0}, {-50, 50}, {200, 100}}, "close", "Close",
                   [&debug] { debug.Hide(); });
    canvas::Button(scene, *w.box, "Consent", {{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {220, 80}}, std::string("Consent"),
                   [&debug] { debug.showConsent(); });
    // Cancel takes the same way out as the Close button, so both leave the panel in the same
    // state.
    w.scope->onCancel.Subscribe([&debug] { debug.Hide(); });
    debug.window = &w.shade->AddComponent<TableWindow>(*w.animation, controller, layout.dialog);
    debug.newGameDebug = [&controller](int number) { controller.NewGameDebug(number); };
    debug.loadConsentForm = [] {
        // Tested at each call, not once while building, so the panel works whether or not the
        // manager exists and however late it is created.
        if (AdsManager::HasInstance()) AdsManager::Instance().ForceLoadConsentForm();
    };
    debug.showConsentForm = [] {
        if (AdsManager::HasInstance()) AdsManager::Instance().ShowFormAsDialog();
    };
    debug.appVersion = app::Version;
    // Makes the panel reachable through the layout, which matters because it is hidden on the next
    // line and something else has to open it.
    layout.debugPanel = &debug;
    w.shade->SetActive(false);
}

}  // namespace klondike
