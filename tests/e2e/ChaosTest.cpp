// Random play against the real binary: for many seeds a script of random actions, and after
// each burst the rules of the table (see Chaos.h). A failing seed prints its script, which the
// binary replays as it is. KLONDIKE_CHAOS_SEEDS, KLONDIKE_CHAOS_FIRST and KLONDIKE_CHAOS_JOBS set
// how many seeds, from which, on how many processes at once (scripts/chaos sets them for long
// runs). The same play, paused and resumed often so that it saves, is also killed at random
// moments: KLONDIKE_KILL_ROUNDS and KLONDIKE_KILL_JOBS (scripts/kills sets them).
#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "e2e/Chaos.h"
#include "e2e/GameRun.h"
#include "settings/GameSettings.h"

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
    std::string RunSeed(std::uint32_t seed, bool keyboard) {
        const fs::path dir = Path("seed" + std::to_string(seed));
        fs::create_directories(dir / "data");
        // One seed in three plays without animations, where every move lands at once.
        if (seed % 3 == 0) std::ofstream(dir / "data" / "settings.json") << R"({"BgAnimEnabled":false})";
        std::vector<std::string> dumps;
        chaos::ScriptMaker maker(seed, _portrait, _landscape, (dir / "d").string(), keyboard);
        const std::string script = maker.Make(40, dumps);
        const std::size_t full = dumps.size();
        std::ofstream(dir / "script.txt") << script;
        // The keys undo far more often than the pointer does, so often that the advertisement
        // an undo may bring would stand in the way of the final undoing; the plain runs keep them.
        const std::string ads = keyboard ? " --no-ads" : "";
        const std::string command = "SDL_VIDEODRIVER=dummy timeout 120 '" + _binary + "' --headless --size 360x640" + ads +
                                    " --seed " + std::to_string(seed) + " --data-dir '" + (dir / "data").string() + "' --script '" +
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
        return "seed " + std::to_string(seed) + ": " + failure + "\nreplay: klondike --headless --size 360x640" + ads + " --seed " +
               std::to_string(seed) + " --script " + kept.string() + "\n" + script;
    }

    // The seeds the environment asks for (count and first), or these.
    static std::vector<std::uint32_t> SeedsAsked(int count, int first) {
        std::vector<std::uint32_t> seeds;
        for (int i = 0; i < EnvInt("KLONDIKE_CHAOS_SEEDS", count); ++i)
            seeds.push_back(static_cast<std::uint32_t>(EnvInt("KLONDIKE_CHAOS_FIRST", first) + i));
        return seeds;
    }

    // Runs the seeds on `jobs` processes at once; every failure is reported.
    void RunSeeds(const std::vector<std::uint32_t>& seeds, int jobs, bool keyboard = false) {
        std::atomic<std::size_t> next{0};
        std::mutex lock;
        std::vector<std::string> failures;
        std::vector<std::thread> workers;
        for (int j = 0; j < std::max(1, jobs); ++j)
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < seeds.size(); i = next++) {
                    std::string failure = RunSeed(seeds[i], keyboard);
                    if (failure.empty()) continue;
                    std::lock_guard<std::mutex> g(lock);
                    failures.push_back(std::move(failure));
                }
            });
        for (auto& w : workers) w.join();
        for (const auto& f : failures) ADD_FAILURE() << f;
        std::printf("chaos: %zu seeds, %zu failed\n", seeds.size(), failures.size());
    }

    // The chaos script of `seed` without its dumps, and with a pause and resume (a save of the
    // game) after about one action in three.
    std::string SavingPlay(std::uint32_t seed, std::mt19937& rng) {
        std::vector<std::string> dumps;
        std::stringstream in(chaos::ScriptMaker(seed, _portrait, _landscape, "unused").Make(12, dumps));
        std::string out, line;
        while (std::getline(in, line)) {
            if (line.rfind("dump ", 0) == 0) continue;
            out += line + "\n";
            if (rng() % 3 == 0) out += "pause\nresume\n";
        }
        return out;
    }

    // Rounds on one data folder, each a start of the game on what the last kill left, killed
    // after a random time. Empty when every round found whole files; else what it found.
    std::string KillRounds(const fs::path& dir, int first, int rounds, const std::string& settings) {
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "settings.json") << settings;
        std::mt19937 rng(static_cast<std::uint32_t>(first));
        for (int r = first; r < first + rounds; ++r) {
            const std::string round = "round " + std::to_string(r) + ": ";
            std::ofstream(dir / "script.txt") << SavingPlay(static_cast<std::uint32_t>(r), rng);
            const double after = std::uniform_real_distribution<double>(0.1, 2.5)(rng);
            const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL " + std::to_string(after) +
                                        " '" + _binary + "' --headless --size 360x640 --seed " + std::to_string(r) +
                                        " --data-dir '" + (dir / "data").string() + "' --script '" +
                                        (dir / "script.txt").string() + "' >/dev/null 2>'" + (dir / "stderr").string() + "'";
            const int status = std::system(command.c_str());
            // 137 is the kill; anything but that or a clean end is the game failing by itself.
            if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 137))
                return round + "the game failed, status " + std::to_string(status);
            std::ifstream log(dir / "stderr");
            for (std::string line; std::getline(log, line);)
                if (line.find("unreadable") != std::string::npos || line.find("not read") != std::string::npos ||
                    line.find("no whole deal") != std::string::npos)
                    return round + "the start found a broken file: " + line;
            std::string problem = FilesProblem(dir / "data");
            if (!problem.empty()) return round + problem;
        }
        return "";
    }

    // What is wrong with the files a killed game left: the settings must be there, whole; a
    // saved game may be missing but never cut short.
    static std::string FilesProblem(const fs::path& data) {
        const auto text = [](const fs::path& p) {
            std::ifstream in(p);
            std::stringstream s;
            s << in.rdbuf();
            return s.str();
        };
        if (!fs::exists(data / "settings.json")) return "the settings file is gone";
        try {
            // The play itself changes settings (the bar's styles, the settings screen), but the
            // file never goes back to the defaults of a fresh installation: that is a lost one.
            const auto now = klondike::GameSettings::FromText(text(data / "settings.json"));
            if (klondike::GameSettings::Serialise(now) == klondike::GameSettings::Serialise(klondike::SettingsData{}))
                return "the settings went back to the defaults";
        } catch (const std::exception& e) {
            return std::string("the settings file is torn: ") + e.what();
        }
        if (!fs::exists(data / "states.json")) return "";
        const auto saved = nlohmann::json::parse(text(data / "states.json"), nullptr, false);
        if (!saved.is_object() || !saved.contains("statesArray") || !saved.contains("history"))
            return "the saved game is torn: " + text(data / "states.json");
        return "";
    }

    chaos::Places _portrait, _landscape;
};

}  // namespace

