#pragma once
// Pictures. A Texture holds pixels (and, once drawn, the renderer's copy of them); a Sprite is a
// region of a texture with a size in world units. A missing picture is an empty Sprite.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

struct Texture {
    int width = 0;
    int height = 0;
    // Straight (not premultiplied) RGBA, 4 bytes a pixel, top row first as decoded from files.
    std::vector<std::uint8_t> pixels;
    std::string name;
    // The drawing backend's copy, made on first draw and released with the texture.
    std::shared_ptr<void> native;
};

using TexturePtr = std::shared_ptr<Texture>;

struct Sprite {
    TexturePtr texture;
    Rect rect;                  // region of the texture in pixels (x, y from the top left)
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};     // normalised, (0, 0) the bottom left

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
