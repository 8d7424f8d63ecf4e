#pragma once
// Pictures. A Texture holds pixels (and, once drawn, the renderer's copy of them); a Sprite is a
// region of a texture with a size in world units. A missing picture is an empty Sprite.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Shown.h"

namespace engine {

struct Texture {
    int width = 0;
    int height = 0;
    // Straight (not premultiplied) RGBA, 4 bytes a pixel, top row first as decoded from files.
    std::vector<std::uint8_t> pixels;
    std::string name;
    // The drawing backend's copy, made on first draw and released with the texture.
    std::shared_ptr<void> native;
    // Reads the pixels again from where they came from (a packaged picture's file), so that they
    // need not stay in memory once the renderer holds its copy. Empty for pictures made at run
    // time, which keep their pixels. A picture whose pixels are changed must drop it.
    std::function<std::vector<std::uint8_t>()> reload;

    bool HasPixels() const {
        return width > 0 && height > 0 && pixels.size() >= static_cast<std::size_t>(width) * height * 4;
    }
    // Whoever reads the pixels calls this first: they may have been let go. False when there are
    // none to be had (an empty picture, or its file is gone or changed size).
    bool EnsurePixels() {
        if (HasPixels()) return true;
        if (!reload || width <= 0 || height <= 0) return false;
        pixels = reload();
        if (pixels.size() == static_cast<std::size_t>(width) * height * 4) return true;
        pixels.clear();
        return false;
    }
    // Calls read(texture) with the pixels in memory, and lets them go again afterwards if they
    // had been let go before. False, without a call, when there are none to be had.
    template <typename Read>
    bool ReadPixels(Read&& read) {
        const bool had = HasPixels();
        if (!EnsurePixels()) return false;
        read(static_cast<const Texture&>(*this));
        if (!had) ReleasePixels();
        return true;
    }
    // Called by whoever changed the pixels: the renderer's copy shows the old ones.
    void PixelsChanged() {
        native.reset();
        ShownChanges::Mark();
    }
    // Lets the pixels go when they can be read again; a picture made at run time keeps them.
    void ReleasePixels() {
        if (!reload) return;
        pixels.clear();
        pixels.shrink_to_fit();
    }
};

using TexturePtr = std::shared_ptr<Texture>;

struct Sprite {
    TexturePtr texture;
    Rect rect;  // region of the texture in pixels (x, y from the top left)
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};  // normalised, (0, 0) the bottom left

    bool IsEmpty() const { return !texture; }
    explicit operator bool() const { return !IsEmpty(); }
    // Size in world units; an empty sprite has none.
    Vec2 Size() const {
        if (IsEmpty() || pixelsPerUnit <= 0) return {0, 0};
        return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
    }
    bool operator==(const Sprite& o) const {
        return texture == o.texture && rect == o.rect && pixelsPerUnit == o.pixelsPerUnit && pivot == o.pivot;
    }

    // The whole texture as one sprite.
    static Sprite FromTexture(TexturePtr texture, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}) {
        Sprite s;
        if (!texture) return s;
        s.rect = Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height));
        s.texture = std::move(texture);
        s.pixelsPerUnit = pixelsPerUnit;
        s.pivot = pivot;
        return s;
    }
};

}  // namespace engine
