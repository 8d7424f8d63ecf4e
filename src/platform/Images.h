#pragma once
// Picture files in and out of memory: PNG and JPEG bytes become a Texture, a Texture becomes PNG
// bytes. Anything that is not a whole, sensibly sized PNG or JPEG gives an empty result; the
// caller treats it like a missing file.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Sprite.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Unknown;
    int width = 0;
    int height = 0;
};

class Images {
public:
    // Larger pictures are refused before any pixel is decoded: a file the player dropped in must
    // not make us allocate gigabytes on the strength of its header.
    static constexpr int MaxSide = 8192;
    static constexpr long long MaxPixels = 64LL * 1024 * 1024;

    // Format and size from the header alone (PNG's IHDR, JPEG's frame marker); nothing when the
    // bytes are neither, are cut short before the size, or declare a size outside the limits.
    static std::optional<ImageHeader> ReadHeader(std::string_view bytes);

    // RGBA pixels, top row first. Empty when the bytes are not a complete PNG or JPEG.
    static TexturePtr Decode(std::string_view bytes, std::string name = {});

    // PNG file bytes of the texture; nothing for an empty or inconsistent texture.
    static std::optional<std::string> EncodePng(const Texture& texture);
};

}  // namespace engine
