// The hint search on a mid-game table: several columns with runs, some foundations started,
// half of the stock turned.
#include <benchmark/benchmark.h>

#include "app/TableScene.h"
#include "platform/system/Log.h"
#include "play/KlondikeController.h"
#include "table/Card.h"
#include "table/CardManager.h"

namespace {
void SearchPossibleMove(benchmark::State& state) {
    using namespace klondike;
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    engine::Scene scene;
    auto table = BuildTableScene(scene, {});
    for (int i = 0; i < 120 && !(table.controller->IsGamePlayable && !table.controller->IsInitInProgress()); ++i)
        scene.Step(1.0f / 60.0f);
    auto& c = *table.controller;
    // Mid-game: turn a dozen stock cards; the dealt columns hold their face-down cards.
    for (int i = 0; i < 12; ++i) c.ProcessDeckClick();
    // Keep the search from ending play, so that every iteration searches in full.
    for (auto _ : state) {
        c.IsGamePlayable = true;
        c.HintManager().SearchPossibleMove();
        benchmark::DoNotOptimize(c.HintManager().CurrentHint());
    }
}
BENCHMARK(SearchPossibleMove)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
