// The developer panel: what the running game is made of, and a field for the Id of a deal of the
// base to play next.
#include "app/CanvasBuilder.h"
#include "app/DialogBuilder.h"
#include "app/ScreenBuilders.h"
#include "app/TableWindow.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardNavigation.h"
#include "play/KlondikeController.h"
#include "progress/DebugController.h"
#include "ui/UILayout.h"

namespace klondike {

using canvas::Place;
using engine::TextAnchor;

namespace {
constexpr const char* AppVersion = "1.0";
}  // namespace

void BuildDebugPanel(engine::Scene& scene, const TableScene& table) {
    UILayout& layout = *table.layout;
    KlondikeController& controller = *table.controller;
    Window w = MakeWindow(scene, *table.canvasRoot, "DebugPanel", {960, 900});
    auto& debug = w.shade->AddComponent<DebugController>();
    canvas::Label(scene, *w.box, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 90}}, "Debug", 56,
                  TextAnchor::MiddleCenter, true);
    struct Line {
        const char* caption;
        engine::Text** value;
    };
    const Line lines[] = {{"Game type", &debug.shuffleType},
                          {"Score rule", &debug.scoreType},
                          {"Player stage", &debug.currentPlayerStage},
                          {"App", &debug.txtAppVersion}};
    float top = 150;
    for (const Line& l : lines) {
        canvas::Label(scene, *w.box, std::string(l.caption) + "Caption", {{0, 1}, {0, 1}, {0, 0.5f}, {60, -top}, {300, 70}},
                      l.caption, 40, TextAnchor::MiddleLeft);
        *l.value = &canvas::Label(scene, *w.box, std::string(l.caption) + "Value", {{0, 1}, {1, 1}, {0, 0.5f}, {380, -top}, {-440, 70}},
                                  "", 40, TextAnchor::MiddleLeft, true);
        top += 85;
    }
    canvas::Label(scene, *w.box, "DealCaption", {{0, 1}, {0, 1}, {0, 0.5f}, {60, -top - 20}, {300, 90}}, "Deal Id", 40,
                  TextAnchor::MiddleLeft);
    auto& field = canvas::Panel(scene, *w.box, "ShuffleNumber", {{0, 1}, {0, 1}, {0, 0.5f}, {380, -top - 20}, {300, 90}},
                                {0.96f, 0.93f, 0.82f, 1});
    debug.shuffleNumber = &field.AddComponent<engine::InputField>();
    debug.shuffleNumber->digitsOnly = true;
    debug.shuffleNumber->characterLimit = 9;
    debug.shuffleNumber->textComponent = &canvas::Label(scene, field, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -10}},
                                                        "", 44, TextAnchor::MiddleLeft, true);
    debug.shuffleNumber->textComponent->color = {0.13f, 0.18f, 0.14f, 1};
    canvas::Button(scene, *w.box, "Deal", {{1, 1}, {1, 1}, {1, 0.5f}, {-60, -top - 20}, {200, 90}}, std::string("Deal"),
                   [&debug] { debug.SetShuffle(); });
    canvas::Button(scene, *w.box, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 130}}, "close", "Close",
                   [&debug] { debug.Hide(); });
    w.scope->onCancel.Subscribe([&debug] { debug.Hide(); });
    debug.window = &w.shade->AddComponent<TableWindow>(*w.animation, controller, layout.dialog);
    debug.newGameDebug = [&controller](int number) { controller.NewGameDebug(number); };
    debug.appVersion = AppVersion;
    layout.debugPanel = &debug;
    w.shade->SetActive(false);
}

}  // namespace klondike
