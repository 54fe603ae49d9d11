/*
 * Runs the Resources calls against real files: a test writes content into the folders of its own
 * TestWorld, loads it by resource path and checks the value, the log and, for shared resources,
 * whether the same pointer comes back. The fixture's helpers take file names with their extension,
 * while the loads take paths without one. Resources has only static calls and keeps what it has
 * loaded between them, so the order of writes, loads and unloads inside a test is part of what is
 * tested. Loads that must fail are often paired with a search of the error log.
 */
#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/Template.h"
#include "engine/media/AudioClip.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {
using namespace Engine;
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    // The parent folders are made first because opening a stream does not create them. Binary mode
    // keeps the bytes as given, and the temporary stream closes at the end of its statement, so
    // the file is complete before the next load.
    static void WriteFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Content(const std::string& rel, const std::string& text) { WriteFile(fs::path(world.contentPath()) / rel, text); }
    void HotUpdate(const std::string& rel, const std::string& text) {
        WriteFile(fs::path(world.hotUpdatePath()) / rel, text);
    }
    // Matches a piece of the message, at Error level only, among the logs still held. Call
    // ClearLogs first when an earlier error could satisfy the check.
    bool ErrorLogged(std::string_view text) const {
        for (const auto& e : world.Logs())
            if (e.level == LogLevel::Error && e.text.find(text) != std::string::npos) return true;
        return false;
    }

    // gtest builds a new fixture object for each test, so each test gets its own world.
    testkit::TestWorld world;
};

TEST_F(ResourcesTest, PathsLeavingTheRootsAreRefusedAndNothingOutsideIsRead) {
    // A file beside the content folder, which a path climbing out of it would reach.
    fs::path outside = fs::path(world.contentPath()).parent_path() / "secret";
    // Three extensions, so that text, JSON, template, bytes and sprite loads would each find a
    // file here if the path were followed; the failures below then come from the refusal and not
    // from a missing file.
    WriteFile(outside.string() + ".json", R"({"name": "secret"})");
    WriteFile(outside.string() + ".bytes", "secret");
    WriteFile(outside.string() + ".png", "secret");
    // And one reached through a link inside the content folder.
    fs::create_directories(world.contentPath());
    // The resource path "linked" is harmless as text, so only resolving the link can show that it
    // leaves the folder.
    fs::create_symlink(outside.string() + ".json", fs::path(world.contentPath()) / "linked.json");

    const std::string absolute = outside.string();
    // Covers climbing at once, going down one folder and up two, backslashes, a rooted path, and a
    // drive name with and without a slash. The last entry is the full path of a file set that does
    // exist.
    const char* refused[] = {"../secret", "a/../../secret", "..\\secret", "/etc/passwd", "C:/secret", "C:secret",
                             absolute.c_str()};
    for (ContentRoots roots : {ContentRoots::BuiltIn, ContentRoots::HotUpdate, ContentRoots::HotUpdateFirst}) {
        for (const char* path : refused) {
            // Cleared for each path, so the error found below cannot be left over from the path
            // before.
            world.ClearLogs();
            EXPECT_FALSE(Resources::LoadText(path, roots)) << path;
            EXPECT_FALSE(Resources::LoadBytes(path, roots)) << path;
            EXPECT_FALSE(Resources::LoadJsonText(path, roots)) << path;
            EXPECT_FALSE(Resources::LoadTemplate(path, roots)) << path;
            EXPECT_FALSE(Resources::LoadSprite(path, roots)) << path;
            EXPECT_TRUE(ErrorLogged("refused")) << path;
        }
    }
    EXPECT_FALSE(Resources::LoadText("../secret"));
    world.ClearLogs();
    EXPECT_FALSE(Resources::LoadText("linked"));
    EXPECT_FALSE(Resources::LoadTemplate("linked"));
    EXPECT_TRUE(ErrorLogged("outside its content folder"));
}

