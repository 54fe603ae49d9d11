/*
 * Tests Texture2D: PNG writing and reading, refusal of bad files, pixel access by format, and
 * screen reads. Picture builds a repeatable image, and the round trip compares what comes back
 * with it byte for byte. For the refusals a good file is damaged at chosen offsets; FindChunk
 * locates the chunk, and FixCrc repairs its checksum when the fault under test lies behind the
 * checksum test. The PNG tests that need the log share a fixture that captures it.
 */
#include "engine/render/Texture2D.h"

#include "engine/Log.h"
#include "engine/render/Png.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// PNG stores its integers with the high byte first; the casts come before the shifts so that the
// top byte is shifted as unsigned.
std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
void PutBe32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The offset of the first chunk of that type (its length field), or 0.
std::size_t FindChunk(const std::vector<std::uint8_t>& png, const char* type) {
    // The walk starts after the 8-byte signature. A chunk is length (4), type (4), data and
    // checksum (4), so the next one lies 12 + length further on.
    for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + Be32(&png[at]))
        if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
    // 0 can stand for "not found" because the signature occupies that offset.
    return 0;
}

// Sets the chunk's checksum to match its bytes again, so only the change made shows.
void FixCrc(std::vector<std::uint8_t>& png, std::size_t at) {
    const std::uint32_t length = Be32(&png[at]);
    // A PNG checksum covers the type and the data but not the length field, so it runs over 4 +
    // length bytes from at + 4 and is stored right behind the data.
    PutBe32(&png[at + 8 + length], static_cast<std::uint32_t>(crc32(0, &png[at + 4], 4 + length)));
}

// A picture with repeats, runs and noise, so the compressed data is not trivial.
Texture2D Picture(int width, int height, TextureFormat format) {
    Texture2D tex(width, height, format, false);
    // The fixed seed gives the same picture on every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps, so the overflow here is well defined. The byte is taken from
        // bits 16 to 23, since the low bits of such a generator repeat quickly.
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color32 p;
            if (y % 7 == 3) p = {next(), next(), next(), next()};
            else if (x < width / 2) p = {static_cast<std::uint8_t>(x % 5), 0, 200, 255};
            else p = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), 1, 0};  // colour under no alpha
            // Going through SetPixel32 makes the alpha 255 for RGB24, so the expected pixels
            // already match what that format can keep.
            tex.SetPixel32(x, y, p);
        }
    return tex;
}

// Keeps log output off the console and captures it afresh for each test, so messages can be
// checked without leftovers from an earlier one.
class Texture2DPngTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        Log::ClearCaptured();
        Log::StartCapture();
    }
    void TearDown() override { Log::StopCapture(); }
};

}  // namespace

