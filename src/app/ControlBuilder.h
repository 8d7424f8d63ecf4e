#pragma once
// Helpers that make the controls of the settings screen on the canvas: toggles in a group, on/off
// switches, the volume bar and the drop-down list.
#include <string>

#include "app/CanvasBuilder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace klondike {
class ButtonSwitch;
}

namespace klondike::canvas {

// A toggle with a caption from the language file; its mark shows while it is on.
engine::Toggle& Toggle(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& key, const std::string& fallback, engine::ToggleGroup& group);
// An on/off switch whose label reads the localised "on" or "off".
ButtonSwitch& Switch(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place);
engine::Slider& Slider(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place);
// The list opens over the whole of `overlay` (a full-screen object drawn above the control).
engine::Dropdown& Dropdown(engine::Scene& scene, engine::GameObject& parent, engine::GameObject& overlay,
                           const std::string& name, const Place& place);

}  // namespace klondike::canvas
