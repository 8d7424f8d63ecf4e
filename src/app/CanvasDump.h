#pragma once
// The canvas as a player meets it, for `dump`: every element drawn now that shows something or
// takes a press, with its name, its text, its rectangle in screen pixels and whether a press in
// its middle would reach it; a control also says how it looks now (normal, hovered, pressed,
// focused or disabled). Scripts find the controls through it the way a player does.
#include <nlohmann/json.hpp>

namespace engine {
class EventSystem;
class Scene;
}  // namespace engine

namespace klondike {

nlohmann::json DumpCanvas(const engine::Scene& scene, engine::EventSystem& events);

}  // namespace klondike
