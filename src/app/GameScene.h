#pragma once
// Builds the game's scene for the desktop app: cameras, table, canvas, and the app's hooks
// (the dump of a scripted run, key presses).
namespace engine {
class Scene;
class DesktopApp;
struct AppOptions;
}  // namespace engine

namespace app {

void BuildGameScene(engine::Scene& scene, engine::DesktopApp& desktop, const engine::AppOptions& options);

}  // namespace app
