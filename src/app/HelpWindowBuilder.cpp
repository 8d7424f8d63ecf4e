// The list of keys: every key the game binds beside what it does, and a button to close it.
#include <memory>
#include <utility>

#include "app/CanvasBuilder.h"
#include "app/DialogBuilder.h"
#include "app/KeyList.h"
#include "app/ScreenBuilders.h"
#include "app/TableWindow.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Text.h"
#include "ui/UILayout.h"

namespace klondike {

using engine::TextAnchor;

// The box grows with the list: 13 keys give 330 + 66 × 13 = 1188. The fixed 330 holds the title
// above the rows and the close button below them, so a new entry in GameKeys needs no change here.
void BuildHelpWindow(engine::Scene& scene, TableScene& table) {
    constexpr float RowHeight = 66;
    const auto& keys = GameKeys();
    const float height = 330 + RowHeight * static_cast<float>(keys.size());
    Window w = MakeWindow(scene, *table.canvasRoot, "HelpWindow", {1000, height});
    canvas::Caption(scene, *w.box, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 90}}, "keysTitle", "Keys", 60,
                    TextAnchor::MiddleCenter, true);
    // Each column of the list in one size, as large as its longest entry allows.
    const auto keySize = std::make_shared<engine::TextSizeGroup>();
    const auto whatSize = std::make_shared<engine::TextSizeGroup>();
    // Centre of the first row, measured down from the box's top; the thirteenth lies at 170 + 12 ×
    // 66 = 962.
    float top = 170;
    for (const KeyHelp& k : keys) {
        // The added "Keys" keeps this object's name apart from the caption of the same row. The
        // key names are passed as they stand; only the description has a text key.
        auto& names = canvas::Label(scene, *w.box, std::string(k.textKey) + "Keys",
                                    {{0, 1}, {0, 1}, {0, 0.5f}, {60, -top}, {330, RowHeight}}, k.keys, 34,
                                    TextAnchor::MiddleLeft, true);
        auto& what = canvas::Caption(scene, *w.box, k.textKey, {{0, 1}, {1, 1}, {0, 0.5f}, {400, -top}, {-460, RowHeight}},
                                     k.textKey, k.fallback, 34, TextAnchor::MiddleLeft);
        for (auto [text, group] : {std::pair{&names, keySize}, {&what, whatSize}}) {
            text->resizeTextForBestFit = true;
            text->resizeTextMinSize = 20;
            text->sizeGroup = group;
        }
        top += RowHeight;
    }
    // The close button and the cancel subscription below hold a reference to this component, so it
    // must live as long as they can fire.
    auto& window = w.shade->AddComponent<TableWindow>(*w.animation, *table.controller, table.layout->dialog);
    canvas::Button(scene, *w.box, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 130}}, "close", "Close",
                   [&window] { window.Close(); });
    w.scope->onCancel.Subscribe([&window] { window.Close(); });
    w.shade->SetActive(false);
    table.help = &window;
}

}  // namespace klondike
