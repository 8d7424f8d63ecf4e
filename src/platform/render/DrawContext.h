#pragma once
// The drawing backend of one SDL renderer: the renderer's copies of engine textures (uploaded
// once and cached in Texture::native) and the one primitive everything is drawn with, a tinted,
// rotated, possibly mirrored copy of a texture region.
//
// A game that changes a texture's pixels resets `native` so that the next draw uploads again.
// A texture that can read its pixels again (Texture::reload) lets them go once uploaded.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/scene/Material.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;

namespace engine {

class DrawContext {
public:
    explicit DrawContext(SDL_Renderer* renderer);
    // Call before the renderer is destroyed; SDL frees its textures with it.
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    SDL_Renderer* Sdl() const { return _renderer; }
    Vec2 OutputSize() const;

    // The renderer's copy of `texture`, made on first use; null for an empty texture.
    SDL_Texture* Native(Texture& texture);
    // A texture cameras can draw into, cached in the texture's `native` slot like any other.
    SDL_Texture* RenderTarget(Texture& texture);
    // Takes the pixels of `surface` (which the caller still owns) as the renderer's copy of
    // `texture`, for pictures made on the fly such as rendered text.
    SDL_Texture* FromSurface(Texture& texture, SDL_Surface* surface);
    // A plain white pixel, tinted for plain-colour rectangles.
    SDL_Texture* White();

    // Draws `source` (the whole texture when null) into the rectangle of `size` pixels around
    // `center`, turned `angle` degrees clockwise. A negative size is a mirror image on that axis;
    // a size that rounds to nothing draws nothing.
    void Blit(SDL_Texture* texture, const SDL_Rect* source, Vec2 center, Vec2 size, float angle, Color tint);
    // A plain colour over an upright rectangle: filled directly, which the software renderer
    // does many times faster than stretching a one-pixel picture.
    // A translucent fill is held until the next draw: when that is a kept copy whose opaque
    // middle lands on it (a window over its shade), the fill leaves out what the copy covers.
    void FillRect(Vec2 center, Vec2 size, Color color);
    // Draws a held fill; called at the end of every pass that fills.
    void Flush() { FlushFill(nullptr); }
    // The same for an engine texture (uploaded on first use). On the software renderer an
    // unturned picture is drawn from a copy kept at its drawn size: scaling while blending is
    // what makes software frames slow, and cards keep their size from frame to frame.
    void Draw(Texture& texture, const Rect* source, Vec2 center, Vec2 size, float angle, Color tint);
    // Always scaled while drawn: for particles, whose sizes change every frame and are small
    // enough that stretching them costs little, where a kept copy per size would never be reused.
    void DrawStretched(Texture& texture, const Rect* source, Vec2 center, Vec2 size, float angle, Color tint);
    // Drawn through a dissolving material: the picture without the pixels whose noise lies below
    // the material's threshold. The threshold is taken in steps, each made once and kept.
    void DrawDissolved(const TexturePtr& texture, const Material& material, const Rect* source, Vec2 center, Vec2 size,
                       float angle, Color tint);
    void Clear(Color color);
    // Draws into `target` (a texture from RenderTarget), or into the screen when null.
    void SetTarget(SDL_Texture* target);

    // Called after each drawn frame.
    void EndFrame();

    // A frame walked between these two calls is not drawn: each call only adds its arguments to
    // a fingerprint of the frame, so a window can skip a frame that would look like the last one.
    // Uploads still happen (a new or changed picture changes the fingerprint too).
    void BeginFingerprint();
    std::uint64_t EndFingerprint();
    bool Fingerprinting() const { return _fingerprinting; }

    // Counts since creation, for tests and the benchmark.
    int Uploads() const { return _uploads; }
    int Blits() const { return _blits; }

private:
    struct Life;
    struct ScaledVariant;
    struct NativeEntry;
    SDL_Texture* Attach(Texture& texture, SDL_Texture* made, bool target);
    // The texture's entry made by this context (its full-size copy may have been let go).
    NativeEntry* Entry(Texture& texture) const;
    SDL_Texture* Cached(Texture& texture, bool target) const;
    void Mix(const void* data, std::size_t size);
    template <typename T>
    void Mix(const T& value) {
        Mix(&value, sizeof value);
    }
    // The software renderer's copies of a picture at the sizes it is drawn at.
    static bool SameSize(const ScaledVariant& v, const SDL_Rect& source, int width, int height, int flip);
    // The kept copy at that size, if any; lets go of the full-size picture once it is idle.
    const ScaledVariant* KeptCopy(Texture& texture, NativeEntry& entry, const SDL_Rect& source, int width, int height,
                                  int flip);
    // Whether that size was asked for in the frame before too; notes the request.
    bool AskedAgain(NativeEntry& entry, const SDL_Rect& source, int width, int height, int flip);
    // A new kept copy from the full-size picture; null when none is made.
    const ScaledVariant* MakeCopy(NativeEntry& entry, const SDL_Rect& source, int width, int height, int flip);
    // A kept copy drawn one to one on whole pixels; its opaque middle copied, not blended.
    void DrawCopy(const ScaledVariant& copy, bool opaque, Vec2 center, Color tint);

    // Draws the held fill, without the pixels of `covered` (whole pixels) when given.
    void FlushFill(const SDL_Rect* covered);

    struct Dissolved {
        std::weak_ptr<Texture> source;
        TexturePtr picture;
    };
    static constexpr int DissolveSteps = 24;

    SDL_Renderer* _renderer;
    std::shared_ptr<Life> _life;
    std::map<std::pair<const Texture*, int>, Dissolved> _dissolved;
    std::shared_ptr<void> _white;
    struct HeldFill {
        Vec2 center, size;
        Color color;
    };
    std::optional<HeldFill> _heldFill;
    bool _software = false;
    bool _fingerprinting = false;
    std::uint64_t _fingerprint = 0;
    long long _frame = 0;  // frames drawn, which is the clock kept copies age by
    int _uploads = 0;
    int _blits = 0;
};

}  // namespace engine
