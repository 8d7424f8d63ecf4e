#pragma once
// The desktop shell: SDL events in, the frame loop, drawing out. Open it, let the game build its
// scene, then Run it:
//
//   engine::DesktopApp app(options);
//   if (int code = app.Open()) return code;
//   engine::Scene scene;
//   app::BuildGameScene(scene, app, options);
//   return app.Run(scene);
//
// Each frame: SDL events fill the input (the mouse is touch 0, the wheel a pinch, keys raise
// Input::onKey), the screen size and every camera's aspect are brought up to date, the scene
// steps (real time in a window; a fixed 1/60 s when headless, scripted or taking a screenshot)
// and draws, and the frame is presented. A window runs at most at the scene's target frame rate,
// sleeping out the rest of each frame, and skips drawing and presenting a frame that would show
// the same picture as the last one. Once the picture has stayed the same for a few frames and
// nothing moves, it waits until the next event or until the scene next has something to do (its
// NextStepIn) instead. Off screen a frame is drawn only for a screenshot, or when a
// picture that keeps earlier frames needs every one of them. Fixed steps go as fast as the game
// steps them, except with sound on or while the game's real-time work runs, when they keep to
// the frame rate as the sound does. Closing the window or Application::Quit pauses the scene
// (the game saves on pause) and ends the run.
//
// A window opens where `keptPlacement` says (brought back onto a display that exists), or, the
// first time, fitted to the display; F11 and Alt+Enter switch it to fullscreen and back, and
// when the run ends `onWindowPlacement` hears where it was, to keep for the next start.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/desktop/AppOptions.h"
#include "platform/desktop/Script.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/input/TouchTracker.h"

union SDL_Event;

namespace engine {

class FontCache;
class RenderDevice;
class Scene;

class DesktopApp {
public:
    static constexpr int ScreenshotFrames = 90;  // start-up and the deal are over by then

    explicit DesktopApp(AppOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Starts SDL, opens the window (or the off-screen surface) and reads the script.
    // Returns 0, or the exit code to leave with (2 for a malformed script, 1 otherwise: among
    // those a window asked for where no display can show one).
    int Open();
    // Plays the scene until the app quits; returns the exit code.
    int Run(Scene& scene);
    // Plays `count` frames of 1/60 s, as a script's wait does (for a caller that drives the
    // scene itself, frame by frame).
    void PlayFrames(Scene& scene, int count);
    // Ends the run after the current frame, through the app's quit path.
    void RequestQuit();
    // The picture the desktop shows for the window (title bar, task switcher); nothing headless.
    void SetWindowIcon(const std::string& pngFile);

    const AppOptions& Options() const { return _options; }
    bool Headless() const { return _headless; }
    long long FramesRun() const { return _frames; }
    // Frames drawn and presented; a window skips those that would look like the last one, an
    // off-screen run those nobody looks at.
    long long FramesDrawn() const { return _framesDrawn; }

    // Set before Open: where the window was at the end of the last run (unknown: fitted anew).
    WindowPlacement keptPlacement;
    // Hears the window's placement as the run ends (a window only).
    std::function<void(const WindowPlacement&)> onWindowPlacement;
    // The window's placement now; unknown when headless.
    WindowPlacement Placement() const;
    void ToggleFullscreen();

    // The game's part of `dump FILE`: a JSON object merged into the platform's.
    std::function<nlohmann::json()> dumpHook;
    nlohmann::json Dump(const Scene& scene) const;
    bool WriteDump(const Scene& scene, const std::string& path) const;
    bool SaveScreenshot(const Scene& scene, const std::string& path);
    // Draws the frame once without showing it: what a screenshot would hold.
    void Draw(const Scene& scene);

private:
    // `rested`: how much of dt the loop waited with nothing due.
    void RunFrame(Scene& scene, float dt, float rested = 0);
    // One frame of 1/60 s, for scripts and screenshots.
    void RunFixedFrame(Scene& scene);
    void PollEvents(Scene& scene);
    void HandleEvent(Scene& scene, const SDL_Event& event);
    void SyncScreenSize(Scene& scene);
    // How long the window may wait for an event before the next frame, in milliseconds, instead
    // of pacing to it; 0 to pace.
    int RestMs(Scene& scene);
    void Pace(unsigned long long frameStart, int targetFrameRate);
    void PlayScript(Scene& scene);
    void QuitPath(Scene& scene);
    void PlaceWindow();
    void NoteNormalPlacement();
    // A key from the keyboard or a script: the window's own keys, else the game's.
    void Key(const std::string& name, bool alt);
    Vec2 ToPixels(int x, int y) const;

    AppOptions _options;
    bool _headless = false;
    bool _sdlStarted = false;
    bool _quit = false;
    bool _failed = false;
    bool _soundPlays = false;
    bool _frameDrawn = true;
    int _unchangedFrames = 0;
    static constexpr int RestAfterUnchangedFrames = 3;
    // The longest wait: a termination signal does not wake SDL's wait, and the loop sees it after.
    static constexpr int MaxRestMs = 1000;
    long long _frames = 0;
    long long _framesDrawn = 0;
    std::optional<Script> _script;
    std::unique_ptr<FontCache> _fonts;
    std::unique_ptr<RenderDevice> _device;
    TouchTracker _touches;
    WindowPlacement _normal;  // the window's last size and position while neither maximised nor fullscreen
};

}  // namespace engine
