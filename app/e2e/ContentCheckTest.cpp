// The whole-content check (app/testing/ContentNames.h, ContentCheck.h MissingContent): every id and
// name the program's sources and the shipped content give exists in the shipped content.
#include "app/testing/ContentCheck.h"
#include "app/testing/ContentNames.h"
#include "app/testing/EndToEnd.h"
#include "engine/Application.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"
#include "ui/panels/UILevel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace Norvane::App {
namespace {

namespace fs = std::filesystem;

// Every entry starts with a line break and an indent, so the list stands below the message it is
// appended to; an empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

// "kind name" of each name, each once.
std::set<std::string> KindsAndNames(const std::vector<ContentName>& names) {
    std::set<std::string> out;
    // The set drops repeats, order and the place a name came from, so the tests compare only which
    // names were found. The suffix keeps a computed base apart from a plain id: "Doc text 1100 +
    // character" is not "Doc text 1100".
    for (const ContentName& n : names)
        out.insert(std::string(KindName(n.kind)) + " " + n.name + (n.perCharacter ? " + character" : ""));
    return out;
}

// Splits names into badge holders and the rest, because a holder can be looked up only while its
// screen is open. The list is taken by value, so the caller's own stays whole.
std::vector<ContentName> Of(std::vector<ContentName> names, bool badgeHolders) {
    std::erase_if(names, [&](const ContentName& n) { return (n.kind == ContentKind::BadgeHolder) != badgeHolders; });
    return names;
}

TEST(ContentCheckTest, TheShippedContentHasEverythingTheProgramAndItsContentName) {
    testkit::TestWorld world;
    // Points the look-ups at the shipped content instead of the test world's own folder; this has
    // to happen before MissingContent runs.
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    std::vector<ContentName> names = NamesInSources(NORVANE_SOURCE_DIR);
    for (auto more : {NamesInContent(NORVANE_CONTENT_DIR), NamesTheProgramComputes()})
        names.insert(names.end(), more.begin(), more.end());
    // Badge holders are left out here because no screen is open in this test; the next one checks
    // them.
    const std::vector<std::string> missing = MissingContent(Of(names, false));
    EXPECT_TRUE(missing.empty()) << missing.size() << " names the shipped content lacks:" << Lines(missing);
}

// Badges sit on objects of the screens as their code builds them: each screen of the badge rows
// is opened over the sample world's main screen and its holders looked up as the badges are.
TEST(ContentCheckTest, EveryBadgeRowsHolderIsOnItsScreen) {
    std::map<std::string, std::vector<ContentName>> byScreen;
    // A holder's name is its screen, a space and the object's path, so "MainPanel mail" is filed
    // under "MainPanel". Grouping lets each screen be opened once for all its holders.
    for (const ContentName& n : Of(NamesInContent(NORVANE_CONTENT_DIR), true))
        byScreen[n.name.substr(0, n.name.find(' '))].push_back(n);
    // Without this, content that yields no badge rows would pass, since the loop below would check
    // nothing.
    ASSERT_FALSE(byScreen.empty());
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    for (const auto& [screen, holders] : byScreen) {
        SCOPED_TRACE(screen);
        // A screen that is already up, as MainPanel is once the main scene is reached, is checked
        // as it stands and left open. Only screens opened here are closed again, so the main
        // screen stays underneath for the next one.
        const bool open = Norvane::UIMgr::GetPanel(screen) != nullptr;
        if (!open) {
            Norvane::UIMgr::OpenPanel(screen, Norvane::UILevel::Level1);
            // Gives the screen time to build its objects before its holders are looked up.
            e2e.Step(2);
        }
        // Must run before ClosePanel, while the objects the holders name still exist.
        const std::vector<std::string> missing = MissingContent(holders);
        EXPECT_TRUE(missing.empty()) << Lines(missing);
        if (!open) {
            Norvane::UIMgr::ClosePanel(screen);
            e2e.Step(1);
        }
    }
}

// The forms a source names content by, and what it does not count: computed names, comments,
// tests, a parameter's default value.
TEST(ContentCheckTest, TheSourcesNameContentByLiteralsConstantsListsAndBranches) {
    testkit::TempDir checkout("norvane-content-names");
    // Shares the constant name kTitleDoc with Panel but has another value, so a reader that
    // ignores the class in front of the name would report 102 where 201 is expected.
    testkit::WriteFile(checkout.path() / "src/shop/Other.h", R"(#pragma once
struct Other { static constexpr int kTitleDoc = 201; };
)");
    // Two constants in one declaration must both be read. kWheelSound is used by no call, yet
    // sound 4518 is expected from the constant alone. The default value 5 of Tip must not turn up.
    testkit::WriteFile(checkout.path() / "src/shop/Panel.h", R"(#pragma once
#include "shop/Other.h"
#include "tables/DocEnum.h"
namespace Norvane {
class Panel {
public:
    static constexpr int kTitleDoc = 102, kBase = 1100;
    static constexpr int kWheelSound = 4518;
    static constexpr const char* kScene = "Garden_Day";
    static constexpr const char* kFolder = "Prefabs/UI/Ancestor/ancestor_0";
    void Tip(int doc = 5);
};
}
)");
    // Both branches of a condition count, giving 102 and 104, and an indexed list gives all its
    // entries. kBase + chr is kept as base 1100 per character, while strings completed at run
    // time, such as "Drawk_img_" + name, give nothing. The template loses its leading
    // "Resources/", and timeline.Play(3) is neither a sound nor an animator state.
    testkit::WriteFile(checkout.path() / "src/shop/Panel.cpp", R"(#include "shop/Panel.h"
namespace {
constexpr const char* kIcons[] = {"arrowLeft", "arrowRight"};
constexpr int kRefused = 3;
}
void Panel::Tip(int doc) { DocText(doc); }  // a parameter: nothing to read
void Panel::Show(bool ok, int chr, const Row* row) {
    DocModel::Instance().GetDocContentById(101);
    DocText(kTitleDoc);
    DocText(Other::kTitleDoc);
    MessageTips::Show(ok ? kTitleDoc : 104);
    MessageTips::Show(std::string("a text, not an id"));
    DocModel::Instance().GetDocContentById(kBase + chr);
    DocModel::Instance().GetDocContentById(row->docId);    // from a table: its column is checked
    // DocModel::Instance().GetDocContentById(999);
    PanelParts::SetAtlasSprite(image, kIcons[chr - 1]);
    Engine::SceneManager::LoadScene(kScene);
    Engine::SceneManager::LoadScene("Scenes/Indoor_0" + std::to_string(chr));
    UIChildren::AddChild(parent, "Resources/Blueprints/UI/Common/CommonInfo");
    UIChildren::AddChild(parent, kFolder + std::to_string(chr));
    AudioManager::Instance()->Play(2001);
    animator->Play("Open");
    timeline.Play(3);
    DocEnum id = DocEnum::confirm;
    call.Fail(kRefused, "refused");
    return ok ? "Drawk_img_Tavin" : "Drawk_img_" + name;
}
)");
    // Only confirm is used in Panel.cpp, so 152 is expected and 153 is not: declaring an enum
    // value does not name a text.
    testkit::WriteFile(checkout.path() / "src/tables/DocEnum.h", "enum class DocEnum : int { confirm = 152, cancel = 153 };\n");
    // Ids 777 here and 778 in the next file would appear in the result if test sources were read.
    testkit::WriteFile(checkout.path() / "src/shop/PanelTest.cpp", "DocText(777);\n");
    testkit::WriteFile(checkout.path() / "app/e2e/ShopEndToEndTest.cpp", "DocText(778);\n");

    const std::set<std::string> names = KindsAndNames(NamesInSources(checkout.path()));
    const std::set<std::string> expected{
        "Doc text 101", "Doc text 102", "Doc text 201", "Doc text 104", "Doc text 1100 + character", "Doc text 152",
        "sprite arrowLeft", "sprite arrowRight", "sprite Drawk_img_Tavin",
        "scene Garden_Day",
        "template Blueprints/UI/Common/CommonInfo",
        "sound 2001", "sound 4518",
        "animator state Open",
        "error code 3",
    };
    // Comparing whole sets makes the test fail for a name that is missed as well as for one
    // wrongly picked up.
    EXPECT_EQ(names, expected);
}

// What the check takes for missing, kind by kind, in a small content of its own: a text without
// words, a sprite its atlas does not carry, a sound without its clip, and so on.
TEST(ContentCheckTest, EachKindIsMissingWhenTheProgramsOwnLookUpFindsNothing) {
    testkit::TestWorld world;
    testkit::WriteTable(world, "DocTable", R"({"id": 1, "content": "好"}, {"id": 2, "content": ""}, {"id": 11, "content": "一"})");
    // The two ids are what a per-character name is expanded with: base 10 gives Doc texts 11 and
    // 12, and only 11 has a row above.
    testkit::WriteTable(world, "CharacterTable", R"({"id": 1, "type": 1, "name": "沈川"}, {"id": 2, "type": 1, "name": "林夜"})");
    testkit::WriteTable(world, "ErrorCodeTable", R"({"id": 41, "code": "E", "cnDesc": "道具数量不足", "client_need_reload": false})");
    // The clip's path is built from type and resName, so sound 5 is found at Sound/2/click. Sound
    // 6 has its row but no file, which must be told apart from sound 7 without a row.
    testkit::WriteTable(world, "SoundTable", R"({"id": 5, "type": 2, "resName": "click"}, {"id": 6, "type": 2, "resName": "gone"})");
    testkit::WriteContent(world, "Sound/2/click.json", R"({"length": 0.2})");
    // Two ways for a listed sprite to be missing: the atlas "com" exists but does not carry
    // Com_btn_gone, and the atlas "lost" has no file at all.
    testkit::WriteContent(world, "Data/AtlasConfig.json",
                          R"({"lstAtlas": [{"altasName": "com", "sprites": ["Com_btn_ok", "Com_btn_gone"]},
                                            {"altasName": "lost", "sprites": ["Lost_img_a"]}]})");
    testkit::WriteContent(world, "Textures/Atlas/com.json",
                          R"({"name": "com", "components": [{"type": "UIAtlas", "lstSprite": ["Com_btn_ok"]}]})");
    testkit::WriteContent(world, "Textures/Texture/Cards/card_1.json", R"({"width": 10, "height": 10})");
    testkit::WriteContent(world, "Scenes/Here.json", R"({"name": "Here"})");
    testkit::WriteContent(world, "AnimatorController/Door.json",
                          R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle"}, {"name": "Open"}]}]})");
    struct Case {
        ContentKind kind;
        const char* name;
        // A part of the expected message, so each case proves the reason given and not only that
        // something is missing.
        const char* why;  // null: it exists
        bool perCharacter = false;
    } cases[] = {
        {ContentKind::Doc, "1", nullptr},
        {ContentKind::Doc, "2", "its row has no words"},
        {ContentKind::Doc, "3", "no row in the Doc table"},
        {ContentKind::Doc, "10", "Doc text 12: no row", true},  // 11 is there, 12 is not
        {ContentKind::ErrorCode, "41", nullptr},
        {ContentKind::ErrorCode, "152", "no row in the ErrorCode table"},
        {ContentKind::Sprite, "com_BTN_ok", nullptr},  // atlas names ignore letter case
        {ContentKind::Sprite, "Com_btn_gone", "its atlas \"com\" is missing or does not carry it"},
        {ContentKind::Sprite, "Lost_img_a", "its atlas \"lost\" is missing or does not carry it"},
        {ContentKind::Sprite, "Com_btn_never", "no atlas of the atlas list has it"},
        {ContentKind::Sprite, "Textures/Texture/Cards/card_1", nullptr},
        {ContentKind::Icon, "card_1", nullptr},  // a texture of any folder of the texture folder
        {ContentKind::Icon, "card_2", "no atlas of the atlas list has it, and no texture"},
        {ContentKind::Sound, "5", nullptr},
        {ContentKind::Sound, "6", "no clip \"Sound/2/gone\""},
        {ContentKind::Sound, "7", "no row in the Sound table"},
        {ContentKind::Scene, "Here", nullptr},
        {ContentKind::Scene, "There", "no template \"Scenes/There\""},
        {ContentKind::Template, "Scenes/Here", nullptr},
        {ContentKind::Template, "Blueprints/UI/Nowhere", "no such template"},
        {ContentKind::Controller, "AnimatorController/Door", nullptr},
        {ContentKind::Controller, "AnimatorController/Window", "no such controller"},
        {ContentKind::AnimatorState, "Open", nullptr},
        {ContentKind::AnimatorState, "Shut", "no animator controller of the content has it"},
        {ContentKind::Template, "UIRoot", nullptr},  // on the reviewed list of exceptions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + c.name);
        ContentName n{c.kind, c.name, "here:1"};
        n.perCharacter = c.perCharacter;
        // Names are checked one at a time, so a single message can be expected. The per-character
        // case also gives just one, for 12, because 11 exists.
        const std::vector<std::string> missing = MissingContent({n});
        if (!c.why) {
            EXPECT_TRUE(missing.empty()) << Lines(missing);
            continue;
        }
        ASSERT_EQ(missing.size(), 1u) << Lines(missing);
        EXPECT_NE(missing[0].find(c.why), std::string::npos) << missing[0];
        EXPECT_NE(missing[0].find("(here:1"), std::string::npos) << missing[0];
    }
}

