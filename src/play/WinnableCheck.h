#pragma once
// "Still winnable?": asks the solver about the table as it lies (face-down cards included, the
// stock's cursor and the passes used) on a worker thread, so that the table stays playable
// while it thinks. A lost table is answered with how many undos lead back to one that can be
// won, found by asking about the earlier tables of the undo history, newest first. The whole
// answer has a time limit; a newer question, a move or a new deal cancels the one running.
// With the indicator on (a setting), the table is asked about again after every change.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "solver/GameModel.h"
#include "solver/Solver.h"

namespace klondike {

class KlondikeController;

struct WinnableAnswer {
    enum class Kind { None, Thinking, Winnable, Lost, Undecided };
    Kind kind = Kind::None;
    // Lost: undos back to a table that can be won; 0 when no earlier table of the history can.
    int undoMoves = 0;
    // Winnable: the first step of the solver's winning line.
    std::optional<solver::SolutionMove> nextMove;
};
const char* WinnableKindName(WinnableAnswer::Kind kind);

class WinnableCheck : public engine::Component {
public:
    using SolveFunction = std::function<solver::SolveResult(const solver::GameModel&, const solver::SolveLimits&)>;
    static constexpr double TimeLimitSeconds = 2.0;

    explicit WinnableCheck(KlondikeController& controller) : _controller(controller) {}
    ~WinnableCheck() override;
    static WinnableCheck* Instance() { return _instance; }

    // Starts a question about the table now; `quiet` for the indicator's refresh, which opens
    // no window. Does nothing while a deal is dealt or on a won table.
    void Ask(bool quiet);
    void Cancel();
    const WinnableAnswer& Answer() const { return _answer; }
    bool Thinking() const { return _worker.joinable(); }

    // Raised on the frame the answer arrives, with whether it was a quiet question.
    engine::Event<const WinnableAnswer&, bool> OnAnswer;
    // Replaces the solver (tests: a solver that waits for them).
    SolveFunction solve;

    // The tables of the undo history, newest first: the one on the table, then the one before
    // the last move, and so on. Empty when the history does not lead from the deal to the table.
    std::vector<solver::GameModel> HistoryTables() const;

    void Awake() override { _instance = this; }
    void Update() override;
    double NextStepIn() const override;
    void OnDestroy() override;

private:
    // A fingerprint of the table asked about, its history's length and the rules: a move, an
    // undo, a new deal or a change of rules changes it.
    using TableKey = std::size_t;
    TableKey KeyNow() const;
    void Stop();
    static WinnableAnswer Work(const std::vector<solver::GameModel>& tables, const SolveFunction& solve,
                               const std::atomic<bool>& stop);

    KlondikeController& _controller;
    WinnableAnswer _answer;
    std::thread _worker;
    std::atomic<bool> _stop = false;
    std::atomic<bool> _done = false;
    WinnableAnswer _result;  // written by the worker before it sets _done
    bool _quiet = false;
    std::optional<TableKey> _askedAbout;
    std::optional<TableKey> _answered;
    static inline WinnableCheck* _instance = nullptr;
};

}  // namespace klondike
