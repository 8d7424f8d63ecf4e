// The deal base: the first start's import of the two shipped deal files, a later start that
// finds them stored, and the choice of one deal.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/store/KeyValueStore.h"
#include "platform/system/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "progress/PlayerRating.h"
#include "table/CardManager.h"

namespace {
namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("klondike-bench-deals-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    std::string File(const char* name) const { return (path / name).string(); }
};

klondike::CardManager& CardSet(engine::Scene& scene, const std::string& databasePath) {
    auto& cards = scene.CreateObject("cards").AddComponent<klondike::CardManager>();
    cards.databasePath = databasePath;
    return cards;
}

// A fresh install: no base file yet; both deal files are parsed and stored.
void FirstStartImport(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    Folder folder;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(folder.File("shuffles.db") + std::string(suffix));
        auto scene = std::make_unique<engine::Scene>();
        auto& cards = CardSet(*scene, folder.File("shuffles.db"));
        state.ResumeTiming();
        cards.CopyWinnableBase();
        benchmark::DoNotOptimize(cards.Database());
        // Closing the file writes the log back into it: that belongs to the end of the run.
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstStartImport)->Unit(benchmark::kMillisecond);

// Every later start: the base file is opened and found to hold both game types.
void LaterStart(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    Folder folder;
    {
        engine::Scene scene;
        CardSet(scene, folder.File("shuffles.db")).CopyWinnableBase();
    }
    for (auto _ : state) {
        engine::Scene scene;
        auto& cards = CardSet(scene, folder.File("shuffles.db"));
        cards.CopyWinnableBase();
        benchmark::DoNotOptimize(cards.Database());
    }
}
BENCHMARK(LaterStart)->Unit(benchmark::kMicrosecond);

// The next deal: the difficulty drawn from the rating, then the level's size and one deal read
// from the base. Arg 0 keeps the record in memory (the choice alone); arg 1 in the SQLite store
// of the app, where each of the three values the draw stores is synced to disk before it returns.
void ChooseADeal(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    Folder folder;
    engine::Scene scene;
    auto& cards = CardSet(scene, folder.File("shuffles.db"));
    cards.CopyWinnableBase();
    auto previous = engine::KeyValueStore::SetInstance(
        state.range(0) ? engine::SqliteKeyValueStore::Open(folder.File("prefs.db"))
                       : std::make_unique<engine::MemoryKeyValueStore>());
    for (auto _ : state) {
        int index = 0, size = 0;
        const int difficulty = klondike::PlayerRating::PlayerShuffleDifficulty();
        auto deal = cards.ChooseRandomShuffle("OneOnOne", std::to_string(difficulty), index, size);
        benchmark::DoNotOptimize(deal);
    }
    engine::KeyValueStore::SetInstance(std::move(previous));
}
BENCHMARK(ChooseADeal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