TEST_F(ResourcesTest, AWholeFileIsReadWithSpareCapacityAndOnlyRegularFilesAre) {
    const fs::path dir = fs::path(world.contentPath()) / "read";
    std::string large(300000, '\0');  // more than one read of a pipe-sized buffer, with zero bytes
    // The values repeat every 251 bytes, which does not divide a power-of-two block size, so a
    // block lost or read twice would shift the pattern and fail the comparison. Index 0 gives 0, 1
    // gives 7 and 36 gives 252 % 251 = 1.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
    // The binary entry passes its length, 5, because a string built from the literal alone would
    // end at the first zero byte.
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {{"empty", ""}, {"short", "{}"}, {"binary", std::string("a\0b\0\xff", 5)}, {"large", large}};
    for (const auto& f : files) {
        WriteFile(dir / f.name, f.bytes);
        const std::optional<std::string> text = Resources::ReadFile((dir / f.name).string());
        // ASSERT rather than EXPECT, since the lines below dereference the optional.
        ASSERT_TRUE(text) << f.name;
        EXPECT_EQ(*text, f.bytes) << f.name;
        // Holds for the empty file too: size 0 still needs a capacity of at least 64.
        EXPECT_GE(text->capacity(), text->size() + Resources::kTextPadding) << f.name;
    }
    // A folder, a missing file and a pipe (which must not be waited on) give nothing.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The empty name joined to dir names the folder itself. No one writes to the pipe, so an
    // ordinary blocking open would hang the test here.
    for (const char* name : {"", "missing", "pipe"})
        EXPECT_FALSE(Resources::ReadFile((dir / name).string())) << name;
}

TEST_F(ResourcesTest, ANewContentFolderIsCheckedAsItselfAfterAnother) {
    // Two content folders used one after the other, each with its own file, and in the second a
    // link to the first one's file: the link leads outside the folder in force, so it is refused.
    const fs::path first = fs::path(world.contentPath()) / "first";
    const fs::path second = fs::path(world.contentPath()) / "second";
    // This content is not JSON, which does not matter here: LoadText hands out the text unparsed.
    WriteFile(first / "Data/Own.json", "first");
    WriteFile(second / "Data/Own.json", "second");
    fs::create_symlink(first / "Data/Own.json", second / "Data/Linked.json");
    // Kept so the last line can put it back. The checks in between are EXPECTs, which do not leave
    // the function when they fail, so the restore is still reached.
    const std::string saved = Application::Settings().contentPath;
    Application::Settings().contentPath = first.string();
    EXPECT_EQ(Resources::LoadText("Data/Own"), "first");
    Application::Settings().contentPath = second.string();
    EXPECT_EQ(Resources::LoadText("Data/Own"), "second");
    world.ClearLogs();
    // Were the first folder still taken as the root, the link's target would count as inside it
    // and "first" would be read.
    EXPECT_FALSE(Resources::LoadText("Data/Linked"));
    EXPECT_TRUE(ErrorLogged("outside its content folder"));
    // Back in the first folder, the same link's target is inside again.
    Application::Settings().contentPath = first.string();
    EXPECT_EQ(Resources::LoadText("Data/Own"), "first");
    Application::Settings().contentPath = saved;
}

TEST_F(ResourcesTest, RootsAreSearchedAsTheCallerAsks) {
    Content("Data/Both.txt", "built-in");
    HotUpdate("Data/Both.txt", "hot");
    Content("Data/BuiltOnly.txt", "built-in only");
    HotUpdate("Data/HotOnly.txt", "hot only");
    struct Case {
        const char* path;
        ContentRoots roots;
        std::optional<std::string> expected;
    } cases[] = {
        {"Data/Both", ContentRoots::BuiltIn, "built-in"},
        {"Data/Both", ContentRoots::HotUpdate, "hot"},
        {"Data/Both", ContentRoots::HotUpdateFirst, "hot"},
        {"Data/BuiltOnly", ContentRoots::HotUpdate, std::nullopt},
        {"Data/BuiltOnly", ContentRoots::HotUpdateFirst, "built-in only"},
        {"Data/HotOnly", ContentRoots::BuiltIn, std::nullopt},
        {"Data/HotOnly", ContentRoots::HotUpdateFirst, "hot only"},
    };
    // Comparing optionals checks absence as well as content: nullopt equals only an empty result.
    for (const auto& c : cases) EXPECT_EQ(Resources::LoadText(c.path, c.roots), c.expected) << c.path;
    // Without a root choice the built-in folder answers, even though a hot-update file of that
    // path exists.
    EXPECT_EQ(Resources::LoadText("Data/Both"), "built-in");

    // Bytes are binary safe; JSON documents are checked.
    Content("Data/Blob.bytes", std::string("a\0b", 3));
    EXPECT_EQ(Resources::LoadBytes("Data/Blob"), std::string("a\0b", 3));
    Content("Data/Good.json", R"({"a": [1, 2]})");
    Content("Data/Broken.json", R"({"a": [1, 2)");
    // The text comes back exactly as written, spaces included; the JSON check does not reformat
    // it.
    EXPECT_EQ(Resources::LoadJsonText("Data/Good"), R"({"a": [1, 2]})");
    EXPECT_FALSE(Resources::LoadJsonText("Data/Broken"));
    EXPECT_TRUE(ErrorLogged("\"Data/Broken\" is not valid JSON"));
}

