/*
 * Runs frame tasks as coroutines. Start resumes a task at once up to its first wait; each
 * awaitable then notes in the shared TaskState what the task waits for and when it suspended. The
 * Run calls go through the tasks in RunPhase and resume those whose wait is over, and Finish
 * resumes whoever waited for a task that ended. The coroutine frame is destroyed when a task ends
 * or is stopped, while the state lives on for its handles. _phaseDepth holds back Prune while a
 * task runs or the list is being walked.
 */
#include "platform/scene/Task.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>

#include "platform/scene/StepDue.h"
#include "platform/system/Log.h"

namespace engine {

// ---- Task ----------------------------------------------------------------------------------

void Task::promise_type::unhandled_exception() {
    // A failing task must not take the game down: it ends, and the log says why.
    try {
        // Rethrowing is the way to reach the exception's type and its text. Nothing leaves this
        // function, so the coroutine goes on to its final suspend and Resume finishes it like any
        // other, waking its waiters.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("frame task failed: ") + e.what());
    } catch (...) {
        Log::Error("frame task failed");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        // Emptying the other side leaves one owner for the frame, so it is not destroyed twice.
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Task::~Task() {
    if (_handle) _handle.destroy();
}

// ---- TaskHandle ----------------------------------------------------------------------------

bool TaskHandle::IsRunning() const { return _state && !_state->finished && !_state->stopped; }

void TaskHandle::Stop() {
    if (!IsRunning()) return;
    TaskState& s = *_state;
    // Set before the frame is destroyed: destructors of the task's locals run inside destroy(),
    // and a Stop from one of them must find the task no longer running.
    s.stopped = true;
    // A task that stops itself is still on the stack: its frame goes when it next suspends.
    if (!s.running && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    // Tasks waiting for a stopped one stay where they are: the stop usually means its owner is
    // going away, and resuming them would run code against a table that is being torn down.
    s.waiters.clear();
}

// ---- Awaitables ----------------------------------------------------------------------------

namespace {
TaskState& Begin(TaskCoroutine h, WaitKind kind) {
    auto& state = h.promise().state;
    assert(state && "a frame task must be started with StartTask before it can wait");
    state->wait = kind;
    // The stamps let the ready checks tell a wait begun in this frame or fixed step from an older
    // one.
    state->suspendedFrame = state->scheduler->Clock().frame;
    state->suspendedFixedStep = state->scheduler->Clock().fixedStep;
    return *state;
}
}  // namespace

void NextFrame::await_suspend(TaskCoroutine h) const { Begin(h, WaitKind::NextFrame); }

void WaitSeconds::await_suspend(TaskCoroutine h) const {
    auto& s = Begin(h, WaitKind::GameSeconds);
    // The deadline is absolute game time: a wait of 2 begun at time 5 ends at 7.
    s.until = s.scheduler->Clock().time + seconds;
}

void WaitRealSeconds::await_suspend(TaskCoroutine h) const {
    auto& s = Begin(h, WaitKind::RealSeconds);
    s.until = s.scheduler->Clock().realTime + seconds;
}

void WaitUntil::await_suspend(TaskCoroutine h) {
    auto& s = Begin(h, WaitKind::Condition);
    // The condition is not tried here; its first test comes in a later frame.
    s.condition = std::move(condition);
}

void NextFixedUpdate::await_suspend(TaskCoroutine h) const { Begin(h, WaitKind::FixedUpdate); }

void EndOfFrame::await_suspend(TaskCoroutine h) const { Begin(h, WaitKind::EndOfFrame); }

void TaskAwaiter::await_suspend(TaskCoroutine h) {
    Begin(h, WaitKind::OtherTask);
    other.State()->waiters.push_back(h.promise().state);
}

// ---- Scheduler -----------------------------------------------------------------------------

namespace {
// Times are compared with a little slack so that 0.15 s of 1/60 s steps ends on the ninth step.
constexpr double TimeSlack = 1e-6;

bool ReadyInFrame(const TaskState& s, const TaskClock& c) {
    // Even a wait of zero seconds lasts until the next frame, so a task looping on short waits
    // cannot spin within one.
    if (c.frame <= s.suspendedFrame) return false;
    switch (s.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return c.time + TimeSlack >= s.until;
        case WaitKind::RealSeconds:
            return c.realTime + TimeSlack >= s.until;
        case WaitKind::Condition:
            return !s.condition || s.condition();
        default:
            return false;
    }
}
bool ReadyAfterFixedUpdate(const TaskState& s, const TaskClock& c) {
    return s.wait == WaitKind::FixedUpdate && c.fixedStep > s.suspendedFixedStep;
}
// With no stamp to compare, a wait begun earlier in a frame ends at the close of that same frame.
bool ReadyAtEndOfFrame(const TaskState& s, const TaskClock&) { return s.wait == WaitKind::EndOfFrame; }
}  // namespace

TaskScheduler::~TaskScheduler() { StopAll(); }

TaskHandle TaskScheduler::Start(Task task, const Component* owner) {
    auto state = std::make_shared<TaskState>();
    state->handle = task.Release();
    if (!state->handle) {
        state->finished = true;
        return TaskHandle(state);
    }
    // Must be set before Resume, since the first wait reads it in Begin. State and promise now
    // hold each other, and destroying the frame breaks that cycle.
    state->handle.promise().state = state;
    state->scheduler = this;
    state->owner = owner;
    // Listed before it first runs, so that StopAllOf and StopAll also reach a task still on its
    // way to its first wait.
    _tasks.push_back(state);
    Resume(state);
    return TaskHandle(state);
}

void TaskScheduler::Resume(const std::shared_ptr<TaskState>& state) {
    if (state->finished || state->stopped || state->running || !state->handle) return;
    state->wait = WaitKind::None;
    state->condition = nullptr;
    state->running = true;
    ++_phaseDepth;
    state->handle.resume();
    --_phaseDepth;
    state->running = false;
    // Looked at before done(): a task that stopped itself and then ran to its end is only
    // destroyed, not passed to Finish.
    if (state->stopped) {
        if (state->handle) state->handle.destroy();
        state->handle = {};
    } else if (state->handle.done()) {
        Finish(state);
    }
    Prune();
}

void TaskScheduler::Finish(const std::shared_ptr<TaskState>& state) {
    state->finished = true;
    state->handle.destroy();
    state->handle = {};
    // Moved out first, because the resumed tasks run arbitrary code that may touch this state.
    // They continue at once, in the order they began waiting, whatever phase is running.
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters) Resume(w);
}

void TaskScheduler::RunPhase(bool (*ready)(const TaskState&, const TaskClock&)) {
    ++_phaseDepth;
    // By index: tasks started during the phase are appended and must not be skipped over
    // or invalidate the iteration; they already ran to their first wait.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        // A copy, not a reference: a task started during Resume may make _tasks reallocate.
        auto state = _tasks[i];
        if (!state->finished && !state->stopped && !state->running && ready(*state, _clock)) Resume(state);
    }
    --_phaseDepth;
    Prune();
}

void TaskScheduler::RunFixedUpdateWaits() { RunPhase(ReadyAfterFixedUpdate); }
void TaskScheduler::RunFrameWaits() { RunPhase(ReadyInFrame); }
void TaskScheduler::RunEndOfFrameWaits() { RunPhase(ReadyAtEndOfFrame); }

void TaskScheduler::StopAllOf(const Component* owner) {
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i]->owner == owner) TaskHandle(_tasks[i]).Stop();
    Prune();
}

