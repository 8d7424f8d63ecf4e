#pragma once
// The screen as the game sees it: size in pixels, dots per inch, orientation and the automatic
// rotation flags. The app keeps the size current; on the desktop a resized window is a rotation.
#include "platform/scene/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static Vec2 Size() { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    static float Dpi() { return _dpi; }
    // What the screen shows now: portrait when the height is at least the width.
    static ScreenOrientation CurrentOrientation() {
        return _height >= _width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    }
    static bool IsPortrait() { return _height >= _width; }

    // What the game asks for; AutoRotation lets the flags below decide.
    static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;
    // Desktop only: whether the player may resize (rotate) the window now.
    static bool Resizable() { return _resizable; }
    static void SetResizable(bool resizable);

    // Set by the app (and by tests); not for game code.
    static void SetSize(int width, int height, float dpi = 0);
    static void SetResizeHandler(void (*handler)(bool resizable)) { _resizeHandler = handler; }

private:
    static inline int _width = 720;
    static inline int _height = 1280;
    static inline float _dpi = 96;
    static inline bool _resizable = true;
    static inline void (*_resizeHandler)(bool) = nullptr;
};

}  // namespace engine
