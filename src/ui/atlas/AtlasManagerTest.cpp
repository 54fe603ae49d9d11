/*
 * Tests sprite lookup through AtlasManager, colour parsing and tinting, and the random picture
 * component. The fixture writes a small atlas list and two atlas templates into the test world's
 * content folder and answers for the icon and emoji tables, so a lookup runs the whole way from
 * list to atlas to sprite. Manager() runs Init over what is on disk at that moment, so a test that
 * needs another list rewrites the file first. The colour and random-image tests do without the
 * fixture.
 */
#include "ui/atlas/AtlasManager.h"
#include "ui/atlas/AtlasTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "testkit/TestWorld.h"
#include "ui/atlas/ColorHelp.h"
#include "ui/atlas/ImageHelp.h"
#include "ui/atlas/RandomImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

// The data covers the different outcomes: sprites found in common or cards, card_gone listed but
// absent from its atlas, and lost, whose atlas nowhere has no template.
class AtlasManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Shared" is listed by both atlases: the first one keeps it.
        Write("Data/AtlasConfig.json", R"({"lstAtlas": [
            {"altasName": "Common", "sprites": ["Icon_Gold", "icon_diamond", "Shared"]},
            {"altasName": "cards", "sprites": ["card_1", "shared", "card_gone"]},
            {"altasName": "nowhere", "sprites": ["lost"]}
        ]})");
        // The list says Icon_Gold and Common where the atlas says icon_gold and the file is
        // common.json, so a lookup relies on both being lower-cased.
        Atlas("common", R"(["icon_gold", "Icon_Diamond", "shared"])");
        Atlas("cards", R"(["card_1", "shared"])");
        // Id 2 is the one known id; it yields a name that the ordinary lookup then finds in
        // common.
        uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
            if (id == 2) return std::string("icon_gold");
            return std::nullopt;
        });
        uitest::StandEmojiNames([](std::string_view name) -> std::optional<std::string> {
            if (name == "smile") return std::string("card_1");
            return std::nullopt;
        });
    }
    // Folders are made first because ofstream does not create them. The temporary stream closes at
    // the end of its statement, so the file is complete when the function returns.
    void Write(const std::string& relative, const std::string& text) {
        fs::path path = fs::path(world.contentPath()) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // The sprites argument is pasted in as raw JSON, so it has to be a whole array.
    void Atlas(const std::string& name, const std::string& sprites) {
        Write("Textures/Atlas/" + name + ".json",
              R"({"name": ")" + name + R"(", "components": [{"type": "UIAtlas", "lstSprite": )" + sprites + "}]}");
    }
    // Init runs on every call. Names already mapped stay, so a repeated call adds to the map and
    // does not replace it.
    AtlasManager& Manager() {
        AtlasManager* m = AtlasManager::Instance();
        m->Init();
        return *m;
    }

    testkit::TestWorld world;
};

TEST_F(AtlasManagerTest, LooksSpritesUpWithoutLetterCaseInTheFirstAtlasThatListsThem) {
    AtlasManager& atlases = Manager();
    struct Case {
        const char* name;
        const char* atlas;  // nullptr: none
    } cases[] = {
        {"icon_gold", "common"}, {"ICON_GOLD", "common"}, {"Icon_Diamond", "common"},
        {"SHARED", "common"},    {"card_1", "cards"},     {"card_gone", nullptr},  // known atlas, not in it
        {"lost", nullptr},       // the atlas resource is missing
        {"unknown", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = atlases.GetIconByName(c.name);
        if (!c.atlas) {
            EXPECT_EQ(sprite, nullptr);
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->atlas, c.atlas);
    }
    // Compares pointers: both spellings reach the same stored Sprite object, not two equal copies.
    EXPECT_EQ(atlases.GetIconByName("icon_gold"), atlases.GetIconByName("Icon_GOLD"));
    EXPECT_TRUE(world.LogContains("No find unknown"));
    // card_gone is in the map, so its lookup gets past the first warning and fails later, at the
    // atlas.
    EXPECT_FALSE(world.LogContains("No find card_gone"));
    // A sprite the list gives an atlas that lacks it is said, once.
    EXPECT_TRUE(world.LogContains("the atlas \"cards\" does not carry the sprite \"card_gone\""));
    // With the log emptied, a second miss has to stay silent, because the name is already in
    // notCarried_.
    world.ClearLogs();
    EXPECT_EQ(atlases.GetIconByName("card_gone"), nullptr);
    EXPECT_FALSE(world.LogContains("card_gone"));
}

TEST_F(AtlasManagerTest, LoadsEachAtlasOnceOnItsFirstSprite) {
    AtlasManager& atlases = Manager();
    EXPECT_EQ(atlases.loadedAtlasCount(), 0u);  // start-up reads only the list
    ASSERT_NE(atlases.GetIconByName("icon_gold"), nullptr);
    EXPECT_EQ(atlases.loadedAtlasCount(), 1u);

    // With the resource gone, every sprite of the loaded atlas is still found: nothing is reloaded.
    fs::remove(fs::path(world.contentPath()) / "Textures/Atlas/common.json");
    // Loaded resources are dropped too, so only the atlas the manager holds can answer the next
    // two lookups.
    Engine::Resources::UnloadAll();
    EXPECT_NE(atlases.GetIconByName("icon_diamond"), nullptr);
    EXPECT_NE(atlases.GetIconByName("shared"), nullptr);
    EXPECT_EQ(atlases.loadedAtlasCount(), 1u);
    // A single child shows that the atlas was built once, under the manager's object.
    EXPECT_EQ(atlases.gameObject()->childCount(), 1u);

    // A second Init keeps the names it already had.
    Write("Data/AtlasConfig.json", R"({"lstAtlas": [{"altasName": "cards", "sprites": ["icon_gold", "card_2"]}]})");
    // Lets the second Init read the rewritten list. That list gives icon_gold to cards, yet the
    // older entry for common stands, while card_2 is new and goes in.
    Engine::Resources::UnloadAll();
    atlases.Init();
    EXPECT_EQ(atlases.AtlasSpriteMap().at("icon_gold"), "common");
    EXPECT_EQ(atlases.AtlasSpriteMap().at("card_2"), "cards");
}

TEST_F(AtlasManagerTest, IconIdsAndEmojiGoThroughTheirTables) {
    AtlasManager& atlases = Manager();
    auto gold = atlases.GetIconById(2);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name, "icon_gold");
    // There is no picture name for 77, so the search ends before any atlas is asked.
    EXPECT_EQ(atlases.GetIconById(77), nullptr);
    EXPECT_TRUE(world.LogContains("Get Icon Failed 77"));
    ASSERT_NE(atlases.GetEmojiIcon("smile"), nullptr);
    EXPECT_EQ(atlases.GetEmojiIcon("frown"), nullptr);
    EXPECT_TRUE(world.LogContains("Cannot find emoji(frown) in table"));

    // Without the tables every id is unknown.
    Ports::Reset();
    // Id 2 was found above; without its port there is no picture name, and the result is nullptr.
    EXPECT_EQ(atlases.GetIconById(2), nullptr);
}

