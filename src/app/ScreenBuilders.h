#pragma once
// The full-screen windows of the table's canvas: the settings screen, the statistics window and
// the developer panel. Each starts hidden and is handed to the component that runs it.
#include "app/TableScene.h"

namespace klondike {

void BuildSettingsScreen(engine::Scene& scene, const TableScene& table);
void BuildStatisticsWindow(engine::Scene& scene, const TableScene& table);
void BuildDebugPanel(engine::Scene& scene, const TableScene& table);

}  // namespace klondike
