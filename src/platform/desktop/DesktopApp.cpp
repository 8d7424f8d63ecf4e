#include "platform/desktop/DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <csignal>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

#include "platform/system/Application.h"
#include "platform/files/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Platform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TweenRunner.h"
#include "platform/system/Screen.h"
#include "platform/desktop/KeyNames.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/OpenALDevice.h"
#include "platform/audio/SoundLibraryLog.h"
#include "platform/input/Touches.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/FontCache.h"

namespace engine {
namespace {
constexpr float FixedFrameSeconds = 1.0f / 60.0f;
// Lets the resize handler set in Open, which captures nothing, find the app. The destructor clears
// it only if it still points to itself, so a newer app keeps its place.
DesktopApp* current = nullptr;

// Set by SIGTERM, SIGINT, SIGHUP and SIGQUIT; the frame loop sees it and leaves through the quit
// path, so that a session ending, Ctrl+C, a closed terminal or Ctrl+\ saves the game like
// closing the window does.
volatile std::sig_atomic_t terminationRequested = 0;
// A signal can interrupt the program at any point, so the handler does no more than set a flag of
// a type the language allows there; saving has to wait for the frame loop.
extern "C" void OnTerminationSignal(int) { terminationRequested = 1; }

void CatchTerminationSignals() {
    terminationRequested = 0;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) ::sigaction(signal, &action, nullptr);
}

// A picture or a dump goes to a regular file or a new one: written over a device node it would
// replace the node, into a pipe it would wait for a reader, and a folder cannot take it.
bool IsOutputPath(const std::string& path, const char* what) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return true;
    Log::Error(std::string(what) + " not written to " + path + ": not a regular file");
    return false;
}

// Under these two drivers SDL shows nothing on a screen, so Open goes straight to off-screen
// drawing instead of making a window.
bool NoDisplayWanted() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Without one of these SDL finds no display, and on the way prints the display libraries' own
// complaints; a driver chosen by name is the player's own business.
bool DisplayNamed() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

// SDL's "dummy" audio driver is how a machine without speakers says so; we honour it although
// our sound goes through OpenAL, so that such runs never wait on a sound server. True when sound
// plays.
bool OpenSound(bool verbose) {
    RouteSoundLibraryLogs(verbose);
    std::string why;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::strcmp(driver, "dummy") == 0) {
        why = "SDL_AUDIODRIVER is dummy";
    } else if (auto device = OpenALDevice::Open(why)) {
        AudioDevice::Install(std::move(device));
        return true;
    }
    Log::Warning("no sound: " + why);
    return false;
}
}  // namespace

DesktopApp::DesktopApp(AppOptions options) : _options(std::move(options)) { current = this; }

DesktopApp::~DesktopApp() {
    Screen::SetResizeHandler(nullptr);
    Platform::SetUrlOpener(nullptr);
    AudioDevice::Install(nullptr);
    Application::SetLoopWaker(nullptr);
    _device.reset();
    _fonts.reset();
    if (_sdlStarted) SDL_Quit();
    if (current == this) current = nullptr;
}