// The content names its own: a table's column, a template's field, a badge row's template.
TEST(ContentCheckTest, TheContentNamesByItsColumnsFieldsAndBadgeRows) {
    testkit::TempDir content("norvane-content");
    // The -1 in the second row means no text, so only 7525 may be reported.
    testkit::WriteFile(content.path() / "Data/Table/SkipTable.json", R"({"TableData": [{"id": 1, "docId": 7525}, {"id": 2, "docId": -1}]})");
    // The bare res value gets its folder in front, giving Prefabs/GuideAdapt/GuideFinger; the word
    // "NULL" counts as no name.
    testkit::WriteFile(content.path() / "Data/Table/GuideActionTable.json",
                       R"({"TableData": [{"id": 1, "res": "GuideFinger"}, {"id": 2, "res": "NULL"}]})");
    // One badge row gives two names: window and path join into the holder "MainPanel mail", and
    // prefab up to its first semicolon becomes the template Blueprints/Effects/RedPoint.
    testkit::WriteFile(content.path() / "Data/Table/RedPointTable.json",
                       R"({"TableData": [{"id": 10006, "window": "MainPanel", "path": "mail", "prefab": "RedPoint;-6;-6", "important": false}]})");
    // Components are read on nested children too. The empty sprite gives no name, and audioId is a
    // list whose entry becomes a sound.
    testkit::WriteFile(content.path() / "Blueprints/UI/MailPanel.json", R"({"name": "MailPanel", "children": [
        {"name": "bg", "components": [{"type": "Image", "sprite": "Mail_img_bg"}, {"type": "Animator", "controller": "AnimatorController/Mail"}]},
        {"name": "empty", "components": [{"type": "Image", "sprite": ""}, {"type": "PlayAudioAction", "audioId": [2116]}]}]})");
    const std::set<std::string> names = KindsAndNames(NamesInContent(content.path()));
    const std::set<std::string> expected{
        "Doc text 7525", "template Prefabs/GuideAdapt/GuideFinger", "badge holder MainPanel mail",
        "template Blueprints/Effects/RedPoint", "sprite Mail_img_bg", "animator controller AnimatorController/Mail", "sound 2116",
    };
    EXPECT_EQ(names, expected);
}

