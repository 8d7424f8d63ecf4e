#pragma once
// The frame of a full-screen window of the game (settings, statistics, the debug panel), made by
// the scene. Opening it pauses the game, hides the table and grows the window in; closing it
// does the reverse. The windows live below the game controller and reach the table only
// through this.
#include <functional>
#include <string>

namespace klondike {

class GameWindow {
public:
    virtual ~GameWindow() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // The table's yes/no question; `answer` runs once with the player's choice.
    virtual void Ask(const std::string& text, std::function<void(bool)> answer) = 0;
};

}  // namespace klondike
