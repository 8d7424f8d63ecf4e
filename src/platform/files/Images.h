#pragma once
// Picture files in and out of memory: PNG and JPEG bytes become a Texture, a Texture becomes PNG
// bytes. Anything that is not a whole, sensibly sized PNG or JPEG gives an empty result; the
// caller treats it like a missing file.
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Sprite.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Unknown;
    int width = 0;
    int height = 0;
};

// The largest picture a caller accepts, checked against the header before any pixel is decoded.
struct ImageLimits {
    int maxSide = 8192;
    long long maxPixels = 64LL * 1024 * 1024;
};

class Images {
public:
    // Larger pictures are refused before any pixel is decoded: a file must not make us allocate
    // gigabytes on the strength of its header. Packaged art stays far below these.
    static constexpr ImageLimits DefaultLimits{};

    // Format and size from the header alone (PNG's IHDR, JPEG's frame marker); nothing when the
    // bytes are neither, are cut short before the size, or declare a size outside the limits.
    static std::optional<ImageHeader> ReadHeader(std::string_view bytes, ImageLimits limits = DefaultLimits);

    // RGBA pixels, top row first. Empty when the bytes are not a complete PNG or JPEG within the
    // limits.
    static TexturePtr Decode(std::string_view bytes, std::string name = {}, ImageLimits limits = DefaultLimits);

    // PNG file bytes of the texture; nothing for an empty or inconsistent texture.
    static std::optional<std::string> EncodePng(const Texture& texture);
};

}  // namespace engine
