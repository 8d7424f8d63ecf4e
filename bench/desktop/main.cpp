// The desktop game's cost to the machine it runs on.
//
//   bench_desktop cpu [--size WxH]   the windowed loop: CPU time per second while nobody touches
//                                    it, then while a card is dragged round (needs a display;
//                                    run it under xvfb-run)
//   bench_desktop memory [--windowed] [--celebration NAME]
//                                    resident memory of the real binary, 1080 x 1920: at start,
//                                    after five won games, and at the peak of a won game with its
//                                    celebration (Salute unless named)
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/WonGame.h"
#include "platform/system/Application.h"
#include "platform/scene/Component.h"
#include "platform/files/Files.h"
#include "platform/system/Allocator.h"
#include "platform/system/Log.h"
#include "platform/ui/RectTransform.h"
#include "solver/DealFile.h"

namespace fs = std::filesystem;

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Lives in the measured scene and plays the user: it waits for the deal, leaves the window
// alone, then holds the top card of the last column and circles it round, as SDL events from
// outside would.
class Driver : public engine::Component {
public:
    static constexpr double Settle = 3, Idle = 10, Drag = 5, Drop = 1, After = 5;

    void Update() override {
        const double now = WallSeconds();
        if (_start == 0) _start = _wall = now;
        const double t = now - _wall;  // into the phase
        // The idle window opens once the deal has been dealt, however long the start took.
        if (_phase == 0 && t >= Settle && !klondike::KlondikeController::Instance().IsDealingInProgress) Next(now);
        if (_phase == 1 && t >= Idle) {
            Next(now);
            _grip = Grip();
            Press(SDL_MOUSEBUTTONDOWN, _grip);
            return;  // a move in the same frame would land the press beside the card
        }
        if (_phase == 2) {
            // Round and round from the card's place, half a turn a second.
            const double a = t * M_PI;
            const engine::Vec2 p =
                _grip + engine::Vec2{static_cast<float>((std::cos(a) - 1) * 200), static_cast<float>(std::sin(a) * 300)};
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
            SDL_PushEvent(&e);
            if (t >= Drag) {
                Press(SDL_MOUSEBUTTONUP, p);
                Next(now);
            }
            return;
        }
        // Left alone again once the card has been put down and has landed: the clock runs from
        // the first move.
        if (_phase == 3 && t >= Drop) Next(now);
        if (_phase == 4 && now - _wall >= After) {
            Next(now);
            engine::Application::Quit();
        }
    }
    // Its phases end on a timer like any of the game's; while it drags it needs every frame.
    double NextStepIn() const override {
        if (_start == 0 || _phase == 2) return engine::StepNow;
        const double length = _phase == 0 ? Settle : _phase == 1 ? Idle : _phase == 3 ? Drop : After;
        const double left = _wall + length - WallSeconds();
        return left > 0 ? left : engine::StepNow;
    }
    engine::DesktopApp* desktop = nullptr;
    // Share of a core and frames drawn a second: idle, dragging, idle after the drag.
    double share[3] = {}, framesPerSecond[3] = {};

private:
    engine::Vec2 Grip() const {
        auto& controller = klondike::KlondikeController::Instance();
        klondike::Card* card = controller.Slots().at("Stack_6")->Head();
        const engine::Rect r = card->Collider().WorldRect();
        // Window points: the bench window is not high-dpi scaled.
        return klondike::UILayout::Instance().tableCamera->WorldToScreenPoint({r.Center().x, r.Center().y, 0},
                                                                                engine::Screen::Size());
    }
    void Press(Uint32 type, engine::Vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        SDL_PushEvent(&e);
    }
    void Next(double now) {
        const double cpu = ProcessCpuSeconds();
        const long frames = static_cast<long>(desktop->FramesDrawn());
        const int measured = _phase == 1 ? 0 : _phase == 2 ? 1 : _phase == 4 ? 2 : -1;
        if (measured >= 0) {
            share[measured] = (cpu - _cpu) / (now - _wall);
            framesPerSecond[measured] = static_cast<double>(frames - _frames) / (now - _wall);
        }
        _cpu = cpu;
        _wall = now;
        _frames = frames;
        ++_phase;
    }

    engine::Vec2 _grip;
    double _start = 0, _cpu = 0, _wall = 0;
    long _frames = 0;
    int _phase = 0;
};

