#pragma once
// The desktop's hooks into the game, held by a component so that they go when the scene goes:
// the keyboard shortcuts, and in scripted runs a wall clock read from the frames played. Both
// are process-wide, and a scene built after this one (a test's twin, a benchmark) must not find
// them pointing at a scene that is gone.
//
// A key presses the control it stands for, exactly as a click in its middle would: nothing while
// that control is hidden, disabled or covered by a window, or while input is off (auto-play, the
// end of a game) or a card is held.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class EventSystem;
}  // namespace engine

namespace klondike {

struct DesktopControls {
    engine::EventSystem* events = nullptr;
    engine::Button* newGame = nullptr;  // N
    engine::Button* undo = nullptr;     // Z, Backspace
    engine::Button* hint = nullptr;     // H
    // Enter: the main answer of whichever window is on top; Escape: the other one.
    std::vector<engine::Button*> mainAnswers;
    std::vector<engine::Button*> otherAnswers;
};

class DesktopBindings : public engine::Component {
public:
    DesktopBindings(bool clockFromFrames, DesktopControls controls)
        : _clockFromFrames(clockFromFrames), _controls(std::move(controls)) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void OnKey(const std::string& key);
    // True when an advertisement or the consent question took the key.
    bool OnAdKey(const std::string& key);
    // True when a theme window took the key.
    bool OnThemeKey(const std::string& key);
    bool Press(engine::Button* button);
    bool PressFirst(const std::vector<engine::Button*>& buttons);

    bool _clockFromFrames;
    DesktopControls _controls;
};

}  // namespace klondike