int DesktopApp::Open() {
    Application::ResetQuitRequest();
    if (!_options.script.empty()) {
        // A regular file of a bounded size: a folder, a pipe or /dev/zero would never end.
        std::string why;
        const auto text = Files::ReadAll(_options.script, Script::MaxFileBytes, &why);
        if (!text) {
            std::cerr << "cannot read the script " << _options.script << ": " << why << "\n";
            return 2;
        }
        std::istringstream in(*text);
        ScriptError error;
        _script = Script::Parse(in, error);
        if (!_script) {
            std::cerr << _options.script << ":" << error.line << ": malformed line: " << error.text << "\n";
            return 2;
        }
    }

    // A window was asked for: without a display the game has nothing to show on, and a run that
    // went on off-screen would only wait until somebody killed it.
    _headless = _options.headless || NoDisplayWanted();
    if (!_headless && !DisplayNamed()) {
        std::cerr << "klondike: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "--headless draws off-screen\n";
        return 1;
    }
    if (!_headless && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "klondike: cannot open the display: " << SDL_GetError() << "\n";
        return 1;
    }
    if (_headless) {
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            std::cerr << "SDL did not start: " << SDL_GetError() << "\n";
            return 1;
        }
    }
    _sdlStarted = true;
    Application::SetLoopWaker([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
    // After SDL's start, which puts its own handlers in otherwise.
    CatchTerminationSignals();
    // A run without a person at the screen (tests, scripts) opens no browser; it says where.
    if (_headless || !_options.script.empty())
        Platform::SetUrlOpener([](const std::string& url) {
            Log::Info("would open " + url);
            return true;
        });
    _fonts = std::make_unique<FontCache>();
    _soundPlays = OpenSound(_options.verbose);

    if (!_headless) {
        PlaceWindow();
        if (!_device) {
            std::cerr << "klondike: no window on this display: " << SDL_GetError() << "\n";
            return 1;
        }
    }
    if (_headless) {
        const int w = _options.SizeGiven() ? _options.width : 1080, h = _options.SizeGiven() ? _options.height : 1920;
        _device = RenderDevice::CreateHeadless(w, h, *_fonts);
        if (!_device) {
            std::cerr << "no off-screen renderer: " << SDL_GetError() << "\n";
            return 1;
        }
    }

    float dpi = 96;
    if (!_headless) {
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
    }
    const Vec2 size = _device->OutputSize();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y), dpi);
    Screen::SetResizeHandler([](bool resizable) {
        if (current && current->_device) current->_device->SetResizable(resizable);
    });
    return 0;
}

// Goes through the application's request flag, which RunFrame reads at its end, so the frame in
// progress is still finished.
void DesktopApp::RequestQuit() { Application::Quit(); }

void DesktopApp::PlayFrames(Scene& scene, int count) {
    for (int i = 0; i < count && !_quit; ++i) RunFrame(scene, FixedFrameSeconds);
}

