// A picture file: the header check and the decoder, as the theme and the custom backs use them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files/Images.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto header = engine::Images::ReadHeader(bytes);
    const auto texture = engine::Images::Decode(bytes);
    // A decoded picture has the size its header declared, within the limits, with every pixel.
    if (texture) {
        if (!header || texture->width != header->width || texture->height != header->height) __builtin_trap();
        if (texture->pixels.size() != static_cast<std::size_t>(texture->width) * texture->height * 4) __builtin_trap();
    }
    return 0;
}
