#include "platform/render/DrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace engine {

// Shared by the context and every texture it made: a texture outliving its renderer must not
// hand SDL a pointer the renderer already freed.
struct DrawContext::Life {
    bool alive = true;
};

struct DrawContext::ScaledVariant {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    int width = 0, height = 0;
    int flip = SDL_FLIP_NONE;
    long long lastFrame = 0;  // the frame it was last drawn or asked for in
    // A rectangle of opaque pixels only (a card or a window between its rounded corners and soft
    // rim): copying it gives the same pixels as blending it, many times faster.
    SDL_Rect opaque{};
};

struct DrawContext::NativeEntry {
    SDL_Texture* texture = nullptr;
    const void* owner = nullptr;
    bool target = false;
    bool opaque = false;  // every pixel opaque: drawn without blending when not faded
    long long fullUsed = 0;  // the frame the full-size copy was last drawn from or copied
    std::shared_ptr<void> life;
    std::vector<ScaledVariant> scaled;
    std::vector<ScaledVariant> asked;  // sizes asked for lately that have no copy yet
    std::vector<ScaledVariant> particleSizes;  // kept for good: particles come back to every size
    ~NativeEntry() {
        if (!life || !*static_cast<bool*>(life.get())) return;
        for (auto& v : scaled) SDL_DestroyTexture(v.texture);
        for (auto& v : particleSizes) SDL_DestroyTexture(v.texture);
        if (texture) SDL_DestroyTexture(texture);
    }
};

namespace {

// A card rarely needs more sizes at once than its place on the table and in a fan.
constexpr std::size_t MaxScaledVariants = 3;
// Two seconds of drawn frames.
constexpr long long UnusedFrames = 120;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// One axis of ClipToScreen: the drawn span [start, start + length) and the source span
// [from, from + count), mirrored when `flipped`, cut to [0, limit). False when nothing is left.
bool ClipAxis(float& start, float& length, int& from, int& count, bool flipped, float limit) {
    const float end = start + length;
    const float visibleStart = std::max(start, 0.0f), visibleEnd = std::min(end, limit);
    if (visibleEnd <= visibleStart || count <= 0) return false;
    if (visibleStart == start && visibleEnd == end) return true;
    float f0 = (visibleStart - start) / length, f1 = (visibleEnd - start) / length;
    if (flipped) std::tie(f0, f1) = std::pair{1 - f1, 1 - f0};
    // Whole source pixels, rounded outwards, and the drawn span that matches them exactly.
    const int s0 = static_cast<int>(std::floor(from + f0 * count)), s1 = static_cast<int>(std::ceil(from + f1 * count));
    float g0 = static_cast<float>(s0 - from) / count, g1 = static_cast<float>(s1 - from) / count;
    if (flipped) std::tie(g0, g1) = std::pair{1 - g1, 1 - g0};
    from = s0;
    count = s1 - s0;
    start += g0 * length;
    length = (g1 - g0) * length;
    return count > 0;
}

// Cuts an unturned draw to the part that lands on the screen. The software renderer scales the
// whole picture into a buffer of its drawn size first, so a picture drawn far larger than the
// screen (the background before the first layout) would cost that much memory for a frame.
bool ClipToScreen(SDL_Rect& source, Vec2& center, Vec2& size, Vec2 screen) {
    float x = center.x - std::abs(size.x) / 2, w = std::abs(size.x);
    float y = center.y - std::abs(size.y) / 2, h = std::abs(size.y);
    if (!ClipAxis(x, w, source.x, source.w, size.x < 0, screen.x) ||
        !ClipAxis(y, h, source.y, source.h, size.y < 0, screen.y))
        return false;
    center = {x + w / 2, y + h / 2};
    size = {size.x < 0 ? -w : w, size.y < 0 ? -h : h};
    return true;
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// The opaque run across the middle row of ARGB pixels, then as many rows above and below as are
// opaque all along it; empty when the middle row has no opaque pixel.
SDL_Rect OpaqueBand(const std::vector<Uint32>& pixels, int width, int height) {
    const auto opaque = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x] >> 24 == 0xff; };
    const int middle = height / 2;
    int left = 0;
    while (left < width && !opaque(left, middle)) ++left;
    int right = left;
    while (right < width && opaque(right, middle)) ++right;
    if (right <= left) return {};
    const auto opaqueRow = [&](int y) {
        for (int x = left; x < right; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    int top = middle, bottom = middle + 1;
    while (top > 0 && opaqueRow(top - 1)) --top;
    while (bottom < height && opaqueRow(bottom)) ++bottom;
    return {left, top, right - left, bottom - top};
}

}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer) : _renderer(renderer), _life(std::make_shared<Life>()) {
    // Cards are drawn scaled; linear filtering keeps their edges smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawContext::~DrawContext() {
    _white.reset();
    _life->alive = false;
}

