// Start-up to a dealt, playable table on the headless loop, animations off.
#include <benchmark/benchmark.h>

#include "app/TableScene.h"
#include "platform/Log.h"
#include "play/KlondikeController.h"
#include "settings/GameSettings.h"

namespace {
void StartupToDealtTable(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    for (auto _ : state) {
        engine::Scene scene;
        auto table = klondike::BuildTableScene(scene, {});
        table.settings->Data.BgAnimEnabled = false;
        int frames = 0;
        while (!(table.controller->IsGamePlayable && !table.controller->IsInitInProgress()) && frames < 100) {
            scene.Step(1.0f / 60.0f);
            ++frames;
        }
        benchmark::DoNotOptimize(frames);
    }
}
BENCHMARK(StartupToDealtTable)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
