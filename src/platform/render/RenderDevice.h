#pragma once
// Where frames go: a resizable window with the accelerated renderer, or, headless, SDL's
// software renderer drawing into an off-screen surface. Both run the same drawing code.
#include <memory>
#include <string>

#include "platform/scene/Math.h"
#include "platform/render/FrameRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class RenderDevice {
public:
    // A window; null when no display can open one (the caller falls back to headless).
    static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int width, int height, FontCache& fonts);
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height, FontCache& fonts);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool Headless() const { return _window == nullptr; }
    // Pixels the frame has now (a window's drawable size may differ from its requested size).
    Vec2 OutputSize() const;
    // Headless: a new surface of that size. Windowed: resizes the window.
    void Resize(int width, int height);
    void SetResizable(bool resizable);

    void Draw(const Scene& scene) { _frame->Draw(scene); }
    // What a drawn frame measures and the game reads (text sizes), for a frame not drawn.
    void Measure(const Scene& scene) { _frame->Measure(scene); }
    // Draws only a frame that differs from the last one drawn; false when it skipped.
    bool DrawIfChanged(const Scene& scene) { return _frame->DrawIfChanged(scene); }
    // Whether anything shown changed since DrawIfChanged last looked (or it was invalidated):
    // without it the next DrawIfChanged draws nothing and walks nothing.
    bool ChangedSinceDrawn() const { return _frame->ChangedSinceDrawn(); }
    // The next DrawIfChanged draws in any case.
    void Invalidate() { _frame->Invalidate(); }
    void Present();
    // The picture of the frame drawn last (before Present in a window); false on failure.
    bool SavePng(const std::string& path);

    SDL_Window* Window() const { return _window; }
    FrameRenderer& Frame() { return *_frame; }

private:
    RenderDevice(FontCache& fonts) : _fonts(fonts) {}
    bool MakeSoftware(int width, int height);
    void Release();

    FontCache& _fonts;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    std::unique_ptr<FrameRenderer> _frame;
};

}  // namespace engine
