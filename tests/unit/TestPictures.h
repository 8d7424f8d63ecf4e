#pragma once
// Small hand-made pictures and a throw-away folder for the image, store and theme tests.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "platform/files/Files.h"
#include "platform/files/Images.h"
#include "platform/scene/Sprite.h"

namespace testpictures {

struct Rgba {
    std::uint8_t r, g, b, a;
};

inline engine::Texture Solid(int width, int height, Rgba c) {
    engine::Texture t;
    t.width = width;
    t.height = height;
    for (int i = 0; i < width * height; ++i) t.pixels.insert(t.pixels.end(), {c.r, c.g, c.b, c.a});
    return t;
}

inline void SetPixel(engine::Texture& t, int x, int yFromTop, Rgba c) {
    auto* p = t.pixels.data() + (static_cast<std::size_t>(yFromTop) * t.width + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

inline std::string Png(const engine::Texture& t) { return engine::Images::EncodePng(t).value(); }
inline std::string Png(int width, int height, Rgba c) { return Png(Solid(width, height, c)); }

// A folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() / ("theme-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return _path.string(); }
    std::string Write(const std::string& relative, const std::string& bytes) const {
        const auto file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        engine::Files::WriteAll(file.string(), bytes);
        return file.string();
    }

private:
    std::filesystem::path _path;
};

// A baseline JPEG of one colour, through the same library the game decodes with.
inline std::string Jpeg(int width, int height, Rgba c) {
    TempDir dir;
    const engine::Texture t = Solid(width, height, c);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(t.pixels.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    const std::string file = dir.Path() + "/p.jpg";
    const int rc = IMG_SaveJPG(s, file.c_str(), 95);
    SDL_FreeSurface(s);
    return rc == 0 ? engine::Files::ReadAll(file).value_or("") : std::string();
}

inline void PutBe16(std::string& b, std::size_t at, unsigned v) {
    b[at] = static_cast<char>(v >> 8 & 0xFF);
    b[at + 1] = static_cast<char>(v & 0xFF);
}

inline std::uint32_t Crc32(const std::string& bytes, std::size_t from, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + count; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The same file claiming another size in its IHDR, with a correct checksum so that only the
// size gives it away.
inline std::string WithPngSize(std::string png, std::uint32_t width, std::uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i) & 0xFF);
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i) & 0xFF);
    }
    const std::uint32_t crc = Crc32(png, 12, 17);  // type and data of IHDR
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i) & 0xFF);
    return png;
}

// The same JPEG claiming another size in its start-of-frame marker.
// The JPEG with a second, smaller frame header that only a reader taking "FF 00" after the start
// as a marker finds: such a reader skips the real header segments as that marker's data and
// lands on the small frame, hidden in a comment, while the decoder takes "FF 00" for a stuffed
// zero and decodes the real frame.
inline std::string WithFrameHiddenBehindStuffedZero(const std::string& jpeg, unsigned width, unsigned height) {
    const std::size_t scan = jpeg.find("\xFF\xDA", 2);
    const std::string fakeFrame = std::string("\xFF\xC0\x00\x0B\x08", 5) + char(height >> 8) + char(height & 0xFF) +
                                  char(width >> 8) + char(width & 0xFF) + std::string("\x01\x01\x11\x00", 4);
    const std::size_t skip = scan + 4;  // from the false marker's length to the small frame
    const std::string comment = std::string("\xFF\xFE", 2) + char((fakeFrame.size() + 2) >> 8) +
                                char((fakeFrame.size() + 2) & 0xFF) + fakeFrame;
    return jpeg.substr(0, 2) + std::string("\xFF\x00", 2) + char(skip >> 8) + char(skip & 0xFF) +
           jpeg.substr(2, scan - 2) + comment + jpeg.substr(scan);
}

inline std::string WithJpegSize(std::string jpeg, unsigned width, unsigned height) {
    std::size_t pos = 2;
    while (pos + 4 < jpeg.size()) {
        const unsigned marker = static_cast<unsigned char>(jpeg[pos + 1]);
        const std::size_t length = static_cast<unsigned char>(jpeg[pos + 2]) << 8 | static_cast<unsigned char>(jpeg[pos + 3]);
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            PutBe16(jpeg, pos + 5, height);
            PutBe16(jpeg, pos + 7, width);
            return jpeg;
        }
        pos += 2 + length;
    }
    return {};
}

}  // namespace testpictures
