// Measures the solver on random deals: how many it decides within the time limit,
// how fast, how much memory it needs, and the share it finds winnable, which must
// agree with the known share for full-information play.
//
//   bench_solver [--deals N] [--seed S] [--seconds LIMIT] [--passes unlimited|three]
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/Random.h"
#include "solver/Solver.h"

namespace {

struct Mode {
    const char* name;
    solver::GameType type;
    double publishedWinnable;  // share for full information with moves off the foundations
};

// The kernel reports the high-water mark of the whole process, so one call after both modes covers
// them together and can't be split by mode.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Takes the nearest rank, for p from 0 to 1, from its own copy, so sorting leaves the caller's
// order alone. With 1000 times and p = 0.99, 0.99 * 999 + 0.5 = 989.51 gives index 989; p = 1
// gives the last, the maximum.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    int deals = 1000;
    uint64_t seed = 20240601;
    double seconds = 1.0;
    bool threePasses = false;
    // Arguments are read in pairs: a last flag without its value is ignored, and so is a pair with
    // an unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        // Text that isn't a number reads as 0 and becomes 1, which keeps the division by deals
        // below valid.
        if (a == "--deals") deals = std::max(1, std::atoi(v.c_str()));
        else if (a == "--seed") seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--seconds") seconds = std::atof(v.c_str());
        else if (a == "--passes") threePasses = v == "three";
    }

    const Mode modes[] = {{"turn one", solver::GameType::OneOnOne, 0.905},
                          {"turn three", solver::GameType::ThreeOnThree, 0.819}};
    std::printf("%d random deals per mode, seed %llu, limit %.2f s per deal, %s passes\n\n", deals,
                (unsigned long long)seed, seconds, threePasses ? "three" : "unlimited");
    std::printf("| mode | decided | winnable | not winnable | undecided | winnable share of decided (95 %% interval) | published | median | 90th pct | 99th pct | max | states/s |\n");
    std::printf("|---|---:|---:|---:|---:|---|---:|---:|---:|---:|---:|---:|\n");
    std::string undecided;  // which deals, for whoever works on the misses next
    for (const Mode& mode : modes) {
        solver::Solver s({mode.type, threePasses});
        int won = 0, lost = 0, open = 0;
        std::string list;
        double totalStates = 0, totalSeconds = 0;
        std::vector<double> times;
        for (int i = 0; i < deals; ++i) {
            // A deal depends only on the seed and its index, so both modes play the same deals and
            // a listed one can be rebuilt alone.
            solver::Deal deal = solver::RandomDeal(solver::SubSeed(seed, static_cast<uint64_t>(i)));
            solver::SolveResult r = s.Solve(deal, {.maxStates = 50'000'000, .maxSeconds = seconds});
            times.push_back(r.seconds);
            totalStates += static_cast<double>(r.states);
            totalSeconds += r.seconds;
            if (r.verdict == solver::Verdict::Winnable) ++won;
            else if (r.verdict == solver::Verdict::NotWinnable) ++lost;
            else {
                ++open;
                list += (list.empty() ? "" : ", ") + std::to_string(i);
            }
        }
        if (!list.empty()) undecided += std::string("undecided, ") + mode.name + ": " + list + "\n";
        int decided = won + lost;
        double p = decided ? static_cast<double>(won) / decided : 0;
        // Half width of the normal approximation, over decided deals only: 900 won of 1000 gives
        // 1.96 * sqrt(0.9 * 0.1 / 1000) = 0.0186, printed as 88.1..91.9 %.
        double half = decided ? 1.96 * std::sqrt(p * (1 - p) / decided) : 0;
        // The times include undecided deals, so these pull up the high percentiles. The last
        // column divides total states by total seconds, which weights long searches more than a
        // mean of per-deal rates would.
        std::printf("| %s | %.1f %% | %d | %d | %d | %.1f %% (%.1f..%.1f %%) | %.1f %% | %.2f ms | %.1f ms | %.0f ms | %.0f ms | %.0fk |\n",
                    mode.name, 100.0 * decided / deals, won, lost, open, 100 * p, 100 * (p - half),
                    100 * (p + half), 100 * mode.publishedWinnable, 1e3 * Percentile(times, 0.5),
                    1e3 * Percentile(times, 0.9), 1e3 * Percentile(times, 0.99), 1e3 * Percentile(times, 1.0),
                    totalSeconds > 0 ? totalStates / totalSeconds / 1e3 : 0);
        // Shows a finished row before the next mode's long run, even when the output goes to a
        // pipe.
        std::fflush(stdout);
    }
    std::printf("\npeak memory (resident): %.0f MB\n", PeakMegabytes());
    if (!undecided.empty()) std::printf("\n%s(deal i is RandomDeal(SubSeed(seed, i)))\n", undecided.c_str());
    return 0;
}
