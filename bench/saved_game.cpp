// The saved game on a mid-game table with 100 moves in its history: one save (the capture, the
// text, the write to disk with its flushes) and one restore (the read and the table put back).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "app/TableScene.h"
#include "platform/files/Files.h"
#include "platform/system/Log.h"
#include "play/KlondikeController.h"
#include "progress/JSONStateManager.h"
#include "settings/GameSettings.h"

namespace {
constexpr float Frame = 1.0f / 60.0f;

// A started table whose stock has been tapped 100 times: four passes and a bit, every tap a move.
struct MidGame {
    std::filesystem::path dir =
        std::filesystem::current_path() / ("bench-saved-game-" + std::to_string(::getpid()));
    engine::Scene scene;
    klondike::TableScene table;

    MidGame() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        std::filesystem::create_directories(dir);
        engine::Files::SetPersistentDataPath(dir.string());
        klondike::SettingsData settings;
        settings.BgAnimEnabled = false;
        engine::Files::WriteAll((dir / "settings.json").string(), klondike::GameSettings::Serialise(settings));
        table = klondike::BuildTableScene(scene, {});
        for (int i = 0; i < 100 && !(table.controller->IsGamePlayable && !table.controller->IsInitInProgress()); ++i)
            scene.Step(Frame);
        for (int i = 0; i < 100; ++i) table.controller->ProcessDeckClick();
        scene.Step(Frame);
    }
    ~MidGame() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void SaveWithHundredMoves(benchmark::State& state) {
    MidGame game;
    if (game.table.controller->History().size() != 100) state.SkipWithError("not 100 moves");
    for (auto _ : state) game.table.controller->SaveGameState();
}
BENCHMARK(SaveWithHundredMoves)->Unit(benchmark::kMillisecond);

// The save without the disk: the moves' texts and the file's text, which is the game's own share.
void TextOfHundredMoves(benchmark::State& state) {
    MidGame game;
    auto& manager = dynamic_cast<klondike::JSONStateManager&>(game.table.controller->StateManagerRef());
    game.table.controller->SaveGameState();
    for (auto _ : state) {
        manager.saveShuffleHistory();
        benchmark::DoNotOptimize(manager.ToText());
    }
}
BENCHMARK(TextOfHundredMoves)->Unit(benchmark::kMillisecond);

void RestoreWithHundredMoves(benchmark::State& state) {
    MidGame game;
    auto& controller = *game.table.controller;
    controller.SaveGameState();
    auto& manager = controller.StateManagerRef();
    for (auto _ : state) {
        // Both run to their one closing frame wait at once; the frame that ends them is not timed.
        controller.StartTask(manager.Read());
        controller.StartTask(manager.ApplySavedState());
        state.PauseTiming();
        if (!manager.HasState() || manager.RestoreRefused() || controller.History().size() != 100)
            state.SkipWithError("the game did not come back");
        game.scene.Step(Frame);
        state.ResumeTiming();
    }
}
BENCHMARK(RestoreWithHundredMoves)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
