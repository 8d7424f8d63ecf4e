// Long play in one process: games played to their end on the headless scene with the hint
// engine's moves, random taps anywhere, undos and restarts; every tenth game the table is saved
// and the whole scene built anew from what was saved, as a restart of the app would. Prints the
// resident memory every 500 games.
//
//   bench_soak [GAMES [SEED]]   10000 games from seed 1 by default
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/GameScene.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/input/TouchTracker.h"
#include "platform/input/Touches.h"
#include "play/HintEngine.h"
#include "play/KlondikeController.h"
#include "play/KlondikeDeck.h"
#include "play/KlondikeCardStack.h"
#include "play/KlondikeSlot.h"
#include "table/Card.h"
#include "play/Move.h"
#include "table/CardGroup.h"
#include "ui/UILayout.h"

namespace {
constexpr int Width = 360, Height = 640;
constexpr float Frame = 1.0f / 60.0f;

long ResidentKilobytes() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Table {
    engine::DesktopApp desktop;  // not opened: only the scene's hooks go to it
    engine::Scene scene;
    explicit Table(const engine::AppOptions& options) : desktop(options) {
        engine::Screen::SetSize(Width, Height);
        app::BuildGameScene(scene, desktop, desktop.Options());
        klondike::UILayout::Instance().tableCamera->aspect = static_cast<float>(Width) / Height;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(Frame);
    }
};

class Player {
public:
    explicit Player(unsigned seed) : _rng(seed) {}

    // Plays the dealt game until it is won or nothing moves it on; false when the table never
    // became playable.
    bool PlayOneGame(Table& t) {
        auto& c = klondike::KlondikeController::Instance();
        for (int i = 0; i < 600 && (c.IsDealingInProgress || !c.IsGamePlayable); ++i) t.Frames(1);
        if (!c.IsGamePlayable) return false;
        // A game no longer going forward (no new card home or turned up for a while) is over:
        // the hints may still shuffle cards between columns or round the stock for ever.
        int idle = 0, best = Progress(c);
        for (int action = 0; action < 1500 && c.IsGamePlayable && idle < 150; ++action) {
            const int k = Int(0, 99);
            if (k < 6) {
                c.UndoLastMove();
            } else if (k < 12) {
                Tap(t, {Uniform(0, Width), Uniform(0, Height)});
            } else {
                HintMove(c);
            }
            t.Frames(2);
            const int now = Progress(c);
            idle = now > best ? 0 : idle + 1;
            best = std::max(best, now);
        }
        t.Frames(30);  // the end of the game and its window
        return true;
    }

private:
    int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(_rng); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(_rng); }

    void Tap(Table& t, engine::Vec2 at) {
        _touch.PointerDown(at);
        _touch.BuildFrame(engine::Input::Mutable());
        t.Frames(1);
        _touch.PointerUp(at);
        _touch.BuildFrame(engine::Input::Mutable());
        t.Frames(1);
        _touch.BuildFrame(engine::Input::Mutable());
    }

    // Cards home and cards turned up in the columns.
    static int Progress(klondike::KlondikeController& c) {
        int n = 0;
        for (const auto* f : c.Foundation()) n += static_cast<int>(f->Cards().size());
        for (const auto* s : c.Stacks())
            for (const auto* card : s->Cards()) n += card->IsUp ? 1 : 0;
        return n;
    }

    // The hint's move when there is one (a card still in the stock is turned towards), else a
    // tap of the stock.
    static void HintMove(klondike::KlondikeController& c) {
        auto& hints = c.HintManager();
        hints.SearchPossibleMove();
        const klondike::Move* hint = hints.CurrentHint();
        if (!hint || !hint->Cards() || !hint->From() || !hint->To()) {
            c.ProcessDeckClick();
            return;
        }
        const auto available = c.Deck()->AvailableCards();
        const bool inStock = hint->From() == c.Deck() &&
                             (available.empty() || available.back() != hint->Cards()->Root);
        if (inStock) {
            c.ProcessDeckClick();
            return;
        }
        klondike::CardGroup group = *hint->Cards();
        c.MoveCardsBetweenSlots(hint->From(), group, hint->To());
    }

    std::mt19937 _rng;
    engine::TouchTracker _touch;
};
}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::AppOptions options;
    options.headless = true;
    options.width = Width;
    options.height = Height;
    options.seed = static_cast<int>(seed);
    options.dataDir = (std::filesystem::temp_directory_path() / ("klondike-soak-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(options.dataDir);
    // Moves land at once and a win ends without its celebration: the games, not the pictures.
    std::ofstream(std::filesystem::path(options.dataDir) / "settings.json") << R"({"BgAnimEnabled":false,"FinalAnimEnabled":false})";

    Player player(seed);
    auto table = std::make_unique<Table>(options);
    int played = 0, wins = 0, rebuilds = 0;
    long cardsHome = 0;
    std::printf("games,resident_kB\n0,%ld\n", ResidentKilobytes());
    while (played < games) {
        if (!player.PlayOneGame(*table)) {
            std::fprintf(stderr, "game %d: the table never became playable\n", played);
            return 1;
        }
        auto& c = klondike::KlondikeController::Instance();
        wins += c.IsWin() ? 1 : 0;
        int home = 0;
        for (auto* f : c.Foundation()) home += static_cast<int>(f->Cards().size());
        cardsHome += home;
        ++played;
        if (played % 10 == 0) {
            // Saved mid-game on the next deal, then read back by a new scene.
            c.NewGame(true, klondike::AdsCase::None);
            table->Frames(40);
            c.SaveGameState();
            table.reset();
            table = std::make_unique<Table>(options);
            ++rebuilds;
        } else {
            c.NewGame(true, klondike::AdsCase::None);
        }
        if (played % 500 == 0) std::printf("%d,%ld\n", played, ResidentKilobytes());
        std::fflush(stdout);
    }
    std::fprintf(stderr, "%d games, %d won, %.1f cards home a game, %d rebuilds from the saved game\n", played, wins,
                 static_cast<double>(cardsHome) / played, rebuilds);
    std::filesystem::remove_all(options.dataDir);
    return 0;
}
