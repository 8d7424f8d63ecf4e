#pragma once
// The windows of the table's canvas: the yes/no question, the titled question, the finish
// window, the extra panel and the hourglass. Each starts hidden.
#include "platform/Scene.h"

namespace klondike {

class UILayout;

// Builds them under the canvas root and hands them to the layout.
void BuildDialogs(engine::Scene& scene, engine::GameObject& root, UILayout& layout);

}  // namespace klondike