Vec2 DrawContext::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* DrawContext::Cached(Texture& texture, bool target) const {
    const NativeEntry* n = Entry(texture);
    if (!n || (target && !n->target)) return nullptr;
    return n->texture;
}

SDL_Texture* DrawContext::Attach(Texture& texture, SDL_Texture* made, bool target) {
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    auto n = std::make_shared<NativeEntry>();
    n->texture = made;
    n->owner = this;
    n->target = target;
    // The aliasing constructor shares ownership of Life while pointing at its flag.
    n->life = std::shared_ptr<void>(_life, &_life->alive);
    texture.native = std::move(n);
    ++_uploads;
    return made;
}

DrawContext::NativeEntry* DrawContext::Entry(Texture& texture) const {
    if (!texture.native) return nullptr;
    auto* n = static_cast<NativeEntry*>(texture.native.get());
    return n->owner == this && *static_cast<bool*>(n->life.get()) ? n : nullptr;
}

SDL_Texture* DrawContext::Native(Texture& texture) {
    NativeEntry* entry = Entry(texture);
    if (entry && (entry->texture || entry->target)) return entry->texture;
    if (!texture.EnsurePixels()) return nullptr;
    // ARGB8888 is what every SDL renderer, the software one included, blits fastest.
    SDL_Texture* made =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
    if (!made) return nullptr;
    std::vector<Uint8> converted(texture.pixels.size());
    SDL_ConvertPixels(texture.width, texture.height, SDL_PIXELFORMAT_RGBA32, texture.pixels.data(), texture.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), texture.width * 4);
    SDL_UpdateTexture(made, nullptr, converted.data(), texture.width * 4);
    bool opaque = true;
    for (std::size_t i = 3; i < texture.pixels.size() && opaque; i += 4) opaque = texture.pixels[i] == 255;
    if (entry) {
        // Made again for a new size after it was let go; the kept copies stay.
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        entry->texture = made;
        ++_uploads;
    } else {
        Attach(texture, made, false);
        entry = Entry(texture);
    }
    entry->opaque = opaque;
    entry->fullUsed = _frame;
    // The renderer's copy is all drawing needs from now on.
    texture.ReleasePixels();
    return made;
}

SDL_Texture* DrawContext::RenderTarget(Texture& texture) {
    if (SDL_Texture* t = Cached(texture, true)) return t;
    if (texture.width <= 0 || texture.height <= 0) return nullptr;
    SDL_Texture* made =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texture.width, texture.height);
    if (made) {
        // A new target holds whatever memory it got; a camera that never clears would show it.
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, made);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderTarget(_renderer, previous);
    }
    return Attach(texture, made, true);
}

SDL_Texture* DrawContext::FromSurface(Texture& texture, SDL_Surface* surface) {
    if (!surface) return nullptr;
    texture.width = surface->w;
    texture.height = surface->h;
    return Attach(texture, SDL_CreateTextureFromSurface(_renderer, surface), false);
}

SDL_Texture* DrawContext::White() {
    if (_white) return static_cast<NativeEntry*>(_white.get())->texture;
    Texture white;
    white.width = white.height = 1;
    white.pixels = {255, 255, 255, 255};
    SDL_Texture* t = Native(white);
    _white = white.native;
    return t;
}

