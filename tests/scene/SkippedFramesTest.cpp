// The whole game, as the desktop builds it, its bar's windows opened and closed and a deal played
// to a win with the animations and the win celebration on, drawn each frame as the window draws it. The window skips a frame, without
// walking the scene, while no shown change is counted; here each skipped frame is walked anyway
// and must look like the last one drawn, so that a drawn field written past the count shows up
// as a frame the player would have missed.
#include <SDL.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/WorldRenderer.h"
#include "platform/system/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Text.h"
#include "platform/ui/FontCache.h"
#include "scene/SolverSteps.h"
#include "scene/TableFixture.h"
#include "solver/Solver.h"
#include "table/CardManager.h"

using namespace klondike;
using namespace klondike::testing;

namespace {
engine::AppOptions Headless(const std::filesystem::path& dataDir) {
    engine::AppOptions o;
    o.headless = true;
    o.width = 360;
    o.height = 640;
    o.dataDir = dataDir.string();
    return o;
}

struct SkippedFramesTest : ::testing::Test {
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("klondike-skipped-frames-" + std::to_string(::getpid()));
    engine::FakeAudioInstall audio;
    engine::FontCache fonts;
    std::unique_ptr<engine::DesktopApp> desktop;
    engine::Scene scene;
    std::unique_ptr<engine::RenderDevice> device;
    int drawn = 0, skipped = 0;

    SkippedFramesTest() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        std::filesystem::create_directories(dataDir);
        desktop = std::make_unique<engine::DesktopApp>(Headless(dataDir));  // not opened: the scene's hooks only
    }
    ~SkippedFramesTest() override {
        engine::Screen::SetSize(720, 1280);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // The bar's control with that caption, pressed; false when there is none to press.
    bool Press(const std::string& caption) {
        for (auto& o : scene.Objects()) {
            auto* button = o->GetComponent<engine::Button>();
            auto* text = button ? o->GetComponentInChildren<engine::Text>() : nullptr;
            if (!text || text->text != caption || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
            button->onClick.Raise();
            return true;
        }
        return false;
    }
    void DrawnFrames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.Step(Frame);
            engine::WorldRenderer::UpdateCameraAspects(scene, engine::Screen::Size());
            (device->DrawIfChanged(scene) ? drawn : skipped) += 1;
        }
    }
};
}  // namespace

TEST_F(SkippedFramesTest, AFrameLeftUndrawnLooksLikeTheLastOneDrawnThroughAWholeWonGame) {
    SDL_Init(0);
    const solver::DealEntry deal = FirstShippedDeal("playable_OneOnOne_v1.json");
    ASSERT_NE(deal.cards[0], deal.cards[1]);
    const auto result = solver::Solve(deal.cards, {solver::GameType::OneOnOne, true});
    ASSERT_EQ(result.verdict, solver::Verdict::Winnable);

    engine::Screen::SetSize(360, 640);
    device = engine::RenderDevice::CreateHeadless(360, 640, fonts);
    device->Frame().SetCheckingSkippedFrames(true);
    app::GameOptions game;
    game.dealCards.assign(deal.cards.begin(), deal.cards.end());
    game.noAds = true;
    app::BuildGameScene(scene, *desktop, game);
    auto& controller = KlondikeController::Instance();
    for (int i = 0; i < 600 && (controller.IsDealingInProgress || !controller.IsGamePlayable); ++i) DrawnFrames(1);
    ASSERT_TRUE(controller.IsGamePlayable);
    DrawnFrames(60);  // the table at rest
    const int skippedAtRest = skipped;
    // The bar's windows opened, looked at and closed again with Escape, and a hint.
    for (const char* caption : {"Hint", "Statistics", "Settings"}) {
        EXPECT_TRUE(Press(caption)) << caption;
        DrawnFrames(90);
        const bool window = std::string(caption) != "Hint";
        EXPECT_EQ(engine::KeyboardNavigator::TopScope(scene) != nullptr, window) << caption;
        engine::KeyboardNavigator::HandleKey(scene, "Escape", false);
        DrawnFrames(90);
        EXPECT_EQ(engine::KeyboardNavigator::TopScope(scene), nullptr) << caption;
    }
    for (std::size_t i = 0; i < result.solution.size(); ++i) {
        PlayStep(controller, *controller.shuffleManager, result.solution[i]);
        if (HasFatalFailure()) return;
        // The move's flight and a little rest; after the first move a long one, in which only
        // the running clock and the idle hint change the table.
        DrawnFrames(i == 0 ? 8 * 60 : 20);
    }
    DrawnFrames(12 * 60);  // the celebration, to the finish window and a while after it
    EXPECT_TRUE(PlayerController::IsLastGameWin());
    EXPECT_EQ(device->Frame().UncountedChanges(), 0);
    EXPECT_GT(drawn, static_cast<int>(result.solution.size()));
    EXPECT_GT(skippedAtRest, 30) << "a table at rest should leave its frames undrawn";
}
