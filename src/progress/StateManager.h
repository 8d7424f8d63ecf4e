#pragma once
// The saved game. The JSON file comes with the saved-game manager; this interface is what the
// controller's start-up and pause need of it.
#include "platform/Task.h"

namespace klondike {

class StateManager {
public:
    virtual ~StateManager() = default;
    virtual engine::Task Init() = 0;
    virtual engine::Task Read() = 0;
    virtual bool HasState() const = 0;
    virtual engine::Task ApplySavedState() = 0;
    virtual void SaveGameState(bool saveHistory) = 0;
    virtual void ClearStorage() = 0;
};

// Keeps no game yet: every start deals a new one.
class JSONStateManager : public StateManager {
public:
    engine::Task Init() override { co_return; }
    engine::Task Read() override { co_return; }
    bool HasState() const override { return false; }
    engine::Task ApplySavedState() override { co_return; }
    void SaveGameState(bool) override {}
    void ClearStorage() override {}
};

}  // namespace klondike