void DrawContext::Blit(SDL_Texture* texture, const SDL_Rect* source, Vec2 center, Vec2 size, float angle, Color tint) {
    if (!texture || tint.a <= 0) return;
    const float w = std::abs(size.x), h = std::abs(size.y);
    if (w < 0.01f || h < 0.01f) return;  // a card seen edge-on in its flip
    if (_fingerprinting) {
        Mix(texture);
        if (source) Mix(*source);
        Mix(center);
        Mix(size);
        Mix(angle);
        Mix(tint);
        return;
    }
    FlushFill(nullptr);
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    const SDL_FRect dst{center.x - w / 2, center.y - h / 2, w, h};
    int flip = SDL_FLIP_NONE;
    if (size.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (size.y < 0) flip |= SDL_FLIP_VERTICAL;
    ++_blits;
    if (angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(_renderer, texture, source, &dst);
    else
        SDL_RenderCopyExF(_renderer, texture, source, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

bool DrawContext::SameSize(const ScaledVariant& v, const SDL_Rect& source, int width, int height, int flip) {
    return v.width == width && v.height == height && v.flip == flip && SameRect(v.source, source);
}

const DrawContext::ScaledVariant* DrawContext::KeptCopy(Texture& texture, NativeEntry& entry, const SDL_Rect& source, int width, int height,
                                   int flip) {
    // A copy not drawn for a while is of a size the table has left: the picture as it was before
    // the first layout, the size before a resize.
    std::erase_if(entry.scaled, [&](const ScaledVariant& v) {
        if (_frame - v.lastFrame <= UnusedFrames) return false;
        SDL_DestroyTexture(v.texture);
        return true;
    });
    for (auto& v : entry.scaled)
        if (SameSize(v, source, width, height, flip)) {
            v.lastFrame = _frame;
            // Drawn from its copies alone for a while (a card at rest): the full-size picture goes
            // until a new size needs it, and comes back from the texture's pixels or its file.
            if (entry.texture && _frame - entry.fullUsed > UnusedFrames && (texture.reload || texture.HasPixels())) {
                SDL_DestroyTexture(entry.texture);
                entry.texture = nullptr;
            }
            return &v;
        }
    return nullptr;
}

bool DrawContext::AskedAgain(NativeEntry& entry, const SDL_Rect& source, int width, int height, int flip) {
    // A size asked for in one frame only is passing (a card in its flip turns through a new width
    // every frame) and is drawn scaled on the fly; a size asked for again in the next frame stays.
    std::erase_if(entry.asked, [&](const ScaledVariant& v) { return _frame - v.lastFrame > 1; });
    const auto asked = std::find_if(entry.asked.begin(), entry.asked.end(),
                                    [&](const ScaledVariant& v) { return SameSize(v, source, width, height, flip); });
    if (asked == entry.asked.end()) {
        entry.asked.push_back({nullptr, source, width, height, flip, _frame});
        return false;
    }
    return asked->lastFrame != _frame;  // the same back on many cards is still one frame
}

const DrawContext::ScaledVariant* DrawContext::MakeCopy(NativeEntry& entry, const SDL_Rect& source, int width,
                                                        int height, int flip) {
    std::erase_if(entry.asked, [&](const ScaledVariant& v) { return SameSize(v, source, width, height, flip); });
    // Larger than the screen (the background before the first layout): a copy would cost more
    // memory than the screen itself for a picture that mostly falls outside it.
    const Vec2 output = OutputSize();
    if (static_cast<double>(width) * height > static_cast<double>(output.x) * output.y) return nullptr;
    // A new size for the same part replaces one that is no longer drawn (the layout moved on),
    // rather than waiting for it to age.
    std::erase_if(entry.scaled, [&](const ScaledVariant& v) {
        if (!SameRect(v.source, source) || v.flip != flip || _frame - v.lastFrame <= 1) return false;
        SDL_DestroyTexture(v.texture);
        return true;
    });
    SDL_Texture* native = entry.texture;
    SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, made);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    // A mirrored picture (the right half of the background) is mirrored once, here.
    SDL_RenderCopyEx(_renderer, native, &source, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    ScaledVariant variant{made, source, width, height, flip, _frame};
    if (!entry.opaque) {
        // Read back once, so that the band found is that of the scaled pixels themselves.
        std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0)
            variant.opaque = OpaqueBand(pixels, width, height);
    }
    SDL_SetRenderTarget(_renderer, previous);

    if (entry.scaled.size() < MaxScaledVariants) {
        entry.scaled.push_back(variant);
        return &entry.scaled.back();
    }
    auto oldest = std::min_element(entry.scaled.begin(), entry.scaled.end(), [](const ScaledVariant& a, const ScaledVariant& b) {
        return a.lastFrame < b.lastFrame;
    });
    SDL_DestroyTexture(oldest->texture);
    *oldest = variant;
    return &*oldest;
}

void DrawContext::DrawCopy(const ScaledVariant& copy, bool opaque, Vec2 center, Color tint) {
    // Whole pixels: the copy is drawn one to one, without another scaling pass.
    const float left = std::round(center.x - copy.width / 2.0f), top = std::round(center.y - copy.height / 2.0f);
    const auto part = [&](int x, int y, int w, int h, SDL_BlendMode mode) {
        if (w <= 0 || h <= 0) return;
        const SDL_Rect source{x, y, w, h};
        SDL_SetTextureBlendMode(copy.texture, mode);
        Blit(copy.texture, &source, {left + x + w / 2.0f, top + y + h / 2.0f}, {float(w), float(h)}, 0, tint);
    };
    const SDL_Rect& o = opaque ? SDL_Rect{0, 0, copy.width, copy.height} : copy.opaque;
    if (tint.a >= 1 && o.w > 0 && o.h > 0) {
        const SDL_Rect covered{static_cast<int>(left) + o.x, static_cast<int>(top) + o.y, o.w, o.h};
        FlushFill(&covered);
    }
    if (opaque || tint.a < 1 || o.w <= 0 || o.h <= 0)
        return part(0, 0, copy.width, copy.height, opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The rim blended around the opaque middle, which is copied.
    part(0, 0, copy.width, o.y, SDL_BLENDMODE_BLEND);
    part(0, o.y, o.x, o.h, SDL_BLENDMODE_BLEND);
    part(o.x, o.y, o.w, o.h, SDL_BLENDMODE_NONE);
    part(o.x + o.w, o.y, copy.width - o.x - o.w, o.h, SDL_BLENDMODE_BLEND);
    part(0, o.y + o.h, copy.width, copy.height - o.y - o.h, SDL_BLENDMODE_BLEND);
}

void DrawContext::Draw(Texture& texture, const Rect* source, Vec2 center, Vec2 size, float angle, Color tint) {
    if (tint.a <= 0 || texture.width <= 0 || texture.height <= 0) return;
    SDL_Rect src = source ? SDL_Rect{static_cast<int>(source->x), static_cast<int>(source->y),
                                     static_cast<int>(source->width), static_cast<int>(source->height)}
                          : SDL_Rect{0, 0, texture.width, texture.height};
    if (_fingerprinting) {
        // What the frame shows, not how: a picture that was let go is not made again for this.
        // A changed picture (its renderer's copy reset) changes the entry's address.
        if (std::abs(size.x) < 0.01f || std::abs(size.y) < 0.01f) return;
        Mix(&texture);
        Mix(texture.native.get());
        Mix(src);
        Mix(center);
        Mix(size);
        Mix(angle);
        Mix(tint);
        return;
    }
    const int w = static_cast<int>(std::lround(std::abs(size.x))), h = static_cast<int>(std::lround(std::abs(size.y)));
    const int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
    NativeEntry* entry = Entry(texture);
    // A camera's target changes every frame, so a copy of it would show an old picture.
    const bool copied = _software && !(entry && entry->target) && angle == 0 &&
                        (w != src.w || h != src.h || flip != SDL_FLIP_NONE);
    if (copied) {
        if (w <= 0 || h <= 0) return;
        if (const ScaledVariant* kept = entry ? KeptCopy(texture, *entry, src, w, h, flip) : nullptr)
            return DrawCopy(*kept, entry->opaque, center, tint);
    }
    const bool known = entry != nullptr;
    bool again = copied && known && AskedAgain(*entry, src, w, h, flip);
    if (copied && known && !again && !entry->texture) {
        // Passing through a size (a card in its flip) while the full-size picture is let go: a
        // kept copy of the same part, scaled on the fly, rather than reading the file again.
        for (const ScaledVariant& v : entry->scaled)
            if (SameRect(v.source, src) && v.flip == flip) {
                SDL_SetTextureBlendMode(v.texture, SDL_BLENDMODE_BLEND);
                Blit(v.texture, nullptr, center, {float(w), float(h)}, 0, tint);
                return;
            }
    }
    SDL_Texture* native = Native(texture);
    if (!native) return;
    entry = Entry(texture);
    entry->fullUsed = _frame;
    const bool opaque = entry->opaque && tint.a >= 1;
    if (copied) {
        if (!known) again = AskedAgain(*entry, src, w, h, flip);  // the first time: only noted
        if (again)
            if (const ScaledVariant* made = MakeCopy(*entry, src, w, h, flip))
                return DrawCopy(*made, entry->opaque, center, tint);
        if (!ClipToScreen(src, center, size, OutputSize())) return;
    }
    SDL_SetTextureBlendMode(native, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Blit(native, &src, center, size, angle, tint);
}

void DrawContext::DrawStretched(Texture& texture, const Rect* source, Vec2 center, Vec2 size, float angle, Color tint) {
    SDL_Texture* native = Native(texture);
    if (!native) return;
    const SDL_Rect src = source ? SDL_Rect{static_cast<int>(source->x), static_cast<int>(source->y),
                                           static_cast<int>(source->width), static_cast<int>(source->height)}
                                : SDL_Rect{0, 0, texture.width, texture.height};
    if (_fingerprinting || !_software) {
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        return Blit(native, &src, center, size, angle, tint);
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    // Scaling, and turning most of all, while blending is what the software renderer does
    // slowly; a particle is drawn unturned from a copy at a size rounded to a few steps.
    auto* n = static_cast<NativeEntry*>(texture.native.get());
    const auto rounded = [](float v) {
        const int px = std::max(1, static_cast<int>(std::lround(std::abs(v))));
        const int step = std::max(1, px / 12);
        return std::max(1, (px + step / 2) / step * step);
    };
    const int w = rounded(size.x), h = rounded(size.y);
    SDL_Texture* copy = nullptr;
    for (auto& v : n->particleSizes)
        if (v.width == w && v.height == h && SameRect(v.source, src)) copy = v.texture;
    if (!copy) {
        copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!copy) return;
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, copy);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_RenderCopy(_renderer, native, &src, nullptr);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(_renderer, previous);
        n->particleSizes.push_back({copy, src, w, h, SDL_FLIP_NONE, 0});
    }
    const Vec2 snapped{std::round(center.x - w / 2.0f) + w / 2.0f, std::round(center.y - h / 2.0f) + h / 2.0f};
    Blit(copy, nullptr, snapped, {float(w), float(h)}, 0, tint);
}

void DrawContext::DrawDissolved(const TexturePtr& texture, const Material& material, const Rect* source, Vec2 center,
                                Vec2 size, float angle, Color tint) {
    if (!texture || !material.noise) return;
    const int step = static_cast<int>(std::ceil(std::clamp(material.Threshold(), 0.0f, 1.0f) * DissolveSteps));
    if (step >= DissolveSteps) return;  // dissolved away
    if (step <= 0) return Draw(*texture, source, center, size, angle, tint);
    auto& entry = _dissolved[{texture.get(), step}];
    if (entry.source.expired() || entry.source.lock() != texture || !entry.picture) {
        // The cut-off with a soft band above it, so the edge of what remains frays.
        constexpr float Band = 0.08f;
        const float threshold = static_cast<float>(step) / DissolveSteps;
        TexturePtr picture;
        texture->ReadPixels([&](const Texture& source) {
            picture = std::make_shared<Texture>(source);
            picture->native.reset();
            picture->reload = nullptr;  // its pixels are its own now
        });
        if (!picture) return;
        material.noise->ReadPixels([&](const Texture& noise) {
            for (int y = 0; y < picture->height; ++y)
                for (int x = 0; x < picture->width; ++x) {
                    const int nx = x * noise.width / picture->width, ny = y * noise.height / picture->height;
                    const float n = noise.pixels[(static_cast<std::size_t>(ny) * noise.width + nx) * 4] / 255.0f;
                    const float keep = std::clamp((n - threshold) / Band, 0.0f, 1.0f);
                    auto& alpha = picture->pixels[(static_cast<std::size_t>(y) * picture->width + x) * 4 + 3];
                    alpha = static_cast<Uint8>(std::lround(alpha * keep));
                }
        });
        entry = {texture, std::move(picture)};
    }
    Draw(*entry.picture, source, center, size, angle, tint);
    // The step lives and dies with this context, so its renderer's copy is all it will need.
    if (Cached(*entry.picture, false)) std::vector<Uint8>().swap(entry.picture->pixels);
}

void DrawContext::FillRect(Vec2 center, Vec2 size, Color color) {
    if (color.a <= 0) return;
    const float w = std::abs(size.x), h = std::abs(size.y);
    if (w < 0.01f || h < 0.01f) return;
    if (_fingerprinting) {
        Mix(center);
        Mix(size);
        Mix(color);
        return;
    }
    FlushFill(nullptr);
    ++_blits;
    _heldFill = HeldFill{center, {w, h}, color};
    if (color.a >= 1) FlushFill(nullptr);
}

void DrawContext::FlushFill(const SDL_Rect* covered) {
    if (!_heldFill) return;
    const HeldFill fill = *_heldFill;
    _heldFill.reset();
    SDL_SetRenderDrawBlendMode(_renderer, fill.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Color c = fill.color;
    SDL_SetRenderDrawColor(_renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    const SDL_FRect rect{fill.center.x - fill.size.x / 2, fill.center.y - fill.size.y / 2, fill.size.x, fill.size.y};
    const SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                         static_cast<int>(rect.h)};
    SDL_Rect inside{};
    // Only a fill on whole pixels is cut, so that its parts cover exactly the pixels it would.
    if (covered && whole.x == rect.x && whole.y == rect.y && whole.w == rect.w && whole.h == rect.h &&
        SDL_IntersectRect(&whole, covered, &inside)) {
        const int right = inside.x + inside.w, bottom = inside.y + inside.h;
        const SDL_Rect parts[] = {{whole.x, whole.y, whole.w, inside.y - whole.y},
                                  {whole.x, inside.y, inside.x - whole.x, inside.h},
                                  {right, inside.y, whole.x + whole.w - right, inside.h},
                                  {whole.x, bottom, whole.w, whole.y + whole.h - bottom}};
        for (const SDL_Rect& part : parts)
            if (part.w > 0 && part.h > 0) SDL_RenderFillRect(_renderer, &part);
    } else {
        SDL_RenderFillRectF(_renderer, &rect);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void DrawContext::Clear(Color c) {
    if (_fingerprinting) {
        Mix(c);
        return;
    }
    FlushFill(nullptr);
    SDL_SetRenderDrawColor(_renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderClear(_renderer);
}

}  // namespace engine

namespace engine {

void DrawContext::SetTarget(SDL_Texture* target) {
    if (_fingerprinting) {
        Mix(target);
        return;
    }
    FlushFill(nullptr);
    SDL_SetRenderTarget(_renderer, target);
}

void DrawContext::EndFrame() {
    if (_fingerprinting) return;
    FlushFill(nullptr);
    ++_frame;
}

void DrawContext::BeginFingerprint() {
    _fingerprinting = true;
    _fingerprint = 14695981039346656037ull;
}

std::uint64_t DrawContext::EndFingerprint() {
    // A texture freed and another made at the same address must not pass for the old one: every
    // upload counts, and so does the size of the picture.
    Mix(_uploads);
    Mix(OutputSize());
    _fingerprinting = false;
    return _fingerprint;
}

void DrawContext::Mix(const void* data, std::size_t size) {
    // FNV-1a over 64 bits: quick, and two different frames sharing a fingerprint is not a worry.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) _fingerprint = (_fingerprint ^ bytes[i]) * 1099511628211ull;
}

}  // namespace engine
