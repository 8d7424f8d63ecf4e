#pragma once
// Whether the screen may follow the device's rotation (on the desktop: whether the window may be
// resized). The resolution watcher comes with the table layout.
namespace klondike {

class OrientationHandler {
public:
    static inline bool RotationEnabled = true;
    static void Init() {}
};

}  // namespace klondike
