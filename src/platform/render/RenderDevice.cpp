#include "platform/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/system/Log.h"

namespace engine {

namespace {

// Mesa's llvmpipe and its kin draw OpenGL on the CPU. There SDL's own software renderer does
// better: the drawing code keeps pictures at their drawn size for it, where a CPU-bound GL
// scales every card and the whole background again in every frame, and presenting the
// window's surface with plain X calls skips one more full-window copy through GL.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    const std::string renderer_name(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (renderer_name.find(cpu) != std::string::npos) return true;
    return false;
}

// A GPU shows itself as a render node under /dev/dri, or NVIDIA's driver as its own device. On a
// machine without either, OpenGL can only draw on the CPU, and even asking it which renderer it
// has loads Mesa's software stack, LLVM with it: some 50 MB that stay mapped for the rest of the
// run after the renderer is dropped again.
bool MayHaveGpu() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", error);
}

SDL_Window* MakeWindow(const std::string& title, int width, int height) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int width, int height,
                                                           FontCache& fonts) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    std::unique_ptr<RenderDevice> device(new RenderDevice(fonts));
    const bool gpu = MayHaveGpu();
    if (!gpu) {
        Log::Info("no GPU here: using the software renderer");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    device->_window = MakeWindow(title, width, height);
    if (!device->_window) {
        Log::Warning(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    device->_renderer =
        SDL_CreateRenderer(device->_window, -1, gpu ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (device->_renderer && RasterisesOnCpu(device->_renderer)) {
        Log::Info("OpenGL draws on the CPU here: using the software renderer");
        SDL_DestroyRenderer(device->_renderer);
        SDL_DestroyWindow(device->_window);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        device->_window = MakeWindow(title, width, height);
        device->_renderer = device->_window ? SDL_CreateRenderer(device->_window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    }
    if (!device->_renderer && device->_window) device->_renderer = SDL_CreateRenderer(device->_window, -1, 0);
    if (!device->_renderer) {
        Log::Warning(std::string("no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    device->_frame = std::make_unique<FrameRenderer>(device->_renderer, fonts);
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height, FontCache& fonts) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    std::unique_ptr<RenderDevice> device(new RenderDevice(fonts));
    if (!device->MakeSoftware(width, height)) return nullptr;
    return device;
}

RenderDevice::~RenderDevice() {
    Release();
    if (_window) SDL_DestroyWindow(_window);
}

void RenderDevice::Release() {
    _frame.reset();  // marks the textures it made as gone before SDL frees them
    if (_renderer) SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
    if (_surface) SDL_FreeSurface(_surface);
    _surface = nullptr;
}

bool RenderDevice::MakeSoftware(int width, int height) {
    // The new surface and renderer come first: when either cannot be made (a size the memory
    // does not allow), the old ones stay and drawing goes on at the old size.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("no off-screen surface: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    Release();
    _surface = surface;
    _renderer = renderer;
    _frame = std::make_unique<FrameRenderer>(_renderer, _fonts);
    return true;
}

Vec2 RenderDevice::OutputSize() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void RenderDevice::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (_window)
        SDL_SetWindowSize(_window, width, height);
    else
        MakeSoftware(width, height);
}

void RenderDevice::SetResizable(bool resizable) {
    if (_window) SDL_SetWindowResizable(_window, resizable ? SDL_TRUE : SDL_FALSE);
}

void RenderDevice::Present() {
    if (_renderer) SDL_RenderPresent(_renderer);
}

bool RenderDevice::SavePng(const std::string& path) {
    const Vec2 size = OutputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (w <= 0 || h <= 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    // The picture is opaque whatever alpha the clears left behind.
    if (ok) {
        auto* p = static_cast<Uint32*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p[y * (shot->pitch / 4) + x] |= 0xFF000000u;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) Log::Error("screenshot not saved to " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
