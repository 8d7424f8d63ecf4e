// Long play in one process: games played to their end on the headless scene. Each deal is solved
// and its winning line played through the controller, broken up by undos (the line then picks up
// again from the card taken back) and by taps anywhere on the screen (a move a tap makes is taken
// back at once, and a tap that deals again starts that deal's line); after every action the table is checked against the solver's own model of the
// game, and a table that no longer matches it is played on with the hint engine's moves. When the
// auto-play control shows, it is pressed now and then. Every tenth game the stock mode or the pass
// rule changes the way the settings screen changes them, the next deal is saved and the whole
// scene is built anew from what was saved, as a restart of the app would. Prints the resident
// memory and the heap in use every 500 games.
//
//   bench_soak [GAMES [SEED]]   10000 games from seed 1 by default
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TableAndModel.h"
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Log.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/input/TouchTracker.h"
#include "platform/input/Touches.h"
#include "platform/ui/RectTransform.h"
#include "play/HintEngine.h"
#include "play/KlondikeCardStack.h"
#include "play/KlondikeController.h"
#include "play/KlondikeDeck.h"
#include "play/KlondikeSlot.h"
#include "play/Move.h"
#include "settings/GameSettings.h"
#include "solver/GameModel.h"
#include "solver/Solver.h"
#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"
#include "ui/UILayout.h"

namespace {
using soak::DealOnTable;
using soak::Mismatch;
using soak::RulesNow;
using soak::SlotOf;
constexpr int Width = 360, Height = 640;
constexpr float Frame = 1.0f / 60.0f;

long ResidentKilobytes() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the program holds from the allocator: unlike the resident figure, free pages the
// allocator keeps for later do not count, so a leak shows as a rise here.
long HeapKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

struct Table {
    engine::DesktopApp desktop;  // not opened: only the scene's hooks go to it
    engine::Scene scene;
    explicit Table(const engine::AppOptions& options) : desktop(options) {
        engine::Screen::SetSize(Width, Height);
        app::GameOptions game;
        game.noAds = true;  // the house advert's card would wait for a close the player never makes
        app::BuildGameScene(scene, desktop, game);
        klondike::UILayout::Instance().tableCamera->aspect = static_cast<float>(Width) / Height;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(Frame);
    }
};

struct Tally {
    int won = 0, solved = 0, drifted = 0, autoPlayed = 0, redealt = 0, rulesChanged = 0;
    long cardsHome = 0, undos = 0, tapsTakenBack = 0;
};

class Player {
public:
    explicit Player(unsigned seed) : _rng(seed) {}

    // Plays the dealt game until it is won or nothing moves it on; false when the table never
    // became playable. A stray tap on a control that deals again (new game, replay, the debug
    // panel's deal) starts a new deal, which is solved and played in its turn.
    bool PlayOneGame(Table& t, Tally& tally) {
        auto& c = klondike::KlondikeController::Instance();
        const auto counting = c.OnNewGame.Subscribe([this] { ++_newGames; });
        Line line = Line::Redealt;
        for (int deal = 0; deal < 10 && line == Line::Redealt; ++deal) {
            // A new game started by a stray tap may clear the table only after its question or
            // its wait: the new deal is played once it lies on an empty history.
            const auto dealt = [&c, deal] {
                return !c.IsDealingInProgress && c.IsGamePlayable && (deal == 0 || c.History().empty());
            };
            for (int i = 0; i < 600 && !dealt(); ++i) t.Frames(1);
            if (!c.IsGamePlayable) {
                c.OnNewGame.Unsubscribe(counting);
                return false;
            }
            line = c.History().empty() ? PlayWinningLine(t, c, tally) : Line::Lost;
        }
        if (line != Line::Won && !c.IsWin()) PlayHints(t, c, tally);
        c.OnNewGame.Unsubscribe(counting);
        for (int i = 0; i < 600 && !c.IsWin() && c.IsGamePaused; ++i) t.Frames(1);  // auto-play running
        t.Frames(30);  // the end of the game and its window
        return true;
    }

private:
    int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(_rng); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(_rng); }

    enum class Line { Won, Redealt, Lost };