TEST_F(ResourcesTest, TemplatesAreSharedUntilUnloaded) {
    // One template under each of the two extensions that LoadTemplate accepts.
    Content("Blueprints/A.prefab.json", R"({"name": "A"})");
    Content("Blueprints/B.json", R"({"name": "B"})");
    auto a = Resources::LoadTemplate("Blueprints/A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rootName(), "A");
    // Compares pointers: the second load must give the same object, not an equal one.
    EXPECT_EQ(Resources::LoadTemplate("Blueprints/A"), a);
    EXPECT_EQ(Resources::LoadTemplate("Blueprints/B")->rootName(), "B");
    EXPECT_EQ(Resources::cachedCount(), 2u);

    // Only what nobody holds goes.
    Resources::UnloadUnusedAssets();
    // B was loaded only into a temporary, so nothing but the cache held it and it goes; the
    // variable a keeps A, and the count falls from 2 to 1.
    EXPECT_EQ(Resources::cachedCount(), 1u);
    EXPECT_EQ(Resources::LoadTemplate("Blueprints/A"), a);

    // Unload forgets the path; the holder keeps its copy and the next load reads the file again.
    Content("Blueprints/A.prefab.json", R"({"name": "A2"})");
    // The file already says A2, but the cached template answers until the path is unloaded.
    EXPECT_EQ(Resources::LoadTemplate("Blueprints/A")->rootName(), "A");
    Resources::Unload("Blueprints/A");
    auto again = Resources::LoadTemplate("Blueprints/A");
    EXPECT_NE(again, a);
    EXPECT_EQ(again->rootName(), "A2");
    EXPECT_EQ(a->rootName(), "A");

    // New hot-update content takes over after UnloadAll.
    auto before = Resources::LoadTemplate("Blueprints/B", ContentRoots::HotUpdateFirst);
    HotUpdate("Blueprints/B.json", R"({"name": "B-hot"})");
    // The hot-update file exists by now, yet the earlier result for this root choice, found in the
    // built-in folder, is still served.
    EXPECT_EQ(Resources::LoadTemplate("Blueprints/B", ContentRoots::HotUpdateFirst), before);
    Resources::UnloadAll();
    EXPECT_EQ(Resources::LoadTemplate("Blueprints/B", ContentRoots::HotUpdateFirst)->rootName(), "B-hot");
    // Loaded right after the hot-update version of the same path: the two root choices must not
    // share one cache entry.
    EXPECT_EQ(Resources::LoadTemplate("Blueprints/B")->rootName(), "B");
}

TEST_F(ResourcesTest, RegisteredTemplatesAnswerWhereNoFileDoesAndOutliveTheCache) {
    EXPECT_FALSE(Resources::HasTemplate("Dev/Menu"));
    EXPECT_TRUE(Resources::RegisterTemplate("Dev/Menu", R"({"name": "Menu"})"));
    EXPECT_TRUE(Resources::HasTemplate("Dev/Menu"));
    auto menu = Resources::LoadTemplate("Dev/Menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->rootName(), "Menu");
    // The same object answers under another root choice.
    EXPECT_EQ(Resources::LoadTemplate("Dev/Menu", ContentRoots::HotUpdateFirst), menu);
    Resources::UnloadAll();
    Resources::Unload("Dev/Menu");
    // Pointer equality shows that neither unload dropped the registration or caused a second
    // parse.
    EXPECT_EQ(Resources::LoadTemplate("Dev/Menu"), menu);

    // A content file of the same path comes first.
    Content("Dev/Menu.json", R"({"name": "FromFile"})");
    // The registered template was loaded from this path a moment ago, and that answer must not
    // hide the new file.
    EXPECT_EQ(Resources::LoadTemplate("Dev/Menu")->rootName(), "FromFile");

    // Replaced, removed; bad paths and bad texts are refused.
    EXPECT_TRUE(Resources::RegisterTemplate("Dev/Other", R"({"name": "One"})"));
    EXPECT_TRUE(Resources::RegisterTemplate("Dev/Other", R"({"name": "Two"})"));
    EXPECT_EQ(Resources::LoadTemplate("Dev/Other")->rootName(), "Two");
    Resources::UnregisterTemplate("Dev/Other");
    EXPECT_FALSE(Resources::LoadTemplate("Dev/Other"));
    EXPECT_FALSE(Resources::RegisterTemplate("../Outside", R"({"name": "X"})"));
    // Valid JSON, but children is a number, so it is refused as a template and nothing is
    // registered, as the last load shows.
    EXPECT_FALSE(Resources::RegisterTemplate("Dev/Broken", R"({"children": 3})"));
    EXPECT_TRUE(ErrorLogged("Dev/Broken"));
    EXPECT_FALSE(Resources::LoadTemplate("Dev/Broken"));
}

TEST_F(ResourcesTest, SpritesCarryTheirSizeAndTheFirstAtlasThatListsThem) {
    // Icon_Gold and icon_gold differ only in case and both match the sprite, so Common, listed
    // first, wins over Shop. The third entry has a number for its name and is passed over, which
    // leaves broken_entry unknown.
    Content("Data/AtlasConfig.json", R"({"lstAtlas": [
        {"altasName": "Common", "sprites": ["Icon_Gold", "btn_ok"]},
        {"altasName": "Shop", "sprites": ["icon_gold", "banner"]},
        {"altasName": 5, "sprites": ["broken_entry"]}]})");
    // Metadata without an image is enough for a sprite to exist.
    Content("Textures/Icons/icon_gold.json", R"({"width": 64, "height": 32})");
    Content("Textures/Photos/photo.png", "png");

    auto gold = Resources::LoadSprite("Textures/Icons/icon_gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->name, "icon_gold");
    EXPECT_EQ(gold->size, (Vector2{64, 32}));
    EXPECT_EQ(gold->atlas, "Common");
    EXPECT_EQ(Resources::LoadSprite("Textures/Icons/icon_gold"), gold);

    // The match is on the last piece of the path, banner; with no metadata the size stays zero.
    auto banner = Resources::LoadSprite("Textures/Atlas/Shop/banner");  // known from the atlas list only
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->atlas, "Shop");
    EXPECT_EQ(banner->size, (Vector2{0, 0}));

    auto photo = Resources::LoadSprite("Textures/Photos/photo");
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->atlas.empty());

    EXPECT_FALSE(Resources::LoadSprite("Textures/broken_entry"));
    EXPECT_FALSE(Resources::LoadSprite("Textures/nothing"));
}

TEST_F(ResourcesTest, ABrokenAtlasListLeavesSpritesWithoutAtlas) {
    // Valid JSON of the wrong shape: the list is reported, and the sprite still loads from its
    // image.
    Content("Data/AtlasConfig.json", R"({"lstAtlas": 3})");
    Content("Textures/a.png", "png");
    auto a = Resources::LoadSprite("Textures/a");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->atlas.empty());
    EXPECT_TRUE(world.LogContains("atlas list"));
}

TEST_F(ResourcesTest, AudioClipsTakeTheirLengthFromMetadataOrTheDefault) {
    // One clip has metadata only and the other an audio file only; either is enough for the clip
    // to exist, and without a stated length the default applies.
    Content("Sound/1/theme.json", R"({"length": 12.5})");
    Content("Sound/2/click.ogg", "ogg");
    auto theme = Resources::LoadAudioClip("Sound/1/theme");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->name(), "theme");
    EXPECT_FLOAT_EQ(theme->length(), 12.5f);
    auto click = Resources::LoadAudioClip("Sound/2/click");
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->length(), AudioClip::kDefaultLength);
    EXPECT_FALSE(Resources::LoadAudioClip("Sound/2/none"));
}

}  // namespace
