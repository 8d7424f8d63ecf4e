// The desktop game: options, the app shell, the game's scene, the loop.
#include <chrono>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/KeyList.h"
#include "app/Version.h"
#include "app/WindowSettings.h"
#include "platform/files/InstallFolders.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/system/Allocator.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/scene/Scene.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/InstanceLock.h"
#include "services/AnalyticsController.h"

// Returns 2 for a bad command line, 1 when the data folder's lock is not obtained, and otherwise
// the code from opening or running the app. Help and version answer before the lock is tried, so
// they need no data folder.
int main(int argc, char** argv) {
    engine::ReturnLargeBlocksWhenFreed();
    std::string error;
    const auto line = app::CommandLine::Parse(argc, argv, error);
    if (!line) {
        std::cerr << "klondike: " << error << "\n" << app::CommandLine::Usage();
        return 2;
    }
    const engine::AppOptions* options = &line->engine;
    if (options->help) {
        std::cout << app::CommandLine::Usage() << klondike::KeysUsage();
        return 0;
    }
    if (options->version) {
        std::cout << "klondike " << app::Version << "\n";
        return 0;
    }
    // Before anything in the data folder is read or written.
    std::string lockError;
    // Held in a local of main, so the lock lasts until the scene and the analytics are gone.
    const auto lock = engine::InstanceLock::Acquire(options->dataDir, lockError);
    if (!lock) {
        std::cerr << "klondike: " << lockError << "\n";
        return 1;
    }
    // Set before the first message: the resources line just below is shown only with the verbose
    // option.
    engine::Log::SetMinimumLevel(options->verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    engine::Log::Info("resources from " + engine::InstallFolders::Resources().front());
    const auto clockSeed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // A seed from the command line makes the random sequence repeatable; otherwise the clock's low
    // 32 bits vary it between runs.
    engine::Random::InitState(options->seed.value_or(clockSeed));

    engine::DesktopApp desktop(*options);
    // Both window hooks are set before Open, which is where the window comes up.
    desktop.keptPlacement = klondike::KeptWindowPlacement(options->dataDir);
    desktop.onWindowPlacement = klondike::KeepWindowPlacement;
    if (const int code = desktop.Open(); code != 0) return code;
    if (const auto folder = engine::InstallFolders::FolderWith("icon/klondike.png"))
        desktop.SetWindowIcon(*folder + "/icon/klondike.png");
    // Outlives the scene, whose last pause may still report.
    engine::JsonLinesAnalytics analytics(options->dataDir);
    klondike::AnalyticsController::SetService(&analytics);
    int code = 0;
    {
        // The scene goes before the app: its objects may hold the renderer's textures.
        engine::Scene scene;
        app::BuildGameScene(scene, desktop, line->game);
        code = desktop.Run(scene);
    }
    // Cleared after the scene has gone but before analytics is destroyed, so the controller is not
    // left with a dangling pointer.
    klondike::AnalyticsController::SetService(nullptr);
    return code;
}