    // The solver's line for the deal, played with undos and stray taps in between: won when the
    // table kept matching the model to the end (or auto-play took it there), redealt when a stray
    // tap dealt again, lost when the deal was not solved or the table drifted from the model,
    // which is counted.
    Line PlayWinningLine(Table& t, klondike::KlondikeController& c, Tally& tally) {
        const solver::Deal deal = DealOnTable(c);
        const solver::GameRules rules = RulesNow(c);
        // A solver of its own for each deal: one kept between deals holds its tables at their
        // largest, which would blur the game's own memory in the figures.
        const solver::SolveResult result = solver::Solve(deal, rules, {.maxStates = 1'000'000});
        if (result.verdict != solver::Verdict::Winnable) return Line::Lost;
        ++tally.solved;
        bool rulesChanged = false;
        const int newGames = _newGames;
        std::vector<solver::GameModel> states{solver::GameModel(deal, rules)};  // after each move of the line
        if (const auto diff = Mismatch(c, states.back()); !diff.empty())
            return Drift(tally, "the dealt table is not the deal read from it: " + diff);
        for (int action = 0; action < 4000 && !c.IsWin(); ++action) {
            const std::size_t next = states.size() - 1;
            const int k = Int(0, 99);
            const std::size_t before = c.History().size();
            if (c.IsGamePaused) {
                // Auto-play (a stray tap may start it) or a window a stray tap opened: a player
                // waits for the one and taps at the other until it closes.
                if (k < 10) Tap(t, {Uniform(0, Width), Uniform(0, Height)});
                t.Frames(5);
            } else if (k < 6 && next > 0) {
                c.UndoLastMove();
                t.Frames(2);
                ++tally.undos;
                if (c.History().size() + 1 == before) states.pop_back();
            } else if (k < 12) {
                Tap(t, {Uniform(0, Width), Uniform(0, Height)});
                t.Frames(2);
                if (c.History().size() > before) {
                    c.UndoLastMove();
                    t.Frames(2);
                    ++tally.tapsTakenBack;
                } else if (c.History().size() + 1 == before) {
                    states.pop_back();  // the tap was on the undo control
                }
            } else if (k < 15 && PressAutoPlay(t)) {
                ++tally.autoPlayed;
                return Line::Won;
            } else if (next < result.solution.size()) {
                const solver::SolutionMove& move = result.solution[next];
                PlayMove(c, move);
                t.Frames(2);
                solver::GameModel model = states.back();
                if (model.Apply(move)) {
                    // A line solved without the pass limit may need a pass the limit now refuses.
                    if (rulesChanged) return Line::Lost;
                    return Drift(tally, "the line has a move its own model refuses");
                }
                states.push_back(model);
            }
            // A stray tap that opened the settings screen under the timed score rule turned the
            // pass limit on: the stock follows it at once, and so does every model of the line
            // (an undo goes back to a position, not to the old rule).
            if (const solver::GameRules now = RulesNow(c); now.threePasses != states.back().Rules().threePasses) {
                for (solver::GameModel& state : states) state.SetRules(now);
                if (!rulesChanged) ++tally.rulesChanged;
                rulesChanged = true;
            }
            // A new game, a replay, or a deal of the debug panel (stray taps find its hidden
            // gesture now and then), which deals without starting a new game.
            const bool dealtAgain = c.IsDealingInProgress || (c.History().empty() && states.size() > 1);
            if (_newGames != newGames || dealtAgain) {
                ++tally.redealt;
                return Line::Redealt;
            }
            // Auto-play moves cards home unrecorded: the table is compared once it is over.
            if (c.IsGamePaused || c.IsWin()) continue;
            if (const auto diff = Mismatch(c, states.back()); !diff.empty())
                return Drift(tally, "after " + std::to_string(states.size() - 1) + " moves of the line (last action " +
                                        std::to_string(k) + "): " + diff);
        }
        return c.IsWin() ? Line::Won : Line::Lost;
    }

    static Line Drift(Tally& tally, const std::string& why) {
        ++tally.drifted;
        std::fprintf(stderr, "drifted from the winning line: %s\n", why.c_str());
        return Line::Lost;
    }

