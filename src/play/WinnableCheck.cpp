/*
 * Works out whether the current table can still be won, and if not, how far back a winnable one
 * lies. Ask replays the undo history on the rules model from the deal onward, then hands the
 * resulting tables to a worker that runs Work on its own copies. The worker reports through
 * _result and _done, and Update collects the answer on a later frame. KeyNow ties a question and
 * its answer to one state of the table, so that either is dropped once the table changes. Every
 * started worker must be joined and its real-time work ended once, by Stop or by Update.
 */
#include "play/WinnableCheck.h"

#include <algorithm>
#include <chrono>

#include "platform/system/Application.h"
#include "play/DeckMove.h"
#include "play/KlondikeController.h"
#include "play/Move.h"
#include "settings/GameSettings.h"
#include "table/Card.h"
#include "table/CardManager.h"

namespace klondike {
namespace {

// The game's table as the rules model sees it, to check the replayed history against.
bool SameTable(const solver::GameModel& model, KlondikeController& controller) {
    for (int c = 0; c < solver::ColumnCount; ++c) {
        const auto& cards = controller.Stacks()[static_cast<std::size_t>(c)]->Cards();
        if (static_cast<int>(cards.size()) != model.ColumnSize(c)) return false;
        // The face-up cards must be exactly those from FaceDownCount on: with 6 of 7 face down,
        // only j = 6 may be up.
        for (int j = 0; j < model.ColumnSize(c); ++j) {
            const Card* card = cards[static_cast<std::size_t>(j)];
            if (card->Index != model.ColumnCard(c, j) || card->IsUp != (j >= model.FaceDownCount(c))) return false;
        }
    }
    // Comparing the top card is enough, as a foundation builds one suit in order; -1 stands for an
    // empty one on both sides.
    for (int f = 0; f < solver::FoundationCount; ++f) {
        const Card* head = controller.Foundation()[static_cast<std::size_t>(f)]->Head();
        if ((head ? head->Index : -1) != model.FoundationHead(f)) return false;
    }
    const KlondikeDeck& deck = *controller.Deck();
    const auto& stock = deck.Cards();
    if (static_cast<int>(stock.size()) != model.StockListSize() || deck.Cursor() != model.Cursor() ||
        deck.Flips() != model.Flips())
        return false;
    for (int i = 0; i < model.StockListSize(); ++i)
        if (stock[static_cast<std::size_t>(i)]->Index != model.StockCard(i)) return false;
    return true;
}

// Replays one recorded move on the model; false when the model refuses it.
bool Replay(solver::GameModel& model, IUndoableUserMove& entry) {
    if (dynamic_cast<DeckMove*>(&entry)) return model.Tap() >= 0;
    auto* move = dynamic_cast<Move*>(&entry);
    if (!move) return false;
    // A move from a saved game may still hold only names and indexes, so it is formed before its
    // slots are read.
    move->FormFromData();
    if (!move->From() || !move->To() || !move->Cards()) return false;
    const auto from = solver::ParseSlotName(move->From()->Name());
    const auto to = solver::ParseSlotName(move->To()->Name());
    return from && to && model.MoveCards(*from, move->Cards()->Size(), *to);
}

}  // namespace

const char* WinnableKindName(WinnableAnswer::Kind kind) {
    switch (kind) {
        case WinnableAnswer::Kind::None: return "none";
        case WinnableAnswer::Kind::Thinking: return "thinking";
        case WinnableAnswer::Kind::Winnable: return "winnable";
        case WinnableAnswer::Kind::Lost: return "lost";
        case WinnableAnswer::Kind::Undecided: return "undecided";
    }
    return "none";
}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined first.
WinnableCheck::~WinnableCheck() { Stop(); }

void WinnableCheck::OnDestroy() {
    Stop();
    // Another instance that has since taken the place is left registered.
    if (_instance == this) _instance = nullptr;
}

// Blocks until the worker returns, which depends on the solver heeding the stop flag. Without a
// worker it does nothing, so repeated calls do not end the real-time work twice. A result already
// posted is dropped.
void WinnableCheck::Stop() {
    if (!_worker.joinable()) return;
    _stop = true;
    _worker.join();
    engine::Application::EndRealTimeWork();
}

void WinnableCheck::Cancel() {
    Stop();
    // Only a pending answer is cleared; a finished one stays until Update finds the table changed.
    if (_answer.kind == WinnableAnswer::Kind::Thinking) _answer = {};
    _askedAbout.reset();
}

WinnableCheck::TableKey WinnableCheck::KeyNow() const {
    std::size_t key = _controller.History().size();
    auto mix = [&key](std::size_t value) { key = (key ^ value) * 0x100000001B3ULL; };
    for (const auto& [name, slot] : _controller.Slots()) {
        mix(slot->Cards().size());
        // The card's side is part of its number: card 12 gives 25 face up and 24 face down, so
        // merely turning a card alters the key.
        for (const Card* card : slot->Cards()) mix(static_cast<std::size_t>(card->Index) * 2 + (card->IsUp ? 1 : 0));
    }
    if (const KlondikeDeck* deck = _controller.Deck()) {
        // An exhausted stock has cursor -1; adding one makes it 0 before the unsigned cast.
        mix(static_cast<std::size_t>(deck->Cursor() + 1));
        mix(static_cast<std::size_t>(deck->Flips()));
        mix(static_cast<std::size_t>(deck->DeckType()));
    }
    mix(GameSettings::Instance().Data.ThreeFlips ? 1 : 0);
    return key;
}

std::vector<solver::GameModel> WinnableCheck::HistoryTables() const {
    const auto& dealt = _controller.shuffleManager->ShuffledCards;
    if (dealt.size() != static_cast<std::size_t>(solver::CardCount) || !_controller.Deck()) return {};
    solver::Deal deal{};
    for (int i = 0; i < solver::CardCount; ++i) deal[static_cast<std::size_t>(i)] = static_cast<uint8_t>(dealt[static_cast<std::size_t>(i)]->Index);
    // The stock and the model share the numbering of the game types.
    const solver::GameRules rules{static_cast<solver::GameType>(_controller.Deck()->DeckType()),
                                  GameSettings::Instance().Data.ThreeFlips};
    std::vector<solver::GameModel> tables{solver::GameModel(deal, rules)};
    for (const auto& entry : _controller.History()) {
        // A copy, since the earlier table must stay as it was in the list.
        solver::GameModel next = tables.back();
        if (!Replay(next, *entry)) return {};
        tables.push_back(next);
    }
    if (!SameTable(tables.back(), _controller)) return {};
    // Now the index equals the number of undos: three moves give four tables, the current one at 0
    // and the deal at 3. Work relies on this.
    std::reverse(tables.begin(), tables.end());
    return tables;
}

WinnableAnswer WinnableCheck::Work(const std::vector<solver::GameModel>& tables, const SolveFunction& solve,
                                   const std::atomic<bool>& stop) {
    WinnableAnswer answer{WinnableAnswer::Kind::Undecided, 0, std::nullopt};
    if (tables.empty()) return answer;
    // One solver serves all the tables, and it is built only when no replacement was given.
    std::optional<solver::Solver> own;
    if (!solve) own.emplace(tables.front().Rules());
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t back = 0; back < tables.size(); ++back) {
        const double used = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        solver::SolveLimits limits;
        // The tables share one limit: after 0.5 of the 2 seconds, the next solve may take 1.5. The
        // floor keeps the limit above zero when almost nothing is left.
        limits.maxSeconds = std::max(1e-3, TimeLimitSeconds - used);
        limits.stop = &stop;
        // Running out of time on the current table leaves it undecided. Further back, the current
        // table is already known to be lost, so the answer is Lost, with 0 undos because no
        // winnable table was found in time.
        if (used >= TimeLimitSeconds || stop) return back == 0 ? answer : WinnableAnswer{WinnableAnswer::Kind::Lost, 0, {}};
        const solver::SolveResult r = solve ? solve(tables[back], limits) : own->Solve(tables[back], limits);
        if (r.verdict == solver::Verdict::Undecided)
            return back == 0 ? answer : WinnableAnswer{WinnableAnswer::Kind::Lost, 0, {}};
        if (r.verdict == solver::Verdict::NotWinnable) continue;
        // If tables 0 and 1 cannot be won but table 2 can, the answer is Lost with 2 undos.
        if (back > 0) return {WinnableAnswer::Kind::Lost, static_cast<int>(back), std::nullopt};
        answer.kind = WinnableAnswer::Kind::Winnable;
        if (!r.solution.empty()) answer.nextMove = r.solution.front();
        return answer;
    }
    return {WinnableAnswer::Kind::Lost, 0, std::nullopt};
}

