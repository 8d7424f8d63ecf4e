/*
 * Produces the levels of a deal file and the statistics that describe them. Generate numbers the
 * deals it draws, solves them in parallel batches, and hands those it keeps to grading and then to
 * the level split. The draw number ties the steps together: it seeds both the deal and its
 * grading, so the same options give the same deals on any number of threads. FiguresTable then
 * formats the per-level means that Generate gathered.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "solver/Random.h"

namespace dealgen {
namespace {

// Runs work(i) for i in [0, count) on `threads` threads. Each result lands in its own
// slot, so the outcome does not depend on the number of threads or their timing.
template <typename Work>
void ParallelFor(size_t count, int threads, Work&& work) {
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next++) < count;) work(i);
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the caller works too: 4 threads means 3 in the pool plus this one, and
    // 1 means no pool at all.
    for (int t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (auto& t : pool) t.join();
}

struct Candidate {
    uint64_t draw = 0;
    solver::Deal deal{};
    solver::Verdict verdict = solver::Verdict::Undecided;
    uint64_t states = 0;
};

// Mixed into the seed for grading, so that grading does not reuse the number that seeded the deal
// itself. A different value would change the grades for a given seed.
constexpr uint64_t GradingSalt = 0x6772616465ULL;

}  // namespace

GenerateResult Generate(const GenerateOptions& options, const std::function<void(const std::string&)>& log) {
    using namespace solver;
    auto start = std::chrono::steady_clock::now();
    const size_t wanted = static_cast<size_t>(options.perLevel) * LevelCount;
    const GameRules rules{options.type, /*threePasses=*/true};
    const int threads = std::max(1, options.threads);
    GenerateResult result;

    // 1. Draw deals in batches until enough are proved winnable; keep the first
    //    `wanted` winnable ones by draw number.
    std::vector<Candidate> kept;
    // A fixed size, not one derived from the thread count, keeps the drawn and verdict totals the
    // same on every machine.
    const size_t batch = 256;
    while (kept.size() < wanted) {
        std::vector<Candidate> round(batch);
        ParallelFor(batch, threads, [&](size_t i) {
            thread_local Solver solver(rules);
            // The calling thread also runs work and outlives this call, so its solver may have
            // been built for the rules of an earlier Generate. Pool threads are new in each batch.
            if (solver.Rules().type != rules.type || !solver.Rules().threePasses) solver = Solver(rules);
            Candidate& c = round[i];
            // result.drawn changes only between batches, so workers may read it freely. In the
            // second batch it is 256, and slot 3 gets draw 259.
            c.draw = result.drawn + i;
            c.deal = RandomDeal(SubSeed(options.seed, c.draw));
            SolveResult r = solver.Solve(c.deal, options.limits);
            c.verdict = r.verdict;
            c.states = r.states;
        });
        result.drawn += batch;
        for (Candidate& c : round) {
            if (c.verdict == Verdict::Winnable) {
                // Slots are visited in draw order, so the surplus dropped is the latest. If 10 are
                // still needed and the batch has 40 winnable, 10 are kept but the total grows by
                // 40.
                if (kept.size() < wanted) kept.push_back(c);
                ++result.winnable;
            } else if (c.verdict == Verdict::NotWinnable) {
                ++result.notWinnable;
            } else {
                ++result.undecided;
            }
        }
        if (log) {
            char line[160];
            std::snprintf(line, sizeof line, "drawn %llu: winnable %llu, not winnable %llu, undecided %llu",
                          (unsigned long long)result.drawn, (unsigned long long)result.winnable,
                          (unsigned long long)result.notWinnable, (unsigned long long)result.undecided);
            log(line);
        }
    }

    // 2. Grade the kept deals.
    std::vector<DealGrade> grades(kept.size());
    std::atomic<size_t> done{0};
    ParallelFor(kept.size(), threads, [&](size_t i) {
        grades[i] = GradeDeal(kept[i].deal, options.type, kept[i].states, kept[i].draw, options.grading,
                              SubSeed(options.seed ^ GradingSalt, kept[i].draw));
        // Each worker gets a different n from the atomic, so a multiple of 200 is reported once.
        // The log is called on worker threads here and must accept overlapping calls.
        size_t n = ++done;
        if (log && n % 200 == 0) log("graded " + std::to_string(n) + " of " + std::to_string(kept.size()));
    });

    // 3. Cut into levels; Ids count up through the file from 1.
    auto levels = AssignLevels(grades, LevelCount, options.perLevel);
    int id = 1;
    result.levels.resize(LevelCount);
    for (int level = 0; level < LevelCount; ++level) {
        LevelFigures fig;
        fig.level = level;
        // The minimum has to start at the top of the range; from the default 0 it could not rise
        // to the true lowest rate.
        fig.minReference = 1;
        for (size_t position = 0; position < levels[level].size(); ++position) {
            size_t k = levels[level][position];
            DealEntry entry;
            entry.level = level;
            entry.id = id++;
            entry.cards = kept[k].deal;
            entry.position = position;
            result.levels[level].push_back(entry);
            const DealGrade& g = grades[k];
            // The rates are running sums until the division after the loop, which is skipped for
            // an empty level.
            fig.referenceWinRate += g.referenceWinRate;
            fig.strongWinRate += g.strongWinRate;
            fig.solverStates += static_cast<double>(g.solverStates);
            fig.minReference = std::min(fig.minReference, g.referenceWinRate);
            fig.maxReference = std::max(fig.maxReference, g.referenceWinRate);
            fig.referenceNeverWins += g.referenceWinRate == 0;
        }
        fig.deals = levels[level].size();
        if (fig.deals) {
            fig.referenceWinRate /= fig.deals;
            fig.strongWinRate /= fig.deals;
            fig.solverStates /= fig.deals;
        }
        result.figures.push_back(fig);
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

std::string FiguresTable(const GenerateResult& result) {
    std::string out =
        "| level | deals | casual player wins (mean) | casual min..max | casual never wins | careful player wins (mean) | solver states (mean) |\n"
        "|---:|---:|---:|---:|---:|---:|---:|\n";
    char line[256];
    for (const LevelFigures& f : result.figures) {
        // Rates are stored as fractions, so 0.372 prints as 37.2 %.
        std::snprintf(line, sizeof line, "| %d | %zu | %.1f %% | %.1f..%.1f %% | %zu | %.1f %% | %.0f |\n", f.level, f.deals,
                      100 * f.referenceWinRate, 100 * f.minReference, 100 * f.maxReference, f.referenceNeverWins,
                      100 * f.strongWinRate, f.solverStates);
        out += line;
    }
    return out;
}

}  // namespace dealgen