    static void PlayMove(klondike::KlondikeController& c, const solver::SolutionMove& move) {
        if (move.kind == solver::MoveKind::StockTap) {
            c.ProcessDeckClick();
            return;
        }
        klondike::Slot* from = c.Slots().at(move.from);
        klondike::Slot* to = c.Slots().at(move.to);
        const klondike::CardGroup group = from->GetGroup(c.shuffleManager->CardIndexToRef(move.card));
        c.MoveCardsBetweenSlots(from, group, to);
        c.CheckGame();
    }

    // Taps the auto-play control when it shows, and waits for the cards to go home.
    bool PressAutoPlay(Table& t) {
        auto* button = klondike::UILayout::Instance().btnAutoPlay;
        if (!button || !button->ActiveInHierarchy()) return false;
        Tap(t, button->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        auto& c = klondike::KlondikeController::Instance();
        for (int i = 0; i < 1200 && !c.IsWin(); ++i) t.Frames(1);
        return c.IsWin();
    }

    // The hint engine's moves with undos and stray taps, until the game is won or stops going
    // forward (no new card home or turned up for a while): the hints may still shuffle cards
    // between columns or round the stock for ever.
    void PlayHints(Table& t, klondike::KlondikeController& c, Tally& tally) {
        int idle = 0, best = Progress(c);
        for (int action = 0; action < 1500 && c.IsGamePlayable && !c.IsWin() && idle < 150; ++action) {
            const int k = Int(0, 99);
            if (k < 6) {
                c.UndoLastMove();
                ++tally.undos;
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
    }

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

    int _newGames = 0;  // started by the controller, counted to see a stray tap's new deal
    std::mt19937 _rng;
    engine::TouchTracker _touch;
};

// The next rules, chosen as the settings screen's yes does: stock mode and pass rule (the three
// modes, each with and without the pass limit, in turn), then the new deal under them.
void ChangeRules(int change) {
    auto& settings = klondike::GameSettings::Instance();
    settings.Data.DeckType = static_cast<klondike::GameType>(change % 3);
    settings.Data.ThreeFlips = (change / 3) % 2 == 1;
    settings.Modified = true;
    settings.Save();
    settings.DeckTypeChanged.Raise();
}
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
    std::ofstream(std::filesystem::path(options.dataDir) / "settings.json")
        << R"({"BgAnimEnabled":false,"FinalAnimEnabled":false})";

    Player player(seed);
    Tally tally;
    auto table = std::make_unique<Table>(options);
    int played = 0, rebuilds = 0;
    std::printf("games,resident_kB,heap_kB\n0,%ld,%ld\n", ResidentKilobytes(), HeapKilobytes());
    while (played < games) {
        if (!player.PlayOneGame(*table, tally)) {
            std::fprintf(stderr, "game %d: the table never became playable\n", played);
            return 1;
        }
        auto& c = klondike::KlondikeController::Instance();
        tally.won += c.IsWin() ? 1 : 0;
        for (auto* f : c.Foundation()) tally.cardsHome += static_cast<long>(f->Cards().size());
        ++played;
        if (played % 10 == 0) {
            // New rules and their deal, saved, then read back by a new scene.
            ChangeRules(played / 10);
            table->Frames(40);
            c.SaveGameState();
            table.reset();
            table = std::make_unique<Table>(options);
            ++rebuilds;
        } else {
            c.NewGame(true, klondike::AdsCase::None);
        }
        if (played % 500 == 0) std::printf("%d,%ld,%ld\n", played, ResidentKilobytes(), HeapKilobytes());
        std::fflush(stdout);
    }
    std::fprintf(stderr,
                 "%d games, %d won (%d deals solved, %d drifted from the line, %d finished by auto-play, %d dealt "
                 "again by a stray tap, %d lines whose pass limit the settings screen turned on), %.1f cards home a "
                 "game, %ld undos, %ld tapped moves taken back, %d rebuilds from the saved game\n",
                 played, tally.won, tally.solved, tally.drifted, tally.autoPlayed, tally.redealt, tally.rulesChanged,
                 static_cast<double>(tally.cardsHome) / played, tally.undos, tally.tapsTakenBack, rebuilds);
    std::filesystem::remove_all(options.dataDir);
    return 0;
}
