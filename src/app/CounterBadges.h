#pragma once
// The counters of the hint and undo allowances: a small badge in the corner of the hint and
// undo controls of the bar, shown when the game configuration turns counters on.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace klondike {

struct TableScene;

void AddCounterBadges(engine::Scene& scene, engine::GameObject& bar, const TableScene& table);

}  // namespace klondike
