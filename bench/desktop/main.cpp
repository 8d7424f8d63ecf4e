// The desktop game's cost to the machine it runs on.
//
//   bench_desktop cpu [--size WxH]   the windowed loop: CPU time per second while nobody touches
//                                    it, then while a card is dragged round (needs a display;
//                                    run it under xvfb-run)
//   bench_desktop memory [--windowed] peak resident memory of the real binary at start-up and
//                                    over a whole won game, 1080 x 1920
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/WonGame.h"
#include "platform/system/Application.h"
#include "platform/scene/Component.h"
#include "platform/files/Files.h"
#include "platform/system/Log.h"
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
    static constexpr double Settle = 3, Idle = 10, Drag = 5;

    void Update() override {
        const double now = WallSeconds();
        if (_start == 0) _start = now;
        const double t = now - _start;
        if (_phase == 0 && t >= Settle) Next(now);
        if (_phase == 1 && t >= Settle + Idle) {
            Next(now);
            _grip = Grip();
            Press(SDL_MOUSEBUTTONDOWN, _grip);
            return;  // a move in the same frame would land the press beside the card
        }
        if (_phase == 2) {
            // Round and round from the card's place, half a turn a second.
            const double a = (t - Settle - Idle) * M_PI;
            const engine::Vec2 p =
                _grip + engine::Vec2{static_cast<float>((std::cos(a) - 1) * 200), static_cast<float>(std::sin(a) * 300)};
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
            SDL_PushEvent(&e);
            if (t >= Settle + Idle + Drag) {
                Press(SDL_MOUSEBUTTONUP, p);
                Next(now);
                engine::Application::Quit();
            }
        }
    }
    engine::DesktopApp* desktop = nullptr;
    double idleShare = 0, dragShare = 0;
    long idleFrames = 0, dragFrames = 0;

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
        if (_phase == 1) {
            idleShare = (cpu - _cpu) / (now - _wall);
            idleFrames = frames - _frames;
        }
        if (_phase == 2) {
            dragShare = (cpu - _cpu) / (now - _wall);
            dragFrames = frames - _frames;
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
    std::printf("| windowed %dx%d, nobody touches it | %.1f %% of one core | %.1f frames/s drawn |\n",
                options.width ? options.width : 720, options.height ? options.height : 1280, driver.idleShare * 100,
                driver.idleFrames / Driver::Idle);
    std::printf("| windowed, a card dragged round | %.1f %% of one core | %.1f frames/s drawn |\n",
                driver.dragShare * 100, driver.dragFrames / Driver::Drag);
    return code;
}

// Runs the binary and returns its peak resident memory in MB, or a negative number on failure.
double PeakMegabytes(const std::string& arguments) {
    const pid_t child = fork();
    if (child == 0) {
        const std::string command = std::string("exec '") + KLONDIKE_BINARY + "' " + arguments + " >/dev/null 2>&1";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss / 1024.0;
}

int Memory(bool windowed) {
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
    for (const char* folder : {"twin", "data"}) std::ofstream(dir / folder / "settings.json") << R"({"BgAnimEnabled":false})";

    engine::AppOptions options;
    options.headless = true;
    options.width = e2e::TwinWidth;
    options.height = e2e::TwinHeight;
    options.dataDir = (dir / "twin").string();
    options.script = "twin";
    app::GameOptions firstDeal;
    firstDeal.dealCards.assign(deal.cards.begin(), deal.cards.end());
    std::string game = "wait 2\n";
    {
        e2e::Twin twin(options, firstDeal);
        for (const auto& move : result.solution) game += twin.Play(move);
    }
    game += "wait 4\nquit\n";
    std::ofstream(dir / "game.txt") << game;
    std::ofstream(dir / "start.txt") << "wait 2\nquit\n";

    const std::string common = std::string(windowed ? "" : "--headless ") + "--size 1080x1920 --seed 3 --deal " +
                               dealList + " --data-dir '" + (dir / "data").string() + "' --script ";
    const double start = PeakMegabytes(common + "'" + (dir / "start.txt").string() + "'");
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << R"({"BgAnimEnabled":false})";
    const double whole = PeakMegabytes(common + "'" + (dir / "game.txt").string() + "'");
    fs::remove_all(dir);
    const char* mode = windowed ? "windowed" : "headless";
    std::printf("| %s 1080x1920, start-up to the dealt table | %.0f MB |\n", mode, start);
    std::printf("| %s 1080x1920, a whole won game (%zu moves) | %.0f MB |\n", mode, result.solution.size(), whole);
    return start > 0 && whole > 0 ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr, "usage: bench_desktop cpu [--size WxH] | memory [--windowed]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    if (mode == "memory") return Memory(argc > 2 && std::string(argv[2]) == "--windowed");
    if (mode != "cpu") return Usage();
    engine::AppOptions options;
    options.dataDir = (fs::temp_directory_path() / ("klondike-bench-cpu-" + std::to_string(getpid()))).string();
    if (argc == 4 && std::string(argv[2]) == "--size" && std::sscanf(argv[3], "%dx%d", &options.width, &options.height) != 2)
        return Usage();
    const int code = Cpu(options);
    fs::remove_all(options.dataDir);
    return code;
}