int Cpu(const engine::AppOptions& options) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_desktop cpu needs a display: run it under xvfb-run\n");
        return 2;
    }
    engine::DesktopApp desktop(options);
    if (const int code = desktop.Open(); code != 0) return code;
    if (desktop.Headless()) {
        std::fprintf(stderr, "no window could be opened\n");
        return 1;
    }
    engine::Scene scene;
    // No consent question covers the table the driver drags on.
    app::GameOptions game;
    game.noAds = true;
    app::BuildGameScene(scene, desktop, game);
    Driver& driver = scene.CreateObject("BenchDriver").AddComponent<Driver>();
    driver.desktop = &desktop;
    const int code = desktop.Run(scene);
    std::printf("| windowed %dx%d, nobody touches it | %.2f %% of one core | %.1f frames/s drawn |\n",
                options.width ? options.width : 720, options.height ? options.height : 1280, driver.share[0] * 100,
                driver.framesPerSecond[0]);
    std::printf("| windowed, a card dragged round | %.1f %% of one core | %.1f frames/s drawn |\n",
                driver.share[1] * 100, driver.framesPerSecond[1]);
    std::printf("| windowed, left alone after the drag | %.2f %% of one core | %.1f frames/s drawn |\n",
                driver.share[2] * 100, driver.framesPerSecond[2]);
    return code;
}

// What one run of the binary held: its peak resident memory, and its resident memory at the
// moments its script wrote each marker (a dump), in MB; negative on failure.
struct Run {
    double peak = -1;
    std::vector<double> at;
};

