#pragma once
// The desktop's hooks into the game, held by a component so that they go when the scene goes:
// the keyboard shortcuts, and in scripted runs a wall clock read from the frames played. Both
// are process-wide, and a scene built after this one (a test's twin, a benchmark) must not find
// them pointing at a scene that is gone.
#include "platform/Component.h"
#include <string>

namespace klondike {

class DesktopBindings : public engine::Component {
public:
    explicit DesktopBindings(bool clockFromFrames) : _clockFromFrames(clockFromFrames) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void OnKey(const std::string& key);
    // True when a theme window took the key.
    bool OnThemeKey(const std::string& key);
    bool _clockFromFrames;
};

}  // namespace klondike
