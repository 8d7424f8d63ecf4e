#pragma once
// The picture operations that turn a framed part of a photo into a card back. Pixels are
// straight RGBA; rows are counted from the bottom as the framing measures them.
#include "platform/scene/Sprite.h"

namespace klondike {

enum class FilterMode { Point, Bilinear };

class TextureScaler {
public:
    // Resamples the whole texture to width x height; its content is replaced. Bilinear sampling
    // reads the four nearest source pixels of each result pixel's centre.
    static void Scale(engine::Texture& tex, int width, int height, FilterMode mode);
    // top's colour over bot's, by top's alpha; bot's alpha stays. top needs at least as many
    // pixels as bot (the card border has the custom back's size); a smaller top changes nothing.
    static void Merge(engine::Texture& bot, const engine::Texture& top);
    // Clears the pixels outside a quarter circle of radius r in each corner to transparent black.
    static void RoundCorners(engine::Texture& tex, int r);
    // The block of size w x h whose lower-left pixel is (x, y), counted from the bottom row;
    // the part outside the texture is cut off.
    static engine::Texture Crop(const engine::Texture& tex, int x, int y, int w, int h);
};

}  // namespace klondike
