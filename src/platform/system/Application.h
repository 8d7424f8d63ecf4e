#pragma once
// App-wide requests the game makes of the engine. Quit does not stop at once: the app finishes
// the frame, tells the scene it is being paused (so the game saves) and then exits.
#include "platform/scene/Event.h"

namespace engine {

class Application {
public:
    static void Quit() { _quitRequested = true; }
    static bool IsQuitRequested() { return _quitRequested; }
    // For the app at start and for tests.
    static void ResetQuitRequest() { _quitRequested = false; }

private:
    static inline bool _quitRequested = false;
};

}  // namespace engine