void WinnableCheck::Ask(bool quiet) {
    // The old worker must be gone before the flags it shares are reset and _worker is assigned;
    // assigning over a joinable thread would end the program.
    Stop();
    // Not while a deal is being dealt or the table rebuilt, nor on a won table. A table with no
    // move the hint search finds is still asked about: it is where the question matters most.
    if (!_controller.Deck() || _controller.IsDealingInProgress || _controller.IsInitInProgress() || _controller.IsWin()) return;
    _stop = false;
    _done = false;
    _quiet = quiet;
    _askedAbout = KeyNow();
    _answer = {WinnableAnswer::Kind::Thinking, 0, std::nullopt};
    // The captures are evaluated here, on the asking thread, so the history is replayed before the
    // worker starts and the worker never reads the live table. _done is set after _result and
    // before the wake, so the woken loop finds a complete answer.
    _worker = std::thread([this, tables = HistoryTables(), solver = solve] {
        _result = Work(tables, solver, _stop);
        _done = true;
        engine::Application::WakeLoop();
    });
    engine::Application::BeginRealTimeWork();
}

double WinnableCheck::NextStepIn() const {
    // The worker wakes the loop when it posts its answer; a changed table is a step's business.
    return _worker.joinable() && _done ? engine::StepNow : engine::NothingDue;
}

void WinnableCheck::Update() {
    // Taken once a frame: nothing below moves a card or changes the rules.
    const TableKey now = KeyNow();
    // A move, an undo or a new deal makes the question running moot: it stops at once.
    if (_worker.joinable() && _askedAbout != now) Cancel();
    // A finished answer still belongs to this table here, as a changed one was cancelled just
    // above. The event comes last, so that handlers see the new Answer() and Thinking() already
    // false.
    if (_worker.joinable() && _done) {
        _worker.join();
        engine::Application::EndRealTimeWork();
        _answer = _result;
        _answered = _askedAbout;
        _askedAbout.reset();
        OnAnswer.Raise(_answer, _quiet);
    }
    if (!_worker.joinable() && _answer.kind != WinnableAnswer::Kind::None && _answered != now) _answer = {};
    // An answered table, even an undecided one, is not asked about again until its key changes.
    // While Ask refuses, as during a deal, this tries again on the next update.
    if (GameSettings::Instance().Data.WinnableIndicator && !_worker.joinable() && _answered != now) Ask(true);
}

}  // namespace klondike
