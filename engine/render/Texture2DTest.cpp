#include "engine/render/Texture2D.h"

#include "engine/render/PngEncoder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace Engine;

namespace {

std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// Splits a PNG into its chunks, checking the signature, every length and every CRC.
std::vector<Chunk> ReadChunks(const std::vector<std::uint8_t>& png) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<Chunk> chunks;
    EXPECT_GE(png.size(), 8u);
    if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) {
        ADD_FAILURE() << "no PNG signature";
        return chunks;
    }
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        std::uint32_t length = Be32(&png[at]);
        if (at + 12 + length > png.size()) {
            ADD_FAILURE() << "chunk runs past the end";
            return chunks;
        }
        Chunk c;
        c.type.assign(reinterpret_cast<const char*>(&png[at + 4]), 4);
        c.data.assign(png.begin() + static_cast<std::ptrdiff_t>(at + 8), png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        EXPECT_EQ(Be32(&png[at + 8 + length]), PngEncoder::Crc32(&png[at + 4], 4 + length)) << "CRC of " << c.type;
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size()) << "bytes after the last chunk";
    return chunks;
}

// zlib's own inflater, when the library is on the machine (loaded at run time, so the engine
// does not depend on it).
using Uncompress = int (*)(unsigned char*, unsigned long*, const unsigned char*, unsigned long);
Uncompress SystemInflater() {
    static void* lib = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
    return lib ? reinterpret_cast<Uncompress>(dlsym(lib, "uncompress")) : nullptr;
}

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& z, std::size_t expected) {
    Uncompress uncompress = SystemInflater();
    if (!uncompress) return {};
    std::vector<std::uint8_t> out(expected + 16);
    unsigned long size = out.size();
    int rc = uncompress(out.data(), &size, z.data(), z.size());
    EXPECT_EQ(rc, 0) << "zlib refused the stream";
    out.resize(rc == 0 ? size : 0);
    return out;
}

}  // namespace

TEST(Texture2DPng, TwoByTwoTextureEncodesToAValidPng) {
    Texture2D tex(2, 2, TextureFormat::RGBA32, false);
    // Row 0 is the bottom row; the PNG starts at the top.
    tex.SetPixel32(0, 0, {255, 0, 0, 255});
    tex.SetPixel32(1, 0, {0, 255, 0, 128});
    tex.SetPixel32(0, 1, {0, 0, 255, 0});
    tex.SetPixel32(1, 1, {10, 20, 30, 40});
    tex.Apply();
    std::vector<std::uint8_t> png = tex.EncodeToPNG();

    auto chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());
    const auto& ihdr = chunks[0].data;
    ASSERT_EQ(ihdr.size(), 13u);
    EXPECT_EQ(Be32(&ihdr[0]), 2u);
    EXPECT_EQ(Be32(&ihdr[4]), 2u);
    EXPECT_EQ(ihdr[8], 8) << "bits per channel";
    EXPECT_EQ(ihdr[9], 6) << "RGBA";
    EXPECT_EQ(ihdr[10], 0);
    EXPECT_EQ(ihdr[11], 0);
    EXPECT_EQ(ihdr[12], 0);

    if (!SystemInflater()) GTEST_SKIP() << "zlib is not installed: pixels not compared";
    std::vector<std::uint8_t> raw = Inflate(chunks[1].data, 2 * (1 + 2 * 4));
    const std::vector<std::uint8_t> expected = {0, 0, 0, 255, 0, 10, 20, 30, 40,   // top row (y = 1)
                                                0, 255, 0, 0, 255, 0, 255, 0, 128};  // bottom row
    EXPECT_EQ(raw, expected);
}

