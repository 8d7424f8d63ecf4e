#pragma once
// Builds the game's scene for the desktop app: cameras, table, canvas, and the app's hooks
// (the dump of a scripted run, key presses).
namespace engine {
class Scene;
class DesktopApp;
}  // namespace engine

namespace app {

struct GameOptions;

// The engine's options are the desktop app's.
void BuildGameScene(engine::Scene& scene, engine::DesktopApp& desktop, const GameOptions& game);

}  // namespace app
