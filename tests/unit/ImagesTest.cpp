// Picture decoding and encoding: byte order, row order, headers, and the files we refuse.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/files/Images.h"
#include "unit/TestPictures.h"

using engine::ImageFormat;
using engine::Images;
using namespace testpictures;

namespace {

// 3 x 2, every pixel different and half of them partly transparent, so a swapped channel, a
// flipped row order or premultiplied alpha all change some byte.
engine::Texture Fixture() {
    engine::Texture t = Solid(3, 2, {0, 0, 0, 255});
    SetPixel(t, 0, 0, {255, 0, 0, 255});
    SetPixel(t, 1, 0, {0, 255, 0, 128});
    SetPixel(t, 2, 0, {0, 0, 255, 255});
    SetPixel(t, 0, 1, {10, 20, 30, 40});
    SetPixel(t, 1, 1, {200, 100, 50, 255});
    SetPixel(t, 2, 1, {1, 2, 3, 0});
    return t;
}

}  // namespace

TEST(ImagesTest, PngRoundTripKeepsEveryByteTopRowFirst) {
    const engine::Texture original = Fixture();
    const auto png = Images::EncodePng(original);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->substr(1, 3), "PNG");

    const engine::TexturePtr decoded = Images::Decode(*png, "fixture");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->name, "fixture");
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(ImagesTest, EncodingAnInconsistentTextureGivesNothing) {
    engine::Texture empty;
    EXPECT_FALSE(Images::EncodePng(empty));
    engine::Texture shortPixels = Solid(4, 4, {1, 2, 3, 4});
    shortPixels.pixels.resize(10);
    EXPECT_FALSE(Images::EncodePng(shortPixels));
}

TEST(ImagesTest, JpegDecodesToItsSizeAndColour) {
    const std::string jpeg = Jpeg(16, 8, {220, 30, 40, 255});
    ASSERT_FALSE(jpeg.empty()) << "the image library cannot write JPEG";
    const auto header = Images::ReadHeader(jpeg);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, ImageFormat::Jpeg);
    EXPECT_EQ(header->width, 16);
    EXPECT_EQ(header->height, 8);

    const engine::TexturePtr t = Images::Decode(jpeg);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->pixels.size(), 16u * 8 * 4);
    // Lossy, so near the colour; opaque since JPEG has no alpha.
    EXPECT_NEAR(t->pixels[0], 220, 8);
    EXPECT_NEAR(t->pixels[1], 30, 8);
    EXPECT_NEAR(t->pixels[2], 40, 8);
    EXPECT_EQ(t->pixels[3], 255);
}

struct HeaderCase {
    const char* name;
    std::uint32_t width, height;
    bool accepted;
    friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class ImageHeaderLimits : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaderLimits, SizesOutsideTheLimitsAreRefusedFromTheHeader) {
    const HeaderCase& c = GetParam();
    const std::string png = WithPngSize(Png(2, 2, {9, 9, 9, 255}), c.width, c.height);
    const auto header = Images::ReadHeader(png);
    ASSERT_EQ(header.has_value(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(header->format, ImageFormat::Png);
        EXPECT_EQ(header->width, static_cast<int>(c.width));
        EXPECT_EQ(header->height, static_cast<int>(c.height));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageHeaderLimits,
                         ::testing::Values(HeaderCase{"custom_back", 144, 220, true},
                                           HeaderCase{"largest", 8192, 8192, true},
                                           HeaderCase{"one_too_wide", 8193, 1, false},
                                           HeaderCase{"one_too_tall", 1, 8193, false},
                                           HeaderCase{"huge", 20000, 20000, false},
                                           HeaderCase{"zero_width", 0, 10, false},
                                           HeaderCase{"sign_bit", 0x80000001u, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RejectCase {
    const char* name;
    std::string bytes;
    friend void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<RejectCase> RejectCases() {
    const std::string png = Png(Solid(40, 30, {90, 120, 200, 255}));
    const std::string jpeg = Jpeg(64, 64, {30, 160, 60, 255});
    std::vector<RejectCase> cases = {
        {"empty", ""},
        {"text", "<settings>not a picture</settings>"},
        {"png_signature_only", png.substr(0, 8)},
        {"png_cut_in_header", png.substr(0, 20)},
        {"png_cut_in_pixels", png.substr(0, png.size() / 2)},
        {"png_without_its_end", png.substr(0, png.size() - 12)},
        {"png_claims_20000_square", WithPngSize(png, 20000, 20000)},
        // 80 bytes: a data chunk that claims 4 kB runs past the end, with an "IEND" in what is left.
        {"png_chunk_past_the_end", png.substr(0, 33) + std::string("\0\0\x10\0IDAT", 8) + std::string(23, 'x') +
                                       std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12) + std::string(4, '\0')},
        {"png_iend_not_last_chunk_whole", png.substr(0, png.size() - 4)},
        // 53 bytes: a gamma chunk that claims 20 bytes runs into the closing chunk. The decoder
        // read past the end, took the same chunk header again each time and never returned.
        {"png_gamma_chunk_past_the_end", png.substr(0, 33) + std::string("\0\0\0\x14gAMA", 8) +
                                             std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12)},
        {"gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)},
    };
    if (!jpeg.empty()) {
        cases.push_back({"jpeg_cut_in_scan", jpeg.substr(0, jpeg.size() * 3 / 4)});
        cases.push_back({"jpeg_cut_before_frame", jpeg.substr(0, 6)});
        cases.push_back({"jpeg_claims_20000_square", WithJpegSize(jpeg, 20000, 20000)});
        // The limits are checked on the header the decoder will use, not on a decoy.
        cases.push_back({"jpeg_real_frame_behind_a_false_marker", WithFrameHiddenBehindStuffedZero(jpeg, 16, 16)});
    }
    return cases;
}

class ImageRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ImageRejects, GivesAnEmptyTexture) {
    EXPECT_FALSE(Images::Decode(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(Files, ImageRejects, ::testing::ValuesIn(RejectCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImagesTest, TheUncutFilesOfTheRejectFixturesDecode) {
    // Guards the table above: its files are refused for what was done to them, not for being
    // unreadable to begin with.
    EXPECT_TRUE(Images::Decode(Png(Solid(40, 30, {90, 120, 200, 255}))));
    const std::string jpeg = Jpeg(64, 64, {30, 160, 60, 255});
    ASSERT_FALSE(jpeg.empty());
    EXPECT_TRUE(Images::Decode(jpeg));
    EXPECT_TRUE(Images::Decode(WithJpegSize(jpeg, 64, 64)));
}