// The whole check over the shipped content and the checkout's sources fails when one text the
// code names is taken out of the Doc table.
TEST(ContentCheckTest, TheCheckFailsWhenTheContentLosesOneDocText) {
    testkit::TestWorld world;
    // The row is removed from a copy in the test world, so the shipped table stays untouched.
    testkit::CopyContent(world, "Data/Table/DocTable.json");
    const std::filesystem::path table = std::filesystem::path(world.contentPath()) / "Data/Table/DocTable.json";
    std::string text = testkit::ReadFile(table);
    // Matches the table's exact layout, indent and key order included; if the table is written
    // differently, the assertion below stops the test before anything is erased.
    const std::string row = R"(  {"id": 273, "content": ")";
    const std::size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos) << "the chat skin's toast is in the shipped table";
    // Removes the row with its line break, relying on one row per line: a row starting at 1000
    // with its break at 1080 loses 81 characters, and the next row moves up to 1000.
    text.erase(at, text.find('\n', at) + 1 - at);
    testkit::WriteFile(table, text);
    const std::vector<ContentName> docs = [] {
        std::vector<ContentName> all = NamesInSources(NORVANE_SOURCE_DIR);
        // Other kinds are dropped because this world holds only the tables copied here, and their
        // names would all be reported missing.
        std::erase_if(all, [](const ContentName& n) { return n.kind != ContentKind::Doc; });
        return all;
    }();
    // Needed for texts computed per character, whose ids are the base plus each character's id.
    testkit::CopyContent(world, "Data/Table/CharacterTable.json");
    const std::vector<std::string> missing = MissingContent(docs);
    ASSERT_EQ(missing.size(), 1u) << Lines(missing);
    // The pattern ends at the colon after the file name, so the line number may change without
    // failing the test.
    EXPECT_NE(missing[0].find("missing Doc text 273: no row in the Doc table (src/chat/skins/MessageStylePanel.cpp:"),
              std::string::npos)
        << missing[0];
}

}  // namespace
}  // namespace Norvane::App
