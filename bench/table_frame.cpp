// The dealt table at 1080 x 1920: one frame drawn on the software renderer, and one logic step.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "app/TableScene.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/FontCache.h"
#include "play/KlondikeController.h"
#include "ui/UILayout.h"

namespace {
struct DealtTable {
    engine::Scene scene;
    klondike::TableScene table;
    DealtTable() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::Screen::SetSize(1080, 1920);
        auto& cameraObject = scene.CreateObject("Main Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.aspect = 1080.0f / 1920.0f;
        camera.cullingMask = ~(1u << 3);
        table = klondike::BuildTableScene(scene, {});
        table.controller->mainCamera = &camera;
        table.layout->tableCamera = &camera;
        for (int i = 0; i < 120 && (table.controller->IsDealingInProgress || !table.controller->IsGamePlayable); ++i)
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

void LogicStep(benchmark::State& state) {
    DealtTable t;
    for (auto _ : state) t.scene.Step(1.0f / 60.0f);
}
BENCHMARK(LogicStep)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
