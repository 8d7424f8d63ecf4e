#pragma once
// The input of the current frame as the game reads it: touches (the mouse is touch 0 on the
// desktop), the pointer position in screen pixels, and keys. The app fills it before each Step.
#include <string>

#include "platform/scene/Event.h"
#include "platform/input/Input.h"

namespace engine {

class Input {
public:
    static const InputState& State() { return _state; }
    static int TouchCount() { return _state.TouchCount(); }
    static const Touch& GetTouch(int index) { return _state.GetTouch(index); }
    // Pixels from the top left of the window, pressed or not.
    static Vec2 PointerPosition() { return _state.pointerPosition; }

    // Raised with the key's name ("Escape", "Space", "A", ...) when a key goes down.
    static inline Event<std::string> onKey;
    // Raised with the text keys typed, as the keyboard's layout and Shift make it ("a", "A").
    static inline Event<std::string> onText;
    // Raised with the local path of a file the player dropped onto the window.
    static inline Event<std::string> onFileDropped;

    // For the app and tests: the state the next Step reads.
    static InputState& Mutable() { return _state; }

private:
    static inline InputState _state;
};

}  // namespace engine
