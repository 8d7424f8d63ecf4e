#include "platform/files/Images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Bytes = std::string_view;

unsigned Byte(Bytes b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
unsigned Be16(Bytes b, std::size_t i) { return Byte(b, i) << 8 | Byte(b, i + 1); }
std::uint32_t Be32(Bytes b, std::size_t i) { return static_cast<std::uint32_t>(Be16(b, i)) << 16 | Be16(b, i + 2); }

bool WithinLimits(long long width, long long height, ImageLimits limits) {
    return width > 0 && height > 0 && width <= limits.maxSide && height <= limits.maxSide &&
           width * height <= limits.maxPixels;
}

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

std::optional<ImageHeader> PngHeader(Bytes b) {
    // Signature, then the IHDR chunk: length (4), type (4), width (4), height (4).
    if (b.size() < 24 || b.substr(0, 8) != Bytes(PngSignature, 8) || b.substr(12, 4) != "IHDR") return std::nullopt;
    return ImageHeader{ImageFormat::Png, static_cast<int>(std::min<std::uint32_t>(Be32(b, 16), 1u << 30)),
                       static_cast<int>(std::min<std::uint32_t>(Be32(b, 20), 1u << 30))};
}

struct JpegLayout {
    ImageHeader header;
    std::size_t scanStart = 0;  // first byte after the start-of-scan marker
};

bool IsFrameMarker(unsigned m) {
    // Every start-of-frame kind except C4 (Huffman tables), C8 (reserved) and CC (arithmetic tables).
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the marker segments up to the first scan; a file cut short anywhere before it is refused.
std::optional<JpegLayout> JpegMarkers(Bytes b) {
    if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return std::nullopt;
    JpegLayout layout;
    bool haveFrame = false;
    std::size_t pos = 2;
    while (pos < b.size()) {
        if (Byte(b, pos) != 0xFF) return std::nullopt;
        while (pos < b.size() && Byte(b, pos) == 0xFF) ++pos;  // fill bytes
        if (pos >= b.size()) return std::nullopt;
        const unsigned marker = Byte(b, pos++);
        // "FF 00" is a stuffed zero, not a marker: the decoder steps over it and reads on, so
        // taking it for a segment would skip the frame the decoder uses.
        if (marker == 0x00) return std::nullopt;
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9) return std::nullopt;  // the end before any picture
        if (pos + 2 > b.size()) return std::nullopt;
        const std::size_t length = Be16(b, pos);
        if (length < 2 || pos + length > b.size()) return std::nullopt;
        if (IsFrameMarker(marker)) {
            if (length < 7) return std::nullopt;
            // Precision (1), height (2), width (2) after the length.
            layout.header = {ImageFormat::Jpeg, static_cast<int>(Be16(b, pos + 5)), static_cast<int>(Be16(b, pos + 3))};
            haveFrame = true;
        }
        if (marker == 0xDA) {
            if (!haveFrame) return std::nullopt;
            layout.scanStart = pos + length;
            return layout;
        }
        pos += length;
    }
    return std::nullopt;
}

// Every chunk of a PNG, from IHDR to IEND, lies whole inside the file. The decoder trusts chunk
// lengths: one that runs past the end made it read stale headers again and again, forever.
bool PngChunksComplete(Bytes b) {
    std::size_t pos = 8;
    bool first = true;
    while (pos + 12 <= b.size()) {
        const std::uint32_t length = Be32(b, pos);
        const Bytes type = b.substr(pos + 4, 4);
        if (length > 0x7FFFFFFFu || length > b.size() - pos - 12) return false;
        if (first && (type != "IHDR" || length != 13)) return false;
        if (type == "IEND") return length == 0;
        first = false;
        pos += 12 + length;
    }
    return false;
}

// A whole file ends with its closing marker: PNG's IEND chunk after chunks that all fit, JPEG's
// end-of-image after the scan (entropy-coded data never holds FF D9, since a data FF is always
// followed by 00). Decoders are lenient about missing tails and would hand back a half-grey
// picture.
bool IsComplete(Bytes b, ImageFormat format, std::size_t scanStart) {
    if (format == ImageFormat::Png) return PngChunksComplete(b);
    return b.find("\xFF\xD9", scanStart) != Bytes::npos;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Frees one of the streams below; the string behind it belongs to the caller.
int CloseStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// An SDL stream over the file's bytes, for the decoders. The PNG reader does not look at how much
// a read gave it and goes on with what was in its buffer before; so a read past the end fills
// the rest with FF bytes, which no PNG chunk header or checksum takes, and decoding stops with an
// error. (The JPEG reader counts the bytes it got and ends the picture itself.)
struct BytesSource {
    std::string_view bytes;
    std::size_t position = 0;
};

Sint64 SourceSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<BytesSource*>(rw->hidden.unknown.data1)->bytes.size());
}

