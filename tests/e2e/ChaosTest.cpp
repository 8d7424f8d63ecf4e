// Random play against the real binary: for many seeds a script of random actions, and after
// each burst the rules of the table (see Chaos.h). A failing seed prints its script, which the
// binary replays as it is. KLONDIKE_CHAOS_SEEDS, KLONDIKE_CHAOS_FIRST and KLONDIKE_CHAOS_JOBS set
// how many seeds, from which, on how many processes at once (scripts/chaos sets them for long
// runs).
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "e2e/Chaos.h"
#include "e2e/GameRun.h"

using namespace e2e;

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class ChaosTest : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        // The places of the cards and controls on both screen shapes, from the dealt table with a
        // card on the waste.
        const std::string script = "wait 2\ntap 332 87\nwait 0.5\ndump " + Path("portrait.json").string() +
                                   "\nresize 640 360\nwait 0.5\ndump " + Path("landscape.json").string() + "\nquit\n";
        ASSERT_EQ(RunScript(script, "--headless --size 360x640 --seed 1"), 0) << Stderr();
        _portrait = chaos::ReadPlaces(ReadJson(Path("portrait.json")));
        _landscape = chaos::ReadPlaces(ReadJson(Path("landscape.json")));
        ASSERT_GE(_portrait.buttons.size(), 4u);
        ASSERT_EQ(_landscape.buttons.size(), _portrait.buttons.size());
    }

    // Empty when the seed's run kept every rule; else what broke, with the script to replay it.
    std::string RunSeed(std::uint32_t seed) {
        const fs::path dir = Path("seed" + std::to_string(seed));
        fs::create_directories(dir / "data");
        // One seed in three plays without animations, where every move lands at once.
        if (seed % 3 == 0) std::ofstream(dir / "data" / "settings.json") << R"({"BgAnimEnabled":false})";
        std::vector<std::string> dumps;
        chaos::ScriptMaker maker(seed, _portrait, _landscape, (dir / "d").string());
        const std::string script = maker.Make(40, dumps);
        const std::size_t full = dumps.size();
        std::ofstream(dir / "script.txt") << script;
        const std::string command = "SDL_VIDEODRIVER=dummy timeout 120 '" + _binary + "' --headless --size 360x640 --seed " +
                                    std::to_string(seed) + " --data-dir '" + (dir / "data").string() + "' --script '" +
                                    (dir / "script.txt").string() + "' >/dev/null 2>'" + (dir / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        std::string failure;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            failure = WIFEXITED(status) && WEXITSTATUS(status) == 124 ? "hung" : "crashed or failed, status " + std::to_string(status);
        }
        // The quit question answered yes ends a run early, and cleanly: later dumps are missing.
        while (!dumps.empty() && !fs::exists(dumps.back())) dumps.pop_back();
        for (std::size_t i = 0; failure.empty() && i < dumps.size(); ++i) {
            const std::string broken = chaos::Broken(ReadJson(dumps[i]));
            if (!broken.empty()) failure = "dump " + std::to_string(i) + ": " + broken;
        }
        if (failure.empty() && dumps.size() == full) {
            const auto before = ReadJson(dumps[dumps.size() - 2]);
            if (chaos::FreeToUndo(before)) failure = chaos::NotAsDealt(ReadJson(dumps.back()));
            if (!failure.empty()) failure = "undoing everything: " + failure;
        }
        if (failure.empty()) {
            fs::remove_all(dir);
            return "";
        }
        const fs::path kept = fs::temp_directory_path() / ("klondike-chaos-" + std::to_string(seed) + ".txt");
        fs::copy_file(dir / "script.txt", kept, fs::copy_options::overwrite_existing);
        return "seed " + std::to_string(seed) + ": " + failure + "\nreplay: klondike --headless --size 360x640 --seed " +
               std::to_string(seed) + " --script " + kept.string() + "\n" + script;
    }

    // Runs the seeds on `jobs` processes at once; every failure is reported.
    void RunSeeds(const std::vector<std::uint32_t>& seeds, int jobs) {
        std::atomic<std::size_t> next{0};
        std::mutex lock;
        std::vector<std::string> failures;
        std::vector<std::thread> workers;
        for (int j = 0; j < std::max(1, jobs); ++j)
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < seeds.size(); i = next++) {
                    std::string failure = RunSeed(seeds[i]);
                    if (failure.empty()) continue;
                    std::lock_guard<std::mutex> g(lock);
                    failures.push_back(std::move(failure));
                }
            });
        for (auto& w : workers) w.join();
        for (const auto& f : failures) ADD_FAILURE() << f;
        std::printf("chaos: %zu seeds, %zu failed\n", seeds.size(), failures.size());
    }

    chaos::Places _portrait, _landscape;
};

}  // namespace

TEST_F(ChaosTest, RandomPlayKeepsEveryRuleOfTheTable) {
    const int count = EnvInt("KLONDIKE_CHAOS_SEEDS", 16);
    const int first = EnvInt("KLONDIKE_CHAOS_FIRST", 1000);
    std::vector<std::uint32_t> seeds;
    for (int i = 0; i < count; ++i) seeds.push_back(static_cast<std::uint32_t>(first + i));
    RunSeeds(seeds, EnvInt("KLONDIKE_CHAOS_JOBS", 3));
}

// Seeds that broke the table before its input guards: second deals over running ones (cards in
// two places, face-down cards over face-up ones, the waste mixed into the stock), taps during a
// deal (106: a King tapped into a column still being dealt), and a crash (72).
TEST_F(ChaosTest, TheSeedsThatFoundFaultsStayClean) { RunSeeds({2, 4, 11, 19, 68, 72, 106}, 3); }
