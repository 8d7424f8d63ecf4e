/*
 * Opens fonts on demand and keeps them by style and size until the cache fills up or is destroyed.
 */
#include "platform/ui/FontCache.h"

#include <SDL_ttf.h>

#include "platform/files/InstallFolders.h"
#include "platform/system/Log.h"

namespace engine {
namespace {
constexpr std::size_t MaxOpenFonts = 48;  // best-fit searches open many sizes; keep it bounded
}

FontCache::FontCache()
    : FontCache(InstallFolders::Font("DejaVuSans.ttf"), InstallFolders::Font("DejaVuSans-Bold.ttf")) {}

FontCache::FontCache(std::string regularPath, std::string boldPath)
    : _regularPath(std::move(regularPath)), _boldPath(std::move(boldPath)) {
    _ready = TTF_Init() == 0;
    if (!_ready) Log::Error(std::string("text drawing unavailable: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ready) TTF_Quit();
}

// The cache owns the returned font: callers must not close it, nor keep it across a later call,
// which may empty the cache.
TTF_Font* FontCache::Get(bool bold, int pixels) {
    if (!_ready || pixels <= 0) return nullptr;
    const auto key = std::make_pair(bold, pixels);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    if (_fonts.size() >= MaxOpenFonts) {
        for (auto& [k, font] : _fonts)
            if (font) TTF_CloseFont(font);
        _fonts.clear();
    }
    TTF_Font* font = TTF_OpenFont((bold ? _boldPath : _regularPath).c_str(), pixels);
    if (!font && !_warned) {
        _warned = true;
        Log::Error(std::string("font not found: ") + TTF_GetError());
    }
    // A failed open is stored as null too, so the file is not tried again on each request.
    _fonts[key] = font;
    return font;
}

}  // namespace engine
