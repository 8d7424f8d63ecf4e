#pragma once
// The desktop's hooks into the game, held by a component so that they go when the scene goes:
// the keyboard shortcuts, and in scripted runs a wall clock read from the frames played. Both
// are process-wide, and a scene built after this one (a test's twin, a benchmark) must not find
// them pointing at a scene that is gone.
//
// A key presses the control it stands for, exactly as a click in its middle would: nothing while
// that control is hidden, disabled or covered by a window, or while input is off (auto-play, the
// end of a game) or a card is held. The keyboard is with the table (the card cursor), a control
// of the bar, or the window on top; Tab goes round the table and the bar's controls.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class EventSystem;
class NavigationScope;
class Selectable;
}  // namespace engine

namespace klondike {

class CardCursor;
class TableWindow;

struct DesktopControls {
    engine::EventSystem* events = nullptr;
    // The table's keys while it has the keyboard: no control focused and no window shown.
    CardCursor* cursor = nullptr;
    TableWindow* help = nullptr;        // F1, '?'

    engine::Button* newGame = nullptr;  // N, F2
    engine::Button* undo = nullptr;     // Z, Ctrl+Z, Backspace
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
    // A window that comes up takes the keyboard (Enter and Escape answer it, Tab walks its
    // controls); when it goes, the keyboard goes back where it was, the table or a control.
    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return engine::NothingDue; }
    void OnDestroy() override;

private:
    void OnKey(const std::string& key);
    // True when an advertisement or the consent question took the key.
    bool OnAdKey(const std::string& key);
    // True when a theme window took the key.
    bool OnThemeKey(const std::string& key);
    bool Press(engine::Button* button);
    bool PressFirst(const std::vector<engine::Button*>& buttons);
    bool TableHasFocus() const;
    void ToggleHelp();

    bool _clockFromFrames;
    DesktopControls _controls;
    engine::NavigationScope* _window = nullptr;
    engine::Selectable* _focusBeforeWindow = nullptr;
};

}  // namespace klondike
