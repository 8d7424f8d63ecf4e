#pragma once
// App-wide requests the game makes of the engine. Quit does not stop at once: the app finishes
// the frame, tells the scene it is being paused (so the game saves) and then exits.
#include <atomic>

#include "platform/scene/Event.h"

namespace engine {

class Application {
public:
    static void Quit() { _quitRequested = true; }
    static bool IsQuitRequested() { return _quitRequested; }
    // For the app at start and for tests.
    static void ResetQuitRequest() { _quitRequested = false; }

    // Work the game does in real time beside the frames, such as a solver on a worker thread,
    // begun and ended on the game's thread. While any runs, a run of fixed steps (a script, a
    // screenshot) keeps to the frame rate, so that a script's wait of two seconds gives the work
    // two seconds, as it would in a window.
    static void BeginRealTimeWork() { ++_realTimeWork; }
    static void EndRealTimeWork() {
        if (_realTimeWork > 0) --_realTimeWork;
    }
    static bool RealTimeWorkRunning() { return _realTimeWork > 0; }
    // Called from any thread when such work has posted its result: a loop waiting for events
    // wakes to step. The app sets how (nothing by default: a loop that steps anyway sees it).
    static void WakeLoop() {
        if (auto wake = _wake.load(std::memory_order_acquire)) wake();
    }
    static void SetLoopWaker(void (*wake)()) { _wake.store(wake, std::memory_order_release); }

private:
    static inline bool _quitRequested = false;
    static inline int _realTimeWork = 0;
    static inline std::atomic<void (*)()> _wake{nullptr};
};

}  // namespace engine
