#include "engine/Resources.h"
#include "engine/render/Texture2D.h"
#include "tables/TexIconModel.h"
#include "ui/resources/TablesTestFixture.h"

namespace Norvane {
namespace {

// The first bytes of a PNG file of the given size (signature and header chunk).
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xff));
    s.append("\x08\x06\0\0\0\0\0\0\0", 9);
    return s;
}

class TexturesTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        Engine::Resources::UnloadAll();
        WriteTable("TexIconTable", R"({"id":1,"picName":"card_a"},{"id":2,"picName":"gone"})");
        WriteText("Textures/Texture/Cards/card_a.png", PngHeader(64, 32));
        WriteText("Textures/Texture/card_a.json", R"({"width":8,"height":6})");
        WriteText("Textures/Texture/banner.png", PngHeader(300, 120));
        WriteText("Textures/Texture/banner.json", R"({"width":30,"height":12})");
        WriteText("Textures/Texture/broken.png", "not a png");
        WriteText("Textures/Texture/huge.png", PngHeader(100000, 4));
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        TablesTest::TearDown();
    }
};

TEST_F(TexturesTest, TexturesTakeTheirSizeFromMetadataOrThePictureHeader) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {
        {"card_a", 8, 6},          // metadata only
        {"Cards/card_a", 64, 32},  // picture header only
        {"banner", 30, 12},        // metadata wins over the header
        {"broken", 0, 0},          // a picture whose size cannot be read
        {"huge", 0, 0},            // beyond the largest texture: refused, logged
    };
    TexIconModel& m = TexIconModel::Instance();
    for (const Case& c : cases) {
        auto t = m.GetTextureByName(c.name, false);
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->width(), c.width) << c.name;
        EXPECT_EQ(t->height(), c.height) << c.name;
        EXPECT_FALSE(t->hasPixels()) << c.name;
    }
    EXPECT_EQ(m.GetTextureByName("Cards/card_a", false)->name(), "card_a");
    EXPECT_EQ(CapturedCount("huge"), 1u);
    EXPECT_EQ(CapturedCount("can not find texture"), 0u);
}

TEST_F(TexturesTest, MissingOrRefusedPicturesGiveNoneWithALogLine) {
    TexIconModel& m = TexIconModel::Instance();
    for (const char* name : {"nothing", "Cards/nothing", "../content/Textures/Texture/card_a", ""}) {
        Engine::Log::ClearCaptured();
        EXPECT_FALSE(m.GetTextureByName(name, true)) << name;
        EXPECT_TRUE(Engine::Log::CapturedContains(std::string("can not find texture : ") + name)) << name;
    }
    // An atlas sprite of the same name is not a texture.
    WriteText("Data/AtlasConfig.json", R"({"lstAtlas":[{"altasName":"Common","sprites":["atlas_only"]}]})");
    Engine::Resources::UnloadAll();
    EXPECT_FALSE(m.GetTextureByName("atlas_only", true));
}

TEST_F(TexturesTest, TheCacheAnswersWhileATextureIsHeld) {
    TexIconModel& m = TexIconModel::Instance();
    auto first = m.GetTextureByName("card_a", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(m.GetTextureByName("card_a", false), first);
    // Uncached loads are fresh each time.
    auto loose = m.GetTextureByName("banner", false);
    EXPECT_NE(m.GetTextureByName("banner", false), loose);
    // Once nobody holds it, the texture is loaded again rather than handed out from the cache.
    std::weak_ptr<Engine::Texture2D> watch = first;
    first.reset();
    ASSERT_TRUE(watch.expired());
    auto again = m.GetTextureByName("card_a", true);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 8);
    // A cached texture is served even after its file is gone.
    std::filesystem::remove(root_ / "content/Textures/Texture/card_a.json");
    EXPECT_EQ(m.GetTextureByName("card_a", true), again);
}

TEST_F(TexturesTest, TexturesByRelativePathAndById) {
    TexIconModel& m = TexIconModel::Instance();
    // A string literal as the folder takes the folder overload, not the cache flag.
    auto inFolder = m.GetTextureByName("card_a", "Cards");
    ASSERT_TRUE(inFolder);
    EXPECT_EQ(inFolder->width(), 64);
    EXPECT_EQ(m.GetTextureByName("card_a", std::string())->width(), 8);
    EXPECT_EQ(m.GetTextureById(1, "Cards"), inFolder);
    EXPECT_EQ(m.GetTextureById(1, "")->width(), 8);

    // A row whose picture is missing: none, logged with the picture name.
    EXPECT_FALSE(m.GetTextureById(2, "Cards"));
    EXPECT_TRUE(Engine::Log::CapturedContains("can not find texture : Cards/gone"));

    // An id without a row: the shared white texture, logged with the id.
    auto white = m.GetTextureById(77, "Cards");
    ASSERT_TRUE(white);
    EXPECT_TRUE(Engine::Log::CapturedContains("can not find texture : 77"));
    EXPECT_EQ(white->width(), 4);
    EXPECT_EQ(white->height(), 4);
    EXPECT_EQ(white->GetPixel32(3, 3), (Engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(m.GetTextureById(78, ""), white);
}

}  // namespace
}  // namespace Norvane