TEST_F(Texture2DPngTest, EncodedPicturesReadBackPixelForPixel) {
    struct Case {
        const char* name;
        int width, height;
        TextureFormat format;
        // The PNG standard uses 6 for colour with alpha and 2 for colour without.
        int colourType;  // in the PNG header
    } cases[] = {
        {"rgba stripes and noise", 300, 120, TextureFormat::RGBA32, 6},
        {"rgb photo size strip", 1151, 8, TextureFormat::RGB24, 2},
        {"one pixel", 1, 1, TextureFormat::RGBA32, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D tex = Picture(c.width, c.height, c.format);
        const std::vector<std::uint8_t> png = tex.EncodeToPNG();
        // 33 bytes are the signature (8) plus the whole header chunk (12 + 13 of data), so the
        // fixed offsets read below are in range.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0) << "signature";
        ASSERT_EQ(std::memcmp(&png[12], "IHDR", 4), 0) << "the header comes first";
        // The header's data start at 16, after signature, length and type: width at 16, height at
        // 20, bit depth at 24, colour type at 25.
        EXPECT_EQ(Be32(&png[16]), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(Be32(&png[20]), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(png[24], 8) << "bits per channel";
        EXPECT_EQ(png[25], c.colourType);

        // Starts with another size and with mips on (3 x 3 has 2 levels), so the load has to
        // replace the size and keep the mip setting.
        Texture2D back(3, 3, TextureFormat::RGBA32, true);
        std::string why;
        ASSERT_TRUE(back.LoadImage(png, &why)) << why;
        EXPECT_EQ(back.width(), c.width);
        EXPECT_EQ(back.height(), c.height);
        EXPECT_EQ(back.format(), c.format);
        // A fresh texture with mips supplies the expected count, for instance 9 levels for 300 x
        // 120.
        EXPECT_EQ(back.mipmapCount(), Texture2D(c.width, c.height, c.format, true).mipmapCount())
            << "the mip chain setting stays";
        // Compares colour under zero alpha too, so an encoder that discarded invisible colour
        // would fail here.
        EXPECT_EQ(back.GetPixels32(), tex.GetPixels32());
    }
}

TEST_F(Texture2DPngTest, TheFileStartsAtTheTopRow) {
    // Row 0 of a texture is the bottom row; a PNG file starts at the top.
    Texture2D tex(2, 2, TextureFormat::RGBA32, false);
    tex.SetPixel32(0, 0, {255, 0, 0, 255});
    tex.SetPixel32(1, 0, {0, 255, 0, 128});
    tex.SetPixel32(0, 1, {0, 0, 255, 0});
    tex.SetPixel32(1, 1, {10, 20, 30, 40});
    const std::vector<std::uint8_t> png = tex.EncodeToPNG();
    PngImage image;
    // Decoding with Png directly, not with LoadImage, shows the file's own row order; LoadImage
    // would flip the rows back and hide a mistake made in both directions.
    ASSERT_TRUE(Png::Decode(png.data(), png.size(), 16, image));
    const std::vector<std::uint8_t> rows = {0, 0, 255, 0, 10, 20, 30, 40,     // top row (y = 1)
                                            255, 0, 0, 255, 0, 255, 0, 128};  // bottom row
    EXPECT_EQ(image.rgba, rows);
    EXPECT_TRUE(image.hasAlpha);
}

TEST_F(Texture2DPngTest, TruncatedCorruptAndOversizedFilesAreRefused) {
    const std::vector<std::uint8_t> good = Picture(64, 48, TextureFormat::RGBA32).EncodeToPNG();
    const std::size_t ihdr = FindChunk(good, "IHDR");
    const std::size_t idat = FindChunk(good, "IDAT");
    ASSERT_GT(idat, 0u);
    const std::uint32_t idatLength = Be32(&good[idat]);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;  // a piece of the reason given
    };
    std::vector<Case> cases;
    cases.push_back({"no bytes", {}, "no bytes"});
    cases.push_back({"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}, "not a readable PNG"});
    cases.push_back({"the signature only", {good.begin(), good.begin() + 8}, "not a readable PNG"});
    cases.push_back({"cut in the header", {good.begin(), good.begin() + 20}, "not a readable PNG"});
    // Signature and header are whole here, and the file ends halfway through the compressed data,
    // so the fault shows only while the pixels are being read.
    cases.push_back({"cut in the pixel data", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(idat + 8 + idatLength / 2)},
                     "damaged PNG"});
    {
        auto bad = good;
        // The checksum follows the data, so this offset is its first byte.
        bad[idat + 8 + idatLength] ^= 0x01;  // the data are whole, their checksum is not
        cases.push_back({"a wrong checksum on the pixel data", bad, "damaged PNG"});
        bad = good;
        bad[idat + 8 + idatLength / 2] ^= 0x5A;  // the chunk checksum no longer matches
        cases.push_back({"a flipped byte in the pixel data", bad, "damaged PNG"});
        FixCrc(bad, idat);  // now only the compressed data is damaged
        cases.push_back({"damaged compressed data", bad, "damaged PNG"});
    }
    {
        auto bad = good;
        // Within the header's data, width and height take 8 bytes and the bit depth 1, so offset 9
        // is the colour type.
        bad[ihdr + 8 + 9] = 7;  // no such colour type
        FixCrc(bad, ihdr);
        cases.push_back({"an impossible header", bad, "not a readable PNG"});
    }
    {
        auto huge = good;
        // The width is the first header field. 16385 is one above the limit, and the repaired
        // checksum leaves the size as the reason for the refusal.
        PutBe32(&huge[ihdr + 8], Texture::kMaxSize + 1);  // wider than any texture
        FixCrc(huge, ihdr);
        cases.push_back({"wider than a texture may be", huge, "refused"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // RGB24 at 2 x 2 differs from the RGBA32 source at 64 x 48 in both size and format, so a
        // partial load would show in the checks below.
        Texture2D tex(2, 2, TextureFormat::RGB24, false);
        tex.SetPixel32(1, 1, {9, 8, 7, 255});
        // Cleared for each case, so that a message from the case before cannot satisfy the log
        // check.
        Log::ClearCaptured();
        std::string why;
        EXPECT_FALSE(tex.LoadImage(c.bytes, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_TRUE(Log::CapturedContains(why)) << "logged";
        // The texture stays as it was.
        EXPECT_EQ(tex.width(), 2);
        EXPECT_EQ(tex.format(), TextureFormat::RGB24);
        EXPECT_EQ(tex.GetPixel32(1, 1), (Color32{9, 8, 7, 255}));
    }
}

TEST_F(Texture2DPngTest, PicturesLoadFromFiles) {
    testkit::TempDir tmp("texture-png");
    const Texture2D original = Picture(20, 10, TextureFormat::RGB24);
    const std::vector<std::uint8_t> png = original.EncodeToPNG();
    testkit::WriteFile(tmp.path() / "photo.png", std::string(png.begin(), png.end()));
    Texture2D tex(1, 1);
    ASSERT_TRUE(tex.LoadImageFile((tmp.path() / "photo.png").string()));
    EXPECT_EQ(tex.GetPixels32(), original.GetPixels32());

    std::string why;
    EXPECT_FALSE(tex.LoadImageFile((tmp.path() / "missing.png").string(), &why));
    EXPECT_NE(why.find("missing.png"), std::string::npos) << why;
    // 40 bytes hold the signature and the header (33) and only 7 bytes of the next chunk.
    testkit::WriteFile(tmp.path() / "cut.png", std::string(png.begin(), png.begin() + 40));
    EXPECT_FALSE(tex.LoadImageFile((tmp.path() / "cut.png").string(), &why));
    // LoadPng puts the path in front of the decoder's reason, so the message names the file.
    EXPECT_NE(why.find("cut.png"), std::string::npos) << why;
    // Still the first photo after two refused loads.
    EXPECT_EQ(tex.GetPixels32(), original.GetPixels32());
}

TEST(Texture2DPng, NoPixelsNoPng) {
    Texture2D empty(0, 0);
    EXPECT_TRUE(empty.EncodeToPNG().empty());
    Texture2D uploaded(4, 4);
    // The size stays 4 x 4 after this, so the empty result comes from the missing pixels and not
    // from a zero size.
    uploaded.Apply(false, true);  // pixels dropped from memory
    EXPECT_FALSE(uploaded.hasPixels());
    EXPECT_TRUE(uploaded.EncodeToPNG().empty());
    // One side too large is enough: the valid height of 2 is dropped as well.
    Texture2D refused(Texture::kMaxSize + 1, 2);
    EXPECT_EQ(refused.width(), 0);
    EXPECT_TRUE(refused.EncodeToPNG().empty());
}

TEST(Texture2D, PixelsByFormatAndRefusedWrites) {
    Texture2D rgb(2, 1, TextureFormat::RGB24);
    EXPECT_EQ(rgb.GetPixel(0, 0), Color::black()) << "RGB24 starts opaque";
    rgb.SetPixel(1, 0, {1, 0.5f, 0, 0.25f});
    // 0.5 rounds up to 128, and the alpha of 0.25 is replaced by 255.
    EXPECT_EQ(rgb.GetPixel32(1, 0), (Color32{255, 128, 0, 255})) << "no alpha kept";

    Texture2D rgba(2, 2);
    EXPECT_EQ(rgba.GetPixel(0, 0), Color::clear());
    EXPECT_FALSE(rgba.SetPixels(std::vector<Color>(3, Color::white()))) << "wrong count";
    EXPECT_EQ(rgba.GetPixel(0, 0), Color::clear());
    EXPECT_TRUE(rgba.SetPixels(std::vector<Color>(4, Color{2, -1, 0.5f, 1})));
    EXPECT_EQ(rgba.GetPixel32(1, 1), (Color32{255, 0, 128, 255})) << "clamped to 0..1";
    rgba.SetPixel32(5, 0, {1, 2, 3, 4});  // outside: ignored
    // (9, -3) clamps to (1, 0) in a 2 x 2 texture.
    EXPECT_EQ(rgba.GetPixel32(9, -3), rgba.GetPixel32(1, 0)) << "reads clamp to the edge";
    EXPECT_EQ(Texture2D(256, 64, TextureFormat::RGBA32, true).mipmapCount(), 9);
    EXPECT_EQ(Texture2D(256, 64, TextureFormat::RGBA32, false).mipmapCount(), 1);
}

TEST(Texture2D, ReadPixelsFillsTheCoveredPartOpaqueBlack) {
    // The screen is 1080 x 1920 by default; nothing is drawn, so it reads opaque black.
    Texture2D tex(4, 4);
    // Columns 1078 to 1081 are asked for, but the texture has room for 3 from x = 1, and the
    // screen ends at 1079. Only columns 1 and 2 of rows 1 and 2 are written.
    tex.ReadPixels({1078, 0, 4, 2}, 1, 1);
    EXPECT_EQ(tex.GetPixel32(1, 1), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(tex.GetPixel32(2, 2), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(tex.GetPixel32(3, 1), (Color32{0, 0, 0, 0})) << "beyond the screen's right edge";
    EXPECT_EQ(tex.GetPixel32(0, 0), (Color32{0, 0, 0, 0})) << "outside the destination";
    // The size is cut to 16384 and then to the 6 columns and rows that reach the texture's far
    // edge from -2. The loops start at 2, so pixel (0, 0) takes screen pixel (2, 2).
    tex.ReadPixels({0, 0, 1e30f, 1e30f}, -2, -2);  // huge and partly outside: clipped, no crash
    EXPECT_EQ(tex.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
}
