#pragma once
// Frame tasks: routines that run across frames as C++20 coroutines.
//
//   engine::Task Blink(Card& card) {
//       co_await engine::WaitSeconds{0.5f};
//       card.Flip();
//   }
//   component.StartTask(Blink(card));
//
// A task runs at once, up to its first wait, inside StartTask. At each wait it hands control back
// to the frame loop, which resumes it later. A task belongs to the component that started it and
// never resumes after that component is destroyed or its object is deactivated, or after Stop.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class TaskScheduler;
struct TaskState;

// What a suspended task is waiting for.
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Condition, FixedUpdate, EndOfFrame, OtherTask };

// The coroutine type of a frame task. It does nothing until handed to StartTask.
class Task {
public:
    struct promise_type {
        std::shared_ptr<TaskState> state;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // Hands the coroutine over to whoever starts it.
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : _handle(h) {}
    std::coroutine_handle<promise_type> _handle;
};

// Shared view of a started task. Copyable; an empty handle is never running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return static_cast<bool>(_state); }
    const std::shared_ptr<TaskState>& State() const { return _state; }

private:
    std::shared_ptr<TaskState> _state;
};

struct TaskState {
    std::coroutine_handle<Task::promise_type> handle;
    TaskScheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    bool finished = false;
    bool stopped = false;
    bool running = false;  // inside resume right now
    WaitKind wait = WaitKind::None;
    double until = 0;              // time at which a seconds-wait ends
    long long suspendedFrame = 0;  // frame in which the wait began
    long long suspendedFixedStep = 0;
    std::function<bool()> condition;
    std::vector<std::shared_ptr<TaskState>> waiters;  // tasks waiting for this one to end
};

// ---- Awaitables ----------------------------------------------------------------------------

using TaskCoroutine = std::coroutine_handle<Task::promise_type>;

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's task phase.
struct NextFrame : WaitBase {
    void await_suspend(TaskCoroutine) const;
};

// Seconds of scaled game time.
struct WaitSeconds : WaitBase {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(TaskCoroutine) const;
};

// Seconds of real time, unaffected by the time scale.
struct WaitRealSeconds : WaitBase {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(TaskCoroutine) const;
};

// Checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return false; }
    void await_suspend(TaskCoroutine);
    void await_resume() const noexcept {}
};

// Resumes right after the components' next fixed-rate update.
struct NextFixedUpdate : WaitBase {
    void await_suspend(TaskCoroutine) const;
};

// Resumes at the end of the current frame, after drawing.
struct EndOfFrame : WaitBase {
    void await_suspend(TaskCoroutine) const;
};

// `co_await handle;` waits for another task to end. No wait if it has ended already; a task
// that waits for one that is stopped never resumes (its own owner stops it in turn).
struct TaskAwaiter {
    TaskHandle other;
    bool await_ready() const { return !other.IsRunning(); }
    void await_suspend(TaskCoroutine);
    void await_resume() const noexcept {}
};
inline TaskAwaiter operator co_await(TaskHandle h) { return TaskAwaiter{std::move(h)}; }

// ---- Scheduler -----------------------------------------------------------------------------

// Clock values the scheduler needs, owned by the frame loop.
struct TaskClock {
    double time = 0;      // scaled
    double realTime = 0;  // unscaled
    long long frame = 0;
    long long fixedStep = 0;
};

class TaskScheduler {
public:
    explicit TaskScheduler(const TaskClock& clock) : _clock(clock) {}
    ~TaskScheduler();

    TaskHandle Start(Task task, const Component* owner);
    void StopAllOf(const Component* owner);
    void StopAll();

    // Phases of a frame, called by the loop.
    void RunFixedUpdateWaits();
    void RunFrameWaits();
    void RunEndOfFrameWaits();

    std::size_t RunningCount() const;
    const TaskClock& Clock() const { return _clock; }
    // When the first waiting task resumes, in seconds of real time from now (StepDue.h): game
    // seconds go by at timeScale; a task waiting for a frame, a fixed step, the end of a frame or a
    // condition needs the next frame.
    double NextResumeIn(float timeScale) const;

    void Resume(const std::shared_ptr<TaskState>& state);

private:
    void RunPhase(bool (*ready)(const TaskState&, const TaskClock&));
    void Finish(const std::shared_ptr<TaskState>& state);
    void Prune();

    const TaskClock& _clock;
    std::vector<std::shared_ptr<TaskState>> _tasks;
    int _phaseDepth = 0;
};

}  // namespace engine