Sint64 SourceSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* source = static_cast<BytesSource*>(rw->hidden.unknown.data1);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(source->position);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(source->bytes.size());
    if (base + offset < 0 || base + offset > static_cast<Sint64>(source->bytes.size())) return -1;
    source->position = static_cast<std::size_t>(base + offset);
    return base + offset;
}

size_t SourceRead(SDL_RWops* rw, void* data, size_t size, size_t count) {
    auto* source = static_cast<BytesSource*>(rw->hidden.unknown.data1);
    if (size == 0 || count > SIZE_MAX / size) return 0;
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, source->bytes.size() - source->position);
    std::memcpy(data, source->bytes.data() + source->position, given);
    std::memset(static_cast<std::uint8_t*>(data) + given, 0xFF, wanted - given);
    source->position += given;
    return given / size;
}

size_t SourceWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

// An SDL stream that appends to a string, for the PNG writer.
struct StringSink {
    std::string bytes;
    std::size_t position = 0;
};

Sint64 SinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<StringSink*>(rw->hidden.unknown.data1)->bytes.size());
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink->position);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(sink->bytes.size());
    if (base + offset < 0) return -1;
    sink->position = static_cast<std::size_t>(base + offset);
    return base + offset;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
    const std::size_t n = size * count;
    if (sink->bytes.size() < sink->position + n) sink->bytes.resize(sink->position + n);
    std::memcpy(sink->bytes.data() + sink->position, data, n);
    sink->position += n;
    return count;
}

// An SDL stream over `state` with these functions, freed by CloseStream when SDL is done.
SDL_RWops* Stream(void* state, Sint64 (*size)(SDL_RWops*), Sint64 (*seek)(SDL_RWops*, Sint64, int),
                  size_t (*read)(SDL_RWops*, void*, size_t, size_t),
                  size_t (*write)(SDL_RWops*, const void*, size_t, size_t)) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = state;
    rw->size = size;
    rw->seek = seek;
    rw->read = read;
    rw->write = write;
    rw->close = CloseStream;
    return rw;
}

}  // namespace

std::optional<ImageHeader> Images::ReadHeader(std::string_view bytes, ImageLimits limits) {
    std::optional<ImageHeader> header = PngHeader(bytes);
    if (!header) {
        if (auto jpeg = JpegMarkers(bytes)) header = jpeg->header;
    }
    if (!header || !WithinLimits(header->width, header->height, limits)) return std::nullopt;
    return header;
}

TexturePtr Images::Decode(std::string_view bytes, std::string name, ImageLimits limits) {
    std::size_t scanStart = 0;
    std::optional<ImageHeader> header = PngHeader(bytes);
    if (!header) {
        if (auto jpeg = JpegMarkers(bytes)) {
            header = jpeg->header;
            scanStart = jpeg->scanStart;
        }
    }
    if (!header || !WithinLimits(header->width, header->height, limits) ||
        !IsComplete(bytes, header->format, scanStart))
        return nullptr;

    BytesSource source{bytes};
    SDL_RWops* rw = Stream(&source, SourceSize, SourceSeek, SourceRead, SourceWrite);
    if (!rw) return nullptr;
    SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, header->format == ImageFormat::Png ? "PNG" : "JPG"));
    // The limits were checked on the header: a picture of another size is not the one checked.
    if (!decoded || decoded->w != header->width || decoded->h != header->height) return nullptr;
    // RGBA32 names the byte order (R, G, B, A in memory) whatever the machine's endianness.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->width = rgba->w;
    texture->height = rgba->h;
    texture->name = std::move(name);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    texture->pixels.resize(row * static_cast<std::size_t>(rgba->h));
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->pixels.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y, row);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return texture;
}

std::optional<std::string> Images::EncodePng(const Texture& texture) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() != static_cast<std::size_t>(texture.width) * texture.height * 4)
        return std::nullopt;
    // SDL only reads through the pointer here, the cast is for its C signature.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.pixels.data()),
                                                          texture.width, texture.height, 32, texture.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::nullopt;

    StringSink sink;
    SDL_RWops* rw = Stream(&sink, SinkSize, SinkSeek, SinkRead, SinkWrite);
    if (!rw) return std::nullopt;
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) return std::nullopt;
    return std::move(sink.bytes);
}

}  // namespace engine
