// The dealt game at 1080 x 1920, as the player sees it (background, table, top bar and
// controls): one frame drawn on the software renderer, and one logic step; and a frame in the
// middle of each win celebration.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"
#include "platform/system/Screen.h"
#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/FontCache.h"
#include "effects/EffectsManager.h"
#include "play/KlondikeController.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "ui/UILayout.h"

namespace {
engine::AppOptions Options() {
    engine::AppOptions o;
    o.headless = true;
    o.width = 1080;
    o.height = 1920;
    o.seed = 1;
    o.dataDir = (std::filesystem::temp_directory_path() / "klondike-bench").string();
    std::filesystem::create_directories(o.dataDir);
    return o;
}

struct DealtTable {
    engine::DesktopApp desktop{Options()};  // not opened: only the scene's hooks go to it
    engine::Scene scene;
    DealtTable() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::Screen::SetSize(1080, 1920);
        app::BuildGameScene(scene, desktop, {});
        klondike::UILayout::Instance().tableCamera->aspect = 1080.0f / 1920.0f;
        auto& controller = klondike::KlondikeController::Instance();
        for (int i = 0; i < 120 && (controller.IsDealingInProgress || !controller.IsGamePlayable); ++i)
            scene.Step(1.0f / 60.0f);
    }
};

void DrawDealtTable(benchmark::State& state) {
    SDL_Init(0);
    DealtTable t;
    engine::FontCache fonts;
    auto device = engine::RenderDevice::CreateHeadless(1080, 1920, fonts);
    device->Draw(t.scene);  // uploads the textures once
    for (auto _ : state) device->Draw(t.scene);
}
BENCHMARK(DrawDealtTable)->Unit(benchmark::kMillisecond);

// The won table, and the celebration of the given style started on it.
void StartCelebration(int style) {
    auto& controller = klondike::KlondikeController::Instance();
    for (auto& [name, slot] : controller.Slots()) slot->Clear();
    for (int suit = 0; suit < 4; ++suit)
        for (int v : {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
            klondike::Card* card = controller.shuffleManager->CardIndexToRef(suit * 13 + v);
            card->SetSide(false, false, 0, -1);
            controller.Foundation()[static_cast<std::size_t>(suit)]->AddCard(card, false, 0);
        }
    auto& effects = klondike::EffectsManager::Instance();
    effects.isRandomFinal = false;
    effects.FinalStyle = static_cast<klondike::FinalEffectStyle>(style);
    effects.StartFinalAnimation({});
}

void DrawCelebration(benchmark::State& state) {
    SDL_Init(0);
    DealtTable t;
    engine::FontCache fonts;
    auto device = engine::RenderDevice::CreateHeadless(1080, 1920, fonts);
    StartCelebration(static_cast<int>(state.range(0)));
    // Drawn every frame as the game does, so that the pictures are uploaded and, for the
    // old-school run, the trails have built up by the frame measured.
    for (int i = 0; i < 6 * 60; ++i) {
        t.scene.Step(1.0f / 60.0f);
        device->Draw(t.scene);
    }
    state.SetLabel(klondike::FinalEffectStyleName(static_cast<klondike::FinalEffectStyle>(state.range(0))));
    for (auto _ : state) device->Draw(t.scene);
}
BENCHMARK(DrawCelebration)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A frame of the window in which nothing changed since the one drawn last: what an idle table
// costs every time the loop asks whether to draw.
void UnchangedFrame(benchmark::State& state) {
    SDL_Init(0);
    DealtTable t;
    engine::FontCache fonts;
    auto device = engine::RenderDevice::CreateHeadless(1080, 1920, fonts);
    device->DrawIfChanged(t.scene);
    for (auto _ : state) benchmark::DoNotOptimize(device->DrawIfChanged(t.scene));
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);

void LogicStep(benchmark::State& state) {
    DealtTable t;
    for (auto _ : state) t.scene.Step(1.0f / 60.0f);
}
BENCHMARK(LogicStep)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
