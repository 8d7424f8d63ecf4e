#pragma once
// The keyboard on the canvas. Tab or Down moves the focus to the next control that can be used,
// Up to the previous one (both wrap round), Enter or Space submit the focused control, and the
// focused control takes the keys it knows first (the arrows of a slider or a toggle group).
// While a window marked with a NavigationScope is shown, only its controls take the focus and
// Escape cancels it; the window drawn last is the one on top.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace engine {

class Scene;

class NavigationScope : public Component {
public:
    // What Escape does while the window is on top; nothing when no one listens.
    Event<> onCancel;
};

class KeyboardNavigator {
public:
    // True when the key was used on the canvas. With `stopOutsideWindows`, while no window is
    // shown the focus goes from the last control to none (the owner's own place, such as a
    // table played from the keys) before the first.
    static bool HandleKey(const Scene& scene, const std::string& key, bool stopOutsideWindows = false);
    // The window on top, or null when none is shown.
    static NavigationScope* TopScope(const Scene& scene);
};

}  // namespace engine
