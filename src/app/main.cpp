// The desktop game: options, the app shell, the game's scene, the loop.
#include <chrono>
#include <iostream>

#include "app/GameScene.h"
#include "app/WindowSettings.h"
#include "platform/InstallFolders.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"
#include "services/AnalyticsController.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = engine::AppOptions::Parse(argc, argv, error);
    if (!options) {
        std::cerr << "klondike: " << error << "\n" << engine::AppOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << engine::AppOptions::Usage();
        return 0;
    }
    engine::Log::SetMinimumLevel(options->verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    engine::Log::Info("resources from " + engine::InstallFolders::Resources().front());
    const auto clockSeed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(options->seed.value_or(clockSeed));

    engine::DesktopApp desktop(*options);
    desktop.keptPlacement = klondike::KeptWindowPlacement(options->dataDir);
    desktop.onWindowPlacement = klondike::KeepWindowPlacement;
    if (const int code = desktop.Open(); code != 0) return code;
    // Outlives the scene, whose last pause may still report.
    engine::JsonLinesAnalytics analytics(options->dataDir);
    klondike::AnalyticsController::SetService(&analytics);
    int code = 0;
    {
        // The scene goes before the app: its objects may hold the renderer's textures.
        engine::Scene scene;
        app::BuildGameScene(scene, desktop, *options);
        code = desktop.Run(scene);
    }
    klondike::AnalyticsController::SetService(nullptr);
    return code;
}