namespace {
std::vector<DisplayArea> UsableDisplayAreas() {
    std::vector<DisplayArea> out;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        if (r.w > 0 && r.h > 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}
}  // namespace

void DesktopApp::PlaceWindow() {
    const std::vector<DisplayArea> displays = UsableDisplayAreas();
    WindowPlacement p;
    if (_options.SizeGiven()) {
        // A size asked for on the command line is kept exactly, centred on the first display.
        const DisplayArea d = displays.empty() ? DisplayArea{0, 0, _options.width, _options.height} : displays.front();
        p = {d.x + (d.width - _options.width) / 2, d.y + (d.height - _options.height) / 2, _options.width, _options.height};
    } else {
        p = WindowPlacer::Restore(keptPlacement, displays);
    }
    _device = RenderDevice::CreateWindowed(_options.title, p.width, p.height, *_fonts);
    if (!_device) return;
    SDL_Window* window = _device->Window();
    SDL_SetWindowMinimumSize(window, std::min(WindowPlacer::MinimumWidth, p.width),
                             std::min(WindowPlacer::MinimumHeight, p.height));
    SDL_SetWindowPosition(window, p.x, p.y);
    _normal = p;
    _normal.maximized = _normal.fullscreen = false;
    if (p.maximized) SDL_MaximizeWindow(window);
    if (p.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The window manager may have moved or sized it on the way; what it is now is what counts.
    SDL_PumpEvents();
    NoteNormalPlacement();
}

void DesktopApp::NoteNormalPlacement() {
    SDL_Window* window = _device ? _device->Window() : nullptr;
    if (!window) return;
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowPosition(window, &_normal.x, &_normal.y);
    SDL_GetWindowSize(window, &_normal.width, &_normal.height);
}

WindowPlacement DesktopApp::Placement() const {
    SDL_Window* window = _device ? _device->Window() : nullptr;
    if (!window) return {};
    WindowPlacement p = _normal;
    const Uint32 flags = SDL_GetWindowFlags(window);
    p.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    p.fullscreen = (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    return p;
}

void DesktopApp::ToggleFullscreen() {
    SDL_Window* window = _device ? _device->Window() : nullptr;
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    if (!full) NoteNormalPlacement();
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    _device->Invalidate();
}

void DesktopApp::Key(const std::string& name, bool alt) {
    if (name == "F11" || (alt && (name == "Return" || name == "Keypad Enter"))) {
        ToggleFullscreen();
        return;
    }
    Input::onKey.Raise(name);
}

void DesktopApp::SetWindowIcon(const std::string& pngFile) {
    if (!_device || !_device->Window()) return;
    SDL_Surface* icon = IMG_Load(pngFile.c_str());
    if (!icon) {
        Log::Warning("no window icon from " + pngFile + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(_device->Window(), icon);
    SDL_FreeSurface(icon);
}

int DesktopApp::Run(Scene& scene) {
    if (!_device) return 1;
    auto gameHook = scene.renderHook;
    // A window left alone is neither drawn nor presented again: the frame cap alone would still
    // redraw an unchanged table sixty times a second. Off screen nobody sees a frame: only a
    // screenshot is drawn (it draws its own), and the frames of a picture that keeps what
    // earlier frames drew into it (the trail of flying cards). An undrawn frame still measures
    // the texts as drawing would, since the game reads their sizes.
    scene.renderHook = [this, &scene, gameHook] {
        if (gameHook) gameHook();
        if (!_headless) {
            _frameDrawn = _device->DrawIfChanged(scene);
        } else {
            _frameDrawn = WorldRenderer::KeepsEarlierFrames(scene);
            if (_frameDrawn)
                _device->Draw(scene);
            else
                _device->Measure(scene);
        }
    };

    if (_script) {
        PlayScript(scene);
        if (!_options.screenshot.empty() && !SaveScreenshot(scene, _options.screenshot)) _failed = true;
    } else if (!_options.screenshot.empty()) {
        for (int i = 0; i < ScreenshotFrames && !_quit; ++i) RunFixedFrame(scene);
        if (!SaveScreenshot(scene, _options.screenshot)) _failed = true;
    } else {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        unsigned long long last = SDL_GetPerformanceCounter();
        float rested = 0;
        while (!_quit) {
            const unsigned long long start = SDL_GetPerformanceCounter();
            const float dt = _options.FixedStep() ? FixedFrameSeconds : static_cast<float>((start - last) / frequency);
            last = start;
            RunFrame(scene, dt, rested);
            rested = 0;
            if (_options.FixedStep()) continue;
            if (const int wait = RestMs(scene); wait > 0) {
                const unsigned long long restStart = SDL_GetPerformanceCounter();
                SDL_WaitEventTimeout(nullptr, wait);
                rested = static_cast<float>((SDL_GetPerformanceCounter() - restStart) / frequency);
            } else {
                Pace(start, scene.Time().targetFrameRate);
            }
        }
    }
    QuitPath(scene);
    scene.renderHook = gameHook;
    return _failed ? 1 : 0;
}

void DesktopApp::QuitPath(Scene& scene) {
    // The game saves when it is paused; a quit is the last pause it gets. An app already in the
    // background saved when it went there and nothing has changed since.
    if (onWindowPlacement && _device && _device->Window()) onWindowPlacement(Placement());
    scene.SetApplicationPaused(true);
    _quit = true;
}

void DesktopApp::RunFrame(Scene& scene, float dt, float rested) {
    PollEvents(scene);
    if (terminationRequested) _quit = true;
    if (_quit) return;
    // An app in the background gets no frames: nothing moves and the game clock stands still.
    if (scene.ApplicationPaused()) return;
    _touches.BuildFrame(Input::Mutable());
    SyncScreenSize(scene);
    _frameDrawn = true;
    scene.Step(dt, rested);
    if (_frameDrawn) {
        _device->Present();
        ++_framesDrawn;
    }
    ++_frames;
    if (Application::IsQuitRequested()) _quit = true;
}

void DesktopApp::RunFixedFrame(Scene& scene) {
    const unsigned long long start = SDL_GetPerformanceCounter();
    RunFrame(scene, FixedFrameSeconds);
    // A sound plays in real time whatever the frames do: with sound on, a scripted run keeps to
    // the frame rate, so that each sound starts when its move is made and ends before the next;
    // so does the game's work in real time beside the frames while it runs. Otherwise undrawn
    // frames go as fast as the game can step.
    if (_soundPlays || Application::RealTimeWorkRunning()) Pace(start, scene.Time().targetFrameRate);
}

void DesktopApp::PollEvents(Scene& scene) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(scene, event);
        // What an event starts may show only in a later frame: a few frames follow each one.
        _unchangedFrames = 0;
    }
}

Vec2 DesktopApp::ToPixels(int x, int y) const {
    // A high-dpi window reports the mouse in window points, the screen is in drawable pixels.
    if (!_device->Window()) return {static_cast<float>(x), static_cast<float>(y)};
    int w = 0, h = 0;
    SDL_GetWindowSize(_device->Window(), &w, &h);
    const Vec2 out = _device->OutputSize();
    // Guards the division below: a window without an area gives no ratio, so the position is
    // passed on unscaled.
    if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    // In a window 720 points wide with 1440 pixels across, x = 100 becomes 200.
    return {x * out.x / w, y * out.y / h};
}

void DesktopApp::HandleEvent(Scene& scene, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // A window out of sight is the app in the background; one merely behind another
                // is still seen and plays on.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    scene.SetApplicationPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    scene.SetApplicationPaused(false);
                    _device->Invalidate();
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    _touches.PointerLeft();
                    break;
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    NoteNormalPlacement();
                    _device->Invalidate();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // What was on screen may be gone: draw the next frame whatever it shows.
                    _device->Invalidate();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) _touches.PointerDown(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) _touches.PointerUp(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            _touches.PointerMove(ToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            _touches.Wheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat || KeyRepeats(event.key.keysym))
                Key(KeyName(event.key.keysym), (event.key.keysym.mod & KMOD_ALT) != 0);
            break;
        case SDL_TEXTINPUT:
            Input::onText.Raise(event.text.text);
            break;
        case SDL_DROPFILE:
            if (event.drop.file) {
                const std::string path = event.drop.file;
                SDL_free(event.drop.file);
                Input::onFileDropped.Raise(path);
            }
            break;
        default:
            break;
    }
}

void DesktopApp::SyncScreenSize(Scene& scene) {
    const Vec2 size = _device->OutputSize();
    // Compared first, so that SetSize is called only when the size has changed; the camera aspects
    // are updated in any case.
    if (size.x != Screen::Width() || size.y != Screen::Height())
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    WorldRenderer::UpdateCameraAspects(scene, Screen::Size());
}

int DesktopApp::RestMs(Scene& scene) {
    // A window in the background gets no frames at all: it waits for the event that brings it
    // back. One whose picture stayed the same for a few frames since the last event, with no
    // pointer held, waits for the next event or for the moment the scene next has something to
    // do (a task's wait, a tween's delay, the clock's next second), whichever comes first; SDL
    // wakes the wait at once for an event, and the game's real-time work wakes it when it posts
    // its result. The time waited counts in full as game time in the next step.
    if (scene.ApplicationPaused()) return MaxRestMs;
    _unchangedFrames = _frameDrawn ? 0 : _unchangedFrames + 1;
    if (_headless || _unchangedFrames < RestAfterUnchangedFrames || _touches.Held()) return 0;
    const double due = scene.NextStepIn();
    const int frameRate = scene.Time().targetFrameRate > 0 ? scene.Time().targetFrameRate : 60;
    if (due < 1.0 / frameRate) return 0;
    // Just past the moment, so that what falls due then is due in the step.
    return due >= MaxRestMs / 1000.0 ? MaxRestMs : static_cast<int>(std::ceil(due * 1000)) + 1;
}

// Sleeps for what is left of the frame: at 60 frames a second with 10 ms used, about 6.67 ms
// remain, and the cast cuts them to 6, so the request errs on the short side. A rate of 0 or less
// means no cap, and a remainder of a millisecond or less is not waited for.
void DesktopApp::Pace(unsigned long long frameStart, int targetFrameRate) {
    if (targetFrameRate <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double remaining = 1.0 / targetFrameRate - elapsed;
    if (remaining > 0.001) SDL_Delay(static_cast<Uint32>(remaining * 1000));
}

void DesktopApp::PlayScript(Scene& scene) {
    using Kind = ScriptStep::Kind;
    std::vector<ScriptStep> steps;
    // One line's steps at a time (the block below stays as it was when the steps came at once).
    while (!_quit && _script->NextSteps(steps))
    for (const ScriptStep& step : steps) {
        if (_quit) break;
        switch (step.kind) {
            case Kind::Down:
                _touches.PointerDown(step.position);
                break;
            case Kind::Move:
                _touches.PointerMove(step.position);
                break;
            case Kind::Up:
                _touches.PointerUp(step.position);
                break;
            case Kind::Frames:
                for (int i = 0; i < step.frames && !_quit; ++i) RunFixedFrame(scene);
                break;
            case Kind::Key:
                Key(step.text, false);
                break;
            case Kind::Type:
                Input::onText.Raise(step.text);
                break;
            case Kind::Resize:
                _device->Resize(step.width, step.height);
                break;
            case Kind::MoveWindow:
                if (_device->Window())
                    SDL_SetWindowPosition(_device->Window(), static_cast<int>(step.position.x),
                                          static_cast<int>(step.position.y));
                break;
            case Kind::Wheel:
                _touches.Wheel(step.steps);
                break;
            case Kind::Drop:
                Input::onFileDropped.Raise(step.text);
                break;
            case Kind::Screenshot:
                if (!SaveScreenshot(scene, step.text)) _failed = true;
                break;
            case Kind::Dump:
                if (!WriteDump(scene, step.text)) _failed = true;
                break;
            case Kind::Pause:
                scene.SetApplicationPaused(true);
                break;
            case Kind::Resume:
                scene.SetApplicationPaused(false);
                break;
            case Kind::Quit:
                _quit = true;
                break;
        }
    }
}

void DesktopApp::Draw(const Scene& scene) { _device->Draw(scene); }

bool DesktopApp::SaveScreenshot(const Scene& scene, const std::string& path) {
    if (!IsOutputPath(path, "screenshot")) return false;
    // Drawn again rather than read back after Present, which leaves a window's buffer undefined.
    _device->Draw(scene);
    return _device->SavePng(path);
}

nlohmann::json DesktopApp::Dump(const Scene& scene) const {
    nlohmann::json dump = nlohmann::json::object();
    if (dumpHook) {
        nlohmann::json game = dumpHook();
        if (game.is_object())
            for (auto& [key, value] : game.items()) dump[key] = value;
    }
    dump["canvasTexts"] = CanvasRenderer::VisibleTexts(scene);
    dump["screen"] = {{"width", Screen::Width()}, {"height", Screen::Height()}};
    if (const WindowPlacement p = Placement(); p.Known()) {
        SDL_Window* window = _device->Window();
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window, &x, &y);
        SDL_GetWindowSize(window, &w, &h);
        dump["window"] = {{"x", x}, {"y", y}, {"width", w}, {"height", h}, {"maximized", p.maximized},
                          {"fullscreen", p.fullscreen}};
    }
    dump["frame"] = scene.Time().frameCount;
    return dump;
}

bool DesktopApp::WriteDump(const Scene& scene, const std::string& path) const {
    if (!IsOutputPath(path, "dump")) return false;
    const bool written = Files::WriteAll(path, Dump(scene).dump(2) + "\n");
    if (!written) Log::Error("dump not written to " + path);
    return written;
}

}  // namespace engine