TEST(Texture2DPng, LargerPicturesSurviveCompression) {
    // Repeats near and far (up to whole rows back), long runs and noise exercise every kind of
    // match the compressor writes.
    struct Case {
        const char* name;
        int width, height;
        TextureFormat format;
    };
    const std::vector<Case> cases = {
        {"rgba stripes and noise", 300, 120, TextureFormat::RGBA32},
        {"rgb photo size strip", 1151, 8, TextureFormat::RGB24},
        {"one pixel", 1, 1, TextureFormat::RGBA32},
    };
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D tex(c.width, c.height, c.format, false);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                Color32 p;
                if (y % 7 == 3) p = {next(), next(), next(), next()};
                else if (x < c.width / 2) p = {static_cast<std::uint8_t>(x % 5), 0, 200, 255};
                else p = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), 1, 77};
                tex.SetPixel32(x, y, p);
            }
        auto png = tex.EncodeToPNG();
        auto chunks = ReadChunks(png);
        ASSERT_EQ(chunks.size(), 3u);
        const int channels = c.format == TextureFormat::RGB24 ? 3 : 4;
        EXPECT_EQ(chunks[0].data[9], channels == 3 ? 2 : 6);
        if (!SystemInflater()) continue;
        const std::size_t rowBytes = static_cast<std::size_t>(c.width) * channels;
        auto raw = Inflate(chunks[1].data, (rowBytes + 1) * c.height);
        ASSERT_EQ(raw.size(), (rowBytes + 1) * c.height);
        for (int row = 0; row < c.height; ++row) {
            const std::uint8_t* r = &raw[row * (rowBytes + 1)];
            ASSERT_EQ(r[0], 0) << "filter byte";
            int y = c.height - 1 - row;
            for (int x = 0; x < c.width; ++x) {
                Color32 p = tex.GetPixel32(x, y);
                const std::uint8_t* q = r + 1 + static_cast<std::size_t>(x) * channels;
                ASSERT_EQ(q[0], p.r) << x << "," << y;
                ASSERT_EQ(q[1], p.g);
                ASSERT_EQ(q[2], p.b);
                if (channels == 4) {
                    ASSERT_EQ(q[3], p.a);
                }
            }
        }
    }
}

TEST(Texture2DPng, NoPixelsNoPng) {
    Texture2D empty(0, 0);
    EXPECT_TRUE(empty.EncodeToPNG().empty());
    Texture2D uploaded(4, 4);
    uploaded.Apply(false, true);  // pixels dropped from memory
    EXPECT_FALSE(uploaded.hasPixels());
    EXPECT_TRUE(uploaded.EncodeToPNG().empty());
    Texture2D refused(Texture::kMaxSize + 1, 2);
    EXPECT_EQ(refused.width(), 0);
    EXPECT_TRUE(refused.EncodeToPNG().empty());
}

TEST(Texture2D, PixelsByFormatAndRefusedWrites) {
    Texture2D rgb(2, 1, TextureFormat::RGB24);
    EXPECT_EQ(rgb.GetPixel(0, 0), Color::black()) << "RGB24 starts opaque";
    rgb.SetPixel(1, 0, {1, 0.5f, 0, 0.25f});
    EXPECT_EQ(rgb.GetPixel32(1, 0), (Color32{255, 128, 0, 255})) << "no alpha kept";

    Texture2D rgba(2, 2);
    EXPECT_EQ(rgba.GetPixel(0, 0), Color::clear());
    EXPECT_FALSE(rgba.SetPixels(std::vector<Color>(3, Color::white()))) << "wrong count";
    EXPECT_EQ(rgba.GetPixel(0, 0), Color::clear());
    EXPECT_TRUE(rgba.SetPixels(std::vector<Color>(4, Color{2, -1, 0.5f, 1})));
    EXPECT_EQ(rgba.GetPixel32(1, 1), (Color32{255, 0, 128, 255})) << "clamped to 0..1";
    rgba.SetPixel32(5, 0, {1, 2, 3, 4});  // outside: ignored
    EXPECT_EQ(rgba.GetPixel32(9, -3), rgba.GetPixel32(1, 0)) << "reads clamp to the edge";
    EXPECT_EQ(Texture2D(256, 64, TextureFormat::RGBA32, true).mipmapCount(), 9);
    EXPECT_EQ(Texture2D(256, 64, TextureFormat::RGBA32, false).mipmapCount(), 1);
}

TEST(Texture2D, ReadPixelsFillsTheCoveredPartOpaqueBlack) {
    // The screen is 1080 x 1920 by default; nothing is drawn, so it reads opaque black.
    Texture2D tex(4, 4);
    tex.ReadPixels({1078, 0, 4, 2}, 1, 1);
    EXPECT_EQ(tex.GetPixel32(1, 1), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(tex.GetPixel32(2, 2), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(tex.GetPixel32(3, 1), (Color32{0, 0, 0, 0})) << "beyond the screen's right edge";
    EXPECT_EQ(tex.GetPixel32(0, 0), (Color32{0, 0, 0, 0})) << "outside the destination";
    tex.ReadPixels({0, 0, 1e30f, 1e30f}, -2, -2);  // huge and partly outside: clipped, no crash
    EXPECT_EQ(tex.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
}
