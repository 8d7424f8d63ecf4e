// The statistics window: the page's title between the paging arrows, four figures, and the
// deal's code, the reset and close buttons. One layout serves both screen shapes.
#include "app/CanvasBuilder.h"
#include "app/DialogBuilder.h"
#include "app/ScreenBuilders.h"
#include "app/TableWindow.h"
#include "platform/ui/KeyboardNavigation.h"
#include "screens/StatisticsWindow.h"
#include "table/CardManager.h"
#include "ui/UILayout.h"

namespace klondike {

using canvas::Place;
using engine::TextAnchor;

// The component is added before the controls because their callbacks capture it, and the controls'
// addresses are then stored in its fields. Its owner is the shade, the object that is hidden at
// the end.
void BuildStatisticsWindow(engine::Scene& scene, const TableScene& table) {
    UILayout& layout = *table.layout;
    Window w = MakeWindow(scene, *table.canvasRoot, "StatisticsWindow", {960, 960});
    auto& stats = w.shade->AddComponent<StatisticsWindow>();
    canvas::Caption(scene, *w.box, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 90}}, "statistics", "Statistics",
                    60, TextAnchor::MiddleCenter, true);
    stats.prevButton = &canvas::Button(scene, *w.box, "Prev", {{0, 1}, {0, 1}, {0, 1}, {40, -140}, {120, 110}},
                                       std::string("\xE2\x97\x80"), [&stats] { stats.Prev(); });  // U+25C0
    stats.nextButton = &canvas::Button(scene, *w.box, "Next", {{1, 1}, {1, 1}, {1, 1}, {-40, -140}, {120, 110}},
                                       std::string("\xE2\x96\xB6"), [&stats] { stats.Next(); });  // U+25B6
    // Gives up 170 units on either side, where an arrow takes 40 + 120 = 160, so a gap of 10 stays
    // between the title and the arrows.
    stats.currentLabel = &canvas::Label(scene, *w.box, "Page", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {-340, 110}}, "", 50,
                                        TextAnchor::MiddleCenter, true);
    struct Figure {
        const char* key;
        const char* fallback;
        engine::Text** value;
    };
    // Pairs a caption with the address of the field that receives its value label; a new figure
    // needs just a line here and a field in the window.
    const Figure figures[] = {{"statGames", "Games played", &stats.gamesTxt},
                              {"statWins", "Games won", &stats.winsTxt},
                              {"statWinRate", "Win rate", &stats.winPrcTxt},
                              {"statAvgScore", "Average score", &stats.avgScoreTxt}};
    // The middle of the first row, not its top, because the rows' pivot is at half height. The row
    // covers 260 to 340, below the arrows, which end at 250. Across the box of 960 the caption
    // runs from 70 to 650 and the value from 650 to 890.
    float top = 300;
    for (const Figure& f : figures) {
        canvas::Caption(scene, *w.box, std::string(f.key) + "Caption", {{0, 1}, {1, 1}, {0, 0.5f}, {70, -top}, {-380, 80}},
                        f.key, f.fallback, 44, TextAnchor::MiddleLeft);
        *f.value = &canvas::Label(scene, *w.box, std::string(f.key) + "Value", {{1, 1}, {1, 1}, {1, 0.5f}, {-70, -top}, {240, 80}},
                                  "0", 44, TextAnchor::MiddleRight, true);
        top += 95;
    }
    // After four rows of 95 `top` is 300 + 380 = 680, so the code's row is placed at -690 and
    // moves down by itself when a figure is added.
    DealCodeRow(scene, *w.box, -top - 10, stats.dealCodeTxt);
    CardManager* cards = table.cards;
    // A function and not a stored text, so the code is read from the card manager whenever it is
    // called and follows the current deal.
    stats.dealCode = [cards] { return CardManager::DealCodeLines(cards->CurrentDealCode()); };
    canvas::Button(scene, *w.box, "Reset", {{0, 0}, {0, 0}, {0, 0}, {50, 40}, {400, 130}}, "statReset", "Reset",
                   [&stats] { stats.Flush(); });
    canvas::Button(scene, *w.box, "Close", {{1, 0}, {1, 0}, {1, 0}, {-50, 40}, {400, 130}}, "close", "Close",
                   [&stats] { stats.Hide(); });
    w.scope->onCancel.Subscribe([&stats] { stats.Hide(); });
    stats.window = &w.shade->AddComponent<TableWindow>(*w.animation, *table.controller, layout.dialog);
    // DumpStatistics finds the window through this pointer.
    layout.statisticsWindow = &stats;
    w.shade->SetActive(false);
}

}  // namespace klondike
