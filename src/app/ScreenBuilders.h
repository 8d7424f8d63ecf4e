#pragma once
// The full-screen windows of the table's canvas: the settings screen, the statistics window and
// the developer panel and the list of keys. Each starts hidden and is handed to the component that runs it.
#include "app/TableScene.h"

namespace klondike {

void BuildSettingsScreen(engine::Scene& scene, const TableScene& table);
void BuildStatisticsWindow(engine::Scene& scene, const TableScene& table);
void BuildDebugPanel(engine::Scene& scene, const TableScene& table);
// The list of keys, opened with F1 or '?'; handed to table.help.
void BuildHelpWindow(engine::Scene& scene, TableScene& table);

}  // namespace klondike