double ResidentMegabytes(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return -1;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Run RunBinary(const std::string& arguments, const std::vector<fs::path>& markers) {
    Run run;
    run.at.assign(markers.size(), -1);
    const pid_t child = fork();
    if (child == 0) {
        // KLONDIKE_BENCH_BINARY: another build of the game (the commit before a change), measured by
        // the same script in the same run.
        const char* other = std::getenv("KLONDIKE_BENCH_BINARY");
        const std::string command =
            std::string("exec '") + (other && *other ? other : KLONDIKE_BINARY) + "' " + arguments + " >/dev/null 2>&1";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return run;
    int status = 0;
    rusage usage{};
    std::size_t next = 0;
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        if (done < 0) return run;
        // The marker is written by the game's own frame, so the figure is read right after it.
        if (next < markers.size() && fs::exists(markers[next])) run.at[next++] = ResidentMegabytes(child);
        usleep(5000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    run.peak = usage.ru_maxrss / 1024.0;
    return run;
}

int Memory(bool windowed, const std::string& celebration) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const fs::path dir = fs::temp_directory_path() / ("klondike-bench-" + std::to_string(getpid()));
    fs::create_directories(dir / "twin");
    fs::create_directories(dir / "data");
    const auto text = engine::Files::ReadAll(std::string(KLONDIKE_SOURCE_RESOURCES) + "/Shuffles/playable_OneOnOne_v1.json");
    const auto parsed = text ? solver::ParseDealFile(*text) : solver::ParsedDealFile{};
    if (parsed.deals.empty()) return 1;
    const auto& deal = parsed.deals.front();
    const auto result = solver::Solve(deal.cards, {solver::GameType::OneOnOne, true});
    std::string dealList;
    for (int c : deal.cards) dealList += (dealList.empty() ? "" : ",") + std::to_string(c);
    // Animations of the table off in the twin and the game alike, so cards rest where the twin says.
    const auto settings = [&](bool celebrate) {
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "settings.json")
            << R"({"BgAnimEnabled":false,"FinalAnimEnabled":)" << (celebrate ? "true" : "false") << "}";
    };
    std::ofstream(dir / "twin" / "settings.json") << R"({"BgAnimEnabled":false,"FinalAnimEnabled":false})";

    engine::AppOptions options;
    options.headless = true;
    options.width = e2e::TwinWidth;
    options.height = e2e::TwinHeight;
    options.dataDir = (dir / "twin").string();
    options.script = "twin";
    app::GameOptions firstDeal;
    firstDeal.dealCards.assign(deal.cards.begin(), deal.cards.end());
    firstDeal.noAds = true;
    std::string moves, replay;
    {
        e2e::Twin twin(options, firstDeal);
        for (const auto& move : result.solution) moves += twin.Play(move);
        twin.Frames(90);
        // The finish window's Replay deals the same cards again, so the same lines win it again.
        if (auto* button = twin.scene.Find("Replay"); button && button->ActiveInHierarchy())
            replay = "tap " + e2e::Point(button->GetComponent<engine::RectTransform>()->ScreenRect().Center()) + "\n";
    }
    if (replay.empty()) {
        std::fprintf(stderr, "the twin's finish window has no Replay button\n");
        return 1;
    }
    const auto marker = [&](const std::string& name) { return dir / (name + ".json"); };
    const auto dump = [&](const std::string& name) { return "dump " + marker(name).string() + "\n"; };
    // Start-up: the dealt table, then a second for what it does after the deal.
    std::ofstream(dir / "start.txt") << "wait 2\n" << dump("start") << "wait 1\nquit\n";
    // Five games: the deal won, the finish window's Replay, and again; the figure after the fifth.
    {
        std::ofstream five(dir / "five.txt");
        five << "wait 2\n";
        // After the first win the rate question comes up over the new deal; Escape puts it away.
        for (int i = 0; i < 5; ++i) {
            if (i > 0) five << replay << "wait 1\n" << (i == 1 ? "key Escape\n" : "") << "wait 1\n";
            five << moves << "wait 2\n";
        }
        five << dump("five") << "wait 1\nquit\n";
    }
    // The celebration: the deal won with it on, the celebration played out to the finish window.
    std::ofstream(dir / "celebration.txt") << "wait 2\n"
                                           << moves << dump("won") << "wait 24\n"
                                           << dump("finish") << "quit\n";

    const std::string common = std::string(windowed ? "" : "--headless ") +
                               "--size 1080x1920 --seed 3 --no-ads --deal " + dealList + " --data-dir '" +
                               (dir / "data").string() + "' --script ";
    if (std::getenv("KLONDIKE_BENCH_KEEP")) std::ofstream(dir / "arguments.txt") << common << "\n";
    settings(false);
    const Run start = RunBinary(common + "'" + (dir / "start.txt").string() + "'", {marker("start")});
    settings(false);
    const Run five = RunBinary(common + "'" + (dir / "five.txt").string() + "'", {marker("five")});
    settings(true);
    const Run party = RunBinary(common + "'" + (dir / "celebration.txt").string() + "' --celebration " + celebration,
                                {marker("won"), marker("finish")});
    const char* mode = windowed ? "windowed" : "headless";
    std::printf("| what (%s 1080x1920) | resident | peak |\n| --- | --- | --- |\n", mode);
    std::printf("| start: the dealt table | %.0f MB | %.0f MB |\n", start.at[0], start.peak);
    std::printf("| after five won games (%zu moves each, Replay between) | %.0f MB | %.0f MB |\n",
                result.solution.size(), five.at[0], five.peak);
    std::printf("| a won game with the %s celebration: at the last move / in the finish window after it | "
                "%.0f / %.0f MB | %.0f MB |\n",
                celebration.c_str(), party.at[0], party.at[1], party.peak);
    // The runs did what they are named for: five wins, and the celebration shown.
    const auto read = [&](const std::string& name) {
        const auto json = engine::Files::ReadAll(marker(name).string());
        return json ? nlohmann::json::parse(*json, nullptr, false) : nlohmann::json();
    };
    if (const auto j = read("five"); !j.is_object() || j["statistics"]["winsToday"] != 5) {
        std::fprintf(stderr, "the five games were not all won: %s\n",
                     j.is_object() ? j["statistics"].dump().c_str() : "no dump");
        return 1;
    }
    if (const auto j = read("won"); !j.is_object() || j["celebration"] != celebration) {
        std::fprintf(stderr, "no %s celebration after the won game\n", celebration.c_str());
        return 1;
    }
    if (!std::getenv("KLONDIKE_BENCH_KEEP")) fs::remove_all(dir);
    const bool ok = start.peak > 0 && five.peak > 0 && party.peak > 0 && start.at[0] > 0 && five.at[0] > 0 &&
                    party.at[0] > 0 && party.at[1] > 0;
    return ok ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr, "usage: bench_desktop cpu [--size WxH] | memory [--windowed] [--celebration NAME]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::ReturnLargeBlocksWhenFreed();  // as the game does, for the loop measured here
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    if (mode == "memory") {
        bool windowed = false;
        std::string celebration = "Salute";
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--windowed")
                windowed = true;
            else if (arg == "--celebration" && i + 1 < argc)
                celebration = argv[++i];
            else
                return Usage();
        }
        return Memory(windowed, celebration);
    }
    if (mode != "cpu") return Usage();
    engine::AppOptions options;
    options.dataDir = (fs::temp_directory_path() / ("klondike-bench-cpu-" + std::to_string(getpid()))).string();
    if (argc == 4 && std::string(argv[2]) == "--size" && std::sscanf(argv[3], "%dx%d", &options.width, &options.height) != 2)
        return Usage();
    const int code = Cpu(options);
    fs::remove_all(options.dataDir);
    return code;
}