TEST_F(ChaosTest, RandomPlayKeepsEveryRuleOfTheTable) { RunSeeds(SeedsAsked(16, 1000), EnvInt("KLONDIKE_CHAOS_JOBS", 3)); }

// The same rules with the table played from the keys as well: cards held, dropped, refused and
// put back by keys between the pointer's taps and drags, windows and turns of the screen.
TEST_F(ChaosTest, KeyboardPlayKeepsEveryRuleOfTheTable) {
    RunSeeds(SeedsAsked(8, 5000), EnvInt("KLONDIKE_CHAOS_JOBS", 3), true);
}

// Seeds that broke the table before its input guards: second deals over running ones (cards in
// two places, face-down cards over face-up ones, the waste mixed into the stock), taps during a
// deal (106: a King tapped into a column still being dealt), and a crash (72).
TEST_F(ChaosTest, TheSeedsThatFoundFaultsStayClean) { RunSeeds({2, 4, 11, 19, 68, 72, 106}, 3); }

// Killed while it plays and saves, the game leaves a whole saved game or none, and the settings
// with the player's choices; the next start reads both without a complaint. Each job has a data folder of its
// own, as a player has.
TEST_F(ChaosTest, KilledAtRandomMomentsItLeavesWholeFilesOrNoneAndKeepsTheSettings) {
    const int rounds = EnvInt("KLONDIKE_KILL_ROUNDS", 12);
    const int jobs = std::max(1, EnvInt("KLONDIKE_KILL_JOBS", 3));
    const std::string settings = R"({"CardStyle":2,"Background":1,"ThreeFlips":true,"TimerEnabled":false,"Volume":0.5})";
    std::vector<std::string> failures(static_cast<std::size_t>(jobs));
    std::vector<std::thread> workers;
    const int each = (rounds + jobs - 1) / jobs;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&, j] {
            const int first = 1 + j * each;
            const int count = std::min(each, rounds - j * each);
            if (count > 0) failures[static_cast<std::size_t>(j)] = KillRounds(Path("kill" + std::to_string(j)), first, count, settings);
        });
    for (auto& w : workers) w.join();
    for (const auto& f : failures) EXPECT_EQ(f, "");
    std::size_t leftovers = 0;
    for (int j = 0; j < jobs; ++j)
        for (const auto& e : fs::directory_iterator(Path("kill" + std::to_string(j)) / "data"))
            if (e.path().filename().string().find(".tmp.") != std::string::npos) ++leftovers;
    std::printf("kills: %d rounds on %d folders, %zu temporary files left by killed writes\n", rounds, jobs, leftovers);
}
