// The time "still winnable?" takes to answer, with the answer's own time limit, on the shipped
// deals' opening tables and on the tables 20 steps along each deal's winning line (cards up,
// runs laid out, the stock part turned). One iteration answers every sampled deal once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "play/WinnableCheck.h"
#include "solver/DealFile.h"
#include "solver/Solver.h"

namespace {
struct Sample {
    solver::GameModel opening;
    solver::GameModel later;
};

std::vector<Sample> Samples(const char* file, solver::GameRules rules) {
    std::vector<Sample> samples;
    const auto text = engine::Files::ReadAll(std::string(KLONDIKE_SOURCE_RESOURCES) + "/Shuffles/" + file);
    const auto parsed = solver::ParseDealFile(text.value_or(""));
    const std::size_t step = std::max<std::size_t>(1, parsed.deals.size() / 40);
    for (std::size_t i = 0; i < parsed.deals.size(); i += step) {
        const solver::Deal& deal = parsed.deals[i].cards;
        const auto line = solver::Solve(deal, rules).solution;
        solver::GameModel later(deal, rules);
        for (std::size_t s = 0; s < line.size() && s < 20; ++s) later.Apply(line[s]);
        samples.push_back({solver::GameModel(deal, rules), later});
    }
    return samples;
}

void Answer(benchmark::State& state, const char* file, solver::GameRules rules, bool later) {
    const auto samples = Samples(file, rules);
    solver::Solver s(rules);
    solver::SolveLimits limits;
    limits.maxSeconds = klondike::WinnableCheck::TimeLimitSeconds;
    int undecided = 0;
    for (auto _ : state)
        for (const Sample& sample : samples)
            undecided += s.Solve(later ? sample.later : sample.opening, limits).verdict == solver::Verdict::Undecided;
    state.counters["deals"] = static_cast<double>(samples.size());
    // Seconds per answer: the iteration's time over the deals it answered.
    state.counters["perAnswer"] = benchmark::Counter(static_cast<double>(samples.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["undecided"] = undecided;
}
}  // namespace

BENCHMARK_CAPTURE(Answer, OneOnOneOpening, "playable_OneOnOne_v1.json", solver::GameRules{solver::GameType::OneOnOne, false}, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Answer, OneOnOne20MovesIn, "playable_OneOnOne_v1.json", solver::GameRules{solver::GameType::OneOnOne, false}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Answer, ThreeOnThreeOpening, "playable_ThreeOnThree_v1.json", solver::GameRules{solver::GameType::ThreeOnThree, true}, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Answer, ThreeOnThree20MovesIn, "playable_ThreeOnThree_v1.json", solver::GameRules{solver::GameType::ThreeOnThree, true}, true)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
