// Start-up to a dealt, playable table on the headless loop, animations off, as every start after
// the first finds it: the deal base already stored in the data folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "app/TableScene.h"
#include "platform/system/Log.h"
#include "play/KlondikeController.h"
#include "settings/GameSettings.h"

namespace {
bool Run(engine::Scene& scene, const klondike::SceneConfig& config) {
    auto table = klondike::BuildTableScene(scene, config);
    table.settings->Data.BgAnimEnabled = false;
    int frames = 0;
    while (!(table.controller->IsGamePlayable && !table.controller->IsInitInProgress()) && frames < 100) {
        scene.Step(1.0f / 60.0f);
        ++frames;
    }
    return frames < 100;
}

void StartupToDealtTable(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const auto folder = std::filesystem::temp_directory_path() / ("klondike-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    klondike::SceneConfig config;
    config.dealBasePath = (folder / "shuffles.db").string();
    {
        engine::Scene first;  // the first start imports the base
        Run(first, config);
    }
    for (auto _ : state) {
        engine::Scene scene;
        benchmark::DoNotOptimize(Run(scene, config));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartupToDealtTable)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
