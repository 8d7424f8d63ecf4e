// Measures the solver on random deals: how many it decides within a budget of states
// (the figure that does not depend on how loaded the machine is) and of time, how
// fast, how much memory it needs, and the share it finds winnable, which must agree
// with the known share for full-information play.
//
//   bench_solver [--deals N] [--first I] [--seed S] [--states MAX] [--seconds LIMIT]
//                [--passes unlimited|three] [--modes one,fan,three] [--list I,J,...] [--each 1]
//
// `--list` solves only the named deals; `--each 1` prints a line for every deal (as a
// short list always does), for comparing two builds deal by deal.
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "solver/Random.h"
#include "solver/Solver.h"

namespace {

struct Mode {
    const char* key;
    const char* name;
    solver::GameType type;
    // Share for full information with moves off the foundations and unlimited passes,
    // where it is known; negative where it is not.
    double publishedWinnable;
};

const Mode Modes[] = {{"one", "turn one", solver::GameType::OneOnOne, 0.905},
                      {"fan", "turn one shown three", solver::GameType::OneOnThree, 0.905},
                      {"three", "turn three", solver::GameType::ThreeOnThree, 0.81945}};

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

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// The states within which a deal counts as decided quickly: about a second's worth
// on a quiet core of the development machine.
constexpr uint64_t QuickStates = 500'000;

}  // namespace

int main(int argc, char** argv) {
    int deals = 1000, first = 0;
    uint64_t seed = 27182;
    uint64_t maxStates = 5'000'000;
    double seconds = 0;
    bool threePasses = false;
    std::string modeKeys = "one,three";
    std::vector<int> list;
    bool each = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--deals") deals = std::max(1, std::atoi(v.c_str()));
        else if (a == "--first") first = std::max(0, std::atoi(v.c_str()));
        else if (a == "--seed") seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--states") maxStates = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--seconds") seconds = std::atof(v.c_str());
        else if (a == "--passes") threePasses = v == "three";
        else if (a == "--modes") modeKeys = v;
        else if (a == "--each") each = v != "0";
        else if (a == "--list")
            for (const std::string& item : Split(v)) list.push_back(std::atoi(item.c_str()));
    }
    if (list.empty())
        for (int i = first; i < first + deals; ++i) list.push_back(i);
    const int count = static_cast<int>(list.size());

    std::printf("%d random deals per mode from deal %d, seed %llu, at most %llu states and %.2f s per deal, %s passes\n\n",
                count, list.front(), (unsigned long long)seed, (unsigned long long)maxStates, seconds,
                threePasses ? "three" : "unlimited");
    std::string tables, undecided;
    for (const std::string& key : Split(modeKeys)) {
        const Mode* mode = std::find_if(std::begin(Modes), std::end(Modes), [&](const Mode& m) { return key == m.key; });
        if (mode == std::end(Modes)) {
            std::fprintf(stderr, "unknown mode %s (one, fan, three)\n", key.c_str());
            return 2;
        }
        solver::Solver s({mode->type, threePasses});
        int won = 0, lost = 0, open = 0, quick = 0, withinSecond = 0;
        std::string missed, slow;
        double totalStates = 0, totalSeconds = 0;
        std::vector<double> times, stateCounts;
        for (int i : list) {
            solver::Deal deal = solver::RandomDeal(solver::SubSeed(seed, static_cast<uint64_t>(i)));
            solver::SolveResult r = s.Solve(deal, {.maxStates = maxStates, .maxSeconds = seconds});
            times.push_back(r.seconds);
            stateCounts.push_back(static_cast<double>(r.states));
            totalStates += static_cast<double>(r.states);
            totalSeconds += r.seconds;
            const bool decided = r.verdict != solver::Verdict::Undecided;
            if (r.verdict == solver::Verdict::Winnable) ++won;
            else if (r.verdict == solver::Verdict::NotWinnable) ++lost;
            else {
                ++open;
                missed += (missed.empty() ? "" : ", ") + std::to_string(i);
            }
            if (decided && r.states <= QuickStates) ++quick;
            if (decided && r.seconds <= 1.0) ++withinSecond;
            if (r.states > QuickStates) {
                char line[96];
                std::snprintf(line, sizeof line, "%s%d %s %.2fM %.1fs", slow.empty() ? "" : ", ", i,
                              r.verdict == solver::Verdict::Winnable ? "won" : decided ? "lost" : "open",
                              r.states / 1e6, r.seconds);
                slow += line;
            }
            if (each || count <= 50)
                std::printf("%s deal %d: %s, %llu states, %.2f s\n", mode->name, i, solver::VerdictName(r.verdict),
                            (unsigned long long)r.states, r.seconds);
        }
        if (!missed.empty()) undecided += std::string("undecided, ") + mode->name + ": " + missed + "\n";
        if (!slow.empty()) undecided += std::string("over ") + std::to_string(QuickStates / 1000) + "k states, " + mode->name + ": " + slow + "\n";
        const int decided = won + lost;
        const double p = decided ? static_cast<double>(won) / decided : 0;
        const double half = decided ? 1.96 * std::sqrt(p * (1 - p) / decided) : 0;
        char published[32] = "—";
        if (mode->publishedWinnable > 0 && !threePasses) std::snprintf(published, sizeof published, "%.3f %%", 100 * mode->publishedWinnable);
        char row[512];
        std::snprintf(row, sizeof row,
                      "| %s | %.2f %% | %.2f %% | %.2f %% | %d | %d | %d | %.2f %% (%.2f..%.2f %%) | %s | %.0f / %.0f / %.0f / %.0f | %.2f ms / %.0f ms / %.1f s | %.0fk |\n",
                      mode->name, 100.0 * decided / count, 100.0 * quick / count, 100.0 * withinSecond / count, won, lost,
                      open, 100 * p, 100 * (p - half), 100 * (p + half), published, Percentile(stateCounts, 0.5),
                      Percentile(stateCounts, 0.9), Percentile(stateCounts, 0.99), Percentile(stateCounts, 1.0),
                      1e3 * Percentile(times, 0.5), 1e3 * Percentile(times, 0.99), Percentile(times, 1.0),
                      totalSeconds > 0 ? totalStates / totalSeconds / 1e3 : 0);
        tables += row;
        std::fprintf(stderr, "%s", row);
    }
    std::printf("| mode | decided | decided within %lluk states | decided within 1 s | winnable | not winnable | undecided | winnable share of decided (95 %% interval) | published | states: median / 90th / 99th pct / max | time: median / 99th pct / max | states/s |\n",
                (unsigned long long)(QuickStates / 1000));
    std::printf("|---|---:|---:|---:|---:|---:|---:|---|---:|---:|---:|---:|\n%s", tables.c_str());
    std::printf("\npeak memory (resident): %.0f MB\n", PeakMegabytes());
    if (!undecided.empty()) std::printf("\n%s(deal i is RandomDeal(SubSeed(seed, i)))\n", undecided.c_str());
    return 0;
}