// One text does not parse, one is an array and one has a number under lstAtlas. Each stops Init
// before it maps a name, so the map is still empty on every pass.
TEST_F(AtlasManagerTest, AnUnreadableListMapsNothing) {
    for (const char* text : {"{", "[1, 2]", R"({"lstAtlas": 3})"}) {
        SCOPED_TRACE(text);
        Write("Data/AtlasConfig.json", text);
        Engine::Resources::UnloadAll();
        AtlasManager& atlases = Manager();
        EXPECT_TRUE(atlases.AtlasSpriteMap().empty());
        EXPECT_EQ(atlases.GetIconByName("icon_gold"), nullptr);
    }
}

// Expected alphas follow from the digits: 80 is 128 of 255, and a single 8 stands for 88, which is
// 136 of 255.
TEST(ColorHelpTest, ParsesHtmlColoursAndGivesBlackForAnythingElse) {
    struct Case {
        const char* text;
        Engine::Color expected;
    } cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"#f00", {1, 0, 0, 1}},
        {"#0f08", {0, 1, 0, 136.0f / 255.0f}},
        {"FF0000", {0, 0, 0, 1}},
        {"#GG0000", {0, 0, 0, 1}},
        {"#FF00", {1, 1, 0, 0}},  // four digits: the short form with alpha
        {"#FF000", {0, 0, 0, 1}},
        {"", {0, 0, 0, 1}},
        {"#", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::Color color = ColorHelp::HtmlStringToColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.expected.r);
        EXPECT_FLOAT_EQ(color.g, c.expected.g);
        EXPECT_FLOAT_EQ(color.b, c.expected.b);
        EXPECT_FLOAT_EQ(color.a, c.expected.a);
    }
}

TEST(ColorHelpTest, ColorAlphaKeepsTheColourAndReturnsTheSameGraphic) {
    testkit::TestWorld world;
    auto* go = Engine::GameObject::Create("label");
    auto* text = go->AddComponent<Engine::Text>();
    text->SetColor({1, 0, 0, 1});
    Engine::Text* returned = ColorHelp::ColorAlpha(text, 0.5f);
    EXPECT_EQ(returned, text);
    EXPECT_EQ(text->color(), Engine::Color(1, 0, 0, 0.5f));
    // The cast gives the template a type to deduce, which a bare nullptr would not.
    EXPECT_EQ(ColorHelp::ColorAlpha(static_cast<Engine::Image*>(nullptr), 0.5f), nullptr);
    EXPECT_EQ(ColorHelp::Alpha({0.2f, 0.3f, 0.4f, 1}, 0), Engine::Color(0.2f, 0.3f, 0.4f, 0));

    auto* image = go->AddComponent<Engine::Image>();
    ImageHelp::SetNormal(image);
    EXPECT_EQ(image->color(), Engine::Color::black());
    ImageHelp::SetGray(image);
    EXPECT_EQ(image->color(), Engine::Color::white());
}

TEST(RandomImageTest, PicksASpriteOfItsListWhenItStarts) {
    testkit::TestWorld world;
    auto* full = Engine::GameObject::Create("full");
    full->AddComponent<Engine::Image>()->SetSprite("keep");
    auto* random = full->AddComponent<RandomImage>();
    // Has to be set before frames are stepped, because Start reads the list once.
    random->lstImage = {"a", "b", "c"};
    auto* empty = Engine::GameObject::Create("empty");
    empty->AddComponent<Engine::Image>()->SetSprite("keep");
    empty->AddComponent<RandomImage>();
    world.StepFrames(2);
    const std::string& picked = full->GetComponent<Engine::Image>()->sprite();
    // The draw is random, so any listed name passes; only the starting "keep" would show that
    // nothing was drawn.
    EXPECT_TRUE(picked == "a" || picked == "b" || picked == "c") << picked;
    EXPECT_EQ(empty->GetComponent<Engine::Image>()->sprite(), "keep");
}

}  // namespace
}  // namespace Norvane