void TaskScheduler::StopAll() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) TaskHandle(_tasks[i]).Stop();
    Prune();
}

std::size_t TaskScheduler::RunningCount() const {
    std::size_t n = 0;
    for (auto& t : _tasks) n += (!t->finished && !t->stopped) ? 1 : 0;
    return n;
}

double TaskScheduler::NextResumeIn(float timeScale) const {
    double due = NothingDue;
    for (const auto& t : _tasks) {
        if (t->finished || t->stopped) continue;
        switch (t->wait) {
            case WaitKind::GameSeconds:
                // Game time left is turned into real time: until 5 at time 2 with a scale of 2 is
                // due in 1.5 s. At scale 0 game time stands still, so the wait asks for no step.
                // An overdue wait gives 0.
                if (timeScale > 0) due = std::min(due, std::max(0.0, (t->until - _clock.time) / timeScale));
                break;
            case WaitKind::RealSeconds:
                due = std::min(due, std::max(0.0, t->until - _clock.realTime));
                break;
            case WaitKind::OtherTask:
                break;  // the task it waits for answers
            default:
                // Frame, fixed-update and condition waits have no known time, so one of them is
                // enough to ask for the next frame.
                return StepNow;
        }
    }
    return due;
}

void TaskScheduler::Prune() {
    // Erasing now would shift the entries under RunPhase's index and make it skip tasks; the
    // outermost call cleans up once the depth is back to 0.
    if (_phaseDepth > 0) return;
    std::erase_if(_tasks,
                  [](const std::shared_ptr<TaskState>& s) { return (s->finished || s->stopped) && !s->running; });
}

}  // namespace engine
