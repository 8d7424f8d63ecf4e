#pragma once
// The real game's scene built in the test's own process on the off-screen renderer, for tests
// that open screens through the components and read the canvas back: a data folder of its own,
// a language, a window size and a display scale (pixels a point, as a high-density screen says).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "platform/system/Log.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"

namespace e2e {

class InProcessGame {
public:
    // Builds the game; `settings` is the settings file's text after its language.
    void Start(int width, int height, int scale, const std::string& language, const std::string& settings = "") {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() / ("klondike-inprocess-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        std::ofstream(dir / "data" / "settings.json")
            << R"({"Language":")" << language << R"(","BgAnimEnabled":false,"FinalAnimEnabled":false)" << settings << "}";
        options.dataDir = (dir / "data").string();
        options.headless = true;
        game.noAds = noAds;
        options.width = width;
        options.height = height;
        options.seed = 7;
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        desktop = std::make_unique<engine::DesktopApp>(options);
        ASSERT_EQ(desktop->Open(), 0);
        engine::Screen::SetSize(width, height, 96.0f * static_cast<float>(scale));
        scene = std::make_unique<engine::Scene>();
        app::BuildGameScene(*scene, *desktop, game);
    }
    void Stop() {
        scene.reset();
        desktop.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    ~InProcessGame() { Stop(); }

    void Frames(int n) { desktop->PlayFrames(*scene, n); }
    // A window's show animation lasts a second.
    void Settle() { Frames(75); }

    // The house advertisements and the consent question are off unless a test asks for them.
    bool noAds = true;
    std::filesystem::path dir;
    engine::AppOptions options;
    app::GameOptions game;
    std::unique_ptr<engine::DesktopApp> desktop;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace e2e
