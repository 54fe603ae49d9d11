// The world check (app/testing/WorldCheck.h): the shipped world gives what its screens ask for.
// Its failure message is the list of findings, one line each.
#include "app/testing/WorldCheck.h"
#include "engine/Application.h"
#include "engine/Developer.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <functional>
#include <map>
#include <set>

namespace Norvane::App {
namespace {

namespace fs = std::filesystem;

// Puts a newline and two spaces before each entry, the first included, so a list can follow a
// message's heading directly. An empty list gives an empty string.
std::string FindingLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

TEST(WorldCheckTest, TheShippedWorldGivesWhatItsScreensAskFor) {
    testkit::TestWorld world;
    // The path is set here and also passed to the check below, so both name the shipped content
    // and not the test world's own folder.
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    // Not const, because a developer build appends the findings on the developer lists before the
    // one expectation below judges them together.
    std::vector<std::string> findings = WorldFindings(NORVANE_CONTENT_DIR, PublishedCountedKinds());
    // The developer lists are compiled into the developer build only.
    if constexpr (Engine::kDeveloperBuild)
        for (std::string& line : DeveloperListFindings(NORVANE_SOURCE_DIR, NORVANE_CONTENT_DIR)) findings.push_back(std::move(line));
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings of the world check:" << FindingLines(findings);
}

TEST(WorldCheckTest, ThePublishedCountedKindsAreTheServersCountingCalls) {
    // Reads the source tree, not the content: a deed newly reported in a module fails here until
    // its kind is published, and so does a published kind whose last report is removed.
    const std::vector<std::string> findings = CountedKindsFindings(NORVANE_SOURCE_DIR, PublishedCountedKinds());
    EXPECT_TRUE(findings.empty()) << FindingLines(findings);
}

// A small whole world: a held card and one a shop sells, level items held or paid, a healing stage
// and a deck slot for the latter, a fund of two levels whose second needs the points two held
// bracelets give and pays the outfit the fund shows, a chat goal and a resonance goal, a DIY house
// of one food slot whose one order is made as ordered.
void WriteWholeWorld(const testkit::TestWorld& world) {
    // The rows depend on each other by id. Item 101002 carries card 3102 in effect_1, and 150001
    // is the bracelet, worth 30 points to character 1. Changing an id here means changing each
    // table below that names it, or the "nothing" case starts to report findings.
    testkit::WriteTable(world, "ItemTable", R"(
        {"id": 1, "type": 3, "subtype": 1}, {"id": 3, "type": 3, "subtype": 3},
        {"id": 150001, "chr": 1, "type": 1, "subtype": 5, "effect_1": 30},
        {"id": 101002, "chr": 1, "type": 1, "subtype": 1, "effect_1": 3102})");
    testkit::WriteTable(world, "ArticleAttrTable",
                        R"({"id": 3101, "chr": 1, "articleID": 3101}, {"id": 3102, "chr": 1, "articleID": 3102})");
    // The checks made here need the two article files to exist, so an empty object is enough. Two
    // cases remove one file each, and the finding's wording differs between a held card and one
    // that a road gives.
    testkit::WriteContent(world, "Data/Article/1/3101.json", "{}");
    testkit::WriteContent(world, "Data/Article/1/3102.json", "{}");
    // Outfit 20002 belongs to character 2 and is there for the cases that make a fund show it. It
    // has nothing to do with Reward row 20002 below, which only shares the number.
    testkit::WriteTable(world, "FashionTable", R"({"id": 10002, "chr": 1}, {"id": 20002, "chr": 2})");
    // An itemList entry is an id and a count joined by "&", and ";" parts the entries. Row 20002
    // pays 100 of item 1; row 30 pays one outfit 10002, the one the fund shows.
    testkit::WriteTable(world, "RewardTable", R"({"id": 20002, "itemList": "1&100"}, {"id": 30, "itemList": "10002&1"})");
    // Level 1 needs 0 points and is open from the start. Level 2 needs 150: character 1 starts at
    // 100 and the two held bracelets add 2 × 30, which makes 160.
    testkit::WriteTable(world, "RPFundTable", R"({"id": 101, "chr": 1, "lv": 1, "rp": 0, "reward_id": 20002},
                                                 {"id": 102, "chr": 1, "lv": 2, "rp": 150, "reward_id": 30})");
    testkit::WriteTable(world, "ConstDataTable", R"({"id": 11001, "type": 1, "valueInt": 10002})");
    // This sale is the only road to card 3102, and the stage and the deck slot below rest on it. A
    // rewardId of 0 names no Reward row, while the 999 of a later case is looked up and reported.
    testkit::WriteTable(world, "GoodsTable", R"({"id": 1502, "descTypeid": 101002, "rewardId": 0, "isAvailable": true})");
    testkit::WriteTable(world, "CardsTable", R"({"id": 1106, "articleId": 3102})");
    // The stage heals battle card 1106, whose story card is 3102. Its level also goes into a
    // sprite name: level 1 asks for Healing_txt_checkpoint_difficulty01, which the sprite list
    // below must hold.
    testkit::WriteTable(world, "MissionTable", R"({"id": 101, "type": 1, "chr": 1, "cardsId": 1106, "level": 1, "reward1": "-1"})");
    // One entry for each slot: the first opens at 0 healed cards, the second at 1. The single
    // stage above can heal exactly one, so the second slot is just within reach.
    testkit::WriteTable(world, "DeckTable", R"({"id": 5, "cardsNeeded": "0;1"})");
    testkit::WriteTable(world, "CardExpTable", R"({"id": 1, "itemID": "150001"})");
    // Goal 105 asks for the same 150 points as the fund's second level, so a shortage of bracelets
    // gives two findings, not one.
    testkit::WriteTable(world, "TaskCardTable", R"({"id": 101, "roleId": 1, "type": 1, "value": 1, "reward": 0},
                                                   {"id": 105, "roleId": 1, "type": 5, "value": 150, "reward": 0})");
    // One ingredient for each of the three steps, to match the single food slot. They share
    // subType 1, which lets each step follow the one before; with 201 at subType 2, step 2 has
    // nothing to offer after 101.
    testkit::WriteTable(world, "DonutMakingTable", R"(
        {"id": 101, "type": 1, "subType": 1, "name": "面团", "icon": "Donut_icon_101", "resource": "Donut_img_101"},
        {"id": 201, "type": 2, "subType": 1, "name": "酱", "icon": "Donut_icon_201", "resource": "Donut_img_201"},
        {"id": 301, "type": 3, "subType": 1, "name": "糖", "icon": "Donut_icon_301", "resource": "Donut_img_301"})");
    testkit::WriteTable(world, "DonutQuestTable", R"({"id": 1, "chr": 1, "type1": "101", "type2": "201", "type3": "301"})");
    // The number of DIYHouseFoodSlot components in this blueprint is the number of choices a step
    // has to fill, here one.
    testkit::WriteContent(world, "Blueprints/UI/DIYHousePanel.json",
                          R"({"name": "DIYHousePanel", "children": [{"name": "foodSlot1", "components": [{"type": "DIYHouseFoodSlot"}]}]})");
    // One list serves both the atlas list and the atlas itself, so the two cannot disagree. A new
    // row with a new picture needs its sprite added here.
    const char* sprites = R"(["Donut_icon_101", "Donut_img_101", "Donut_icon_201", "Donut_img_201", "Donut_icon_301",
                              "Donut_img_301", "Healing_txt_checkpoint_difficulty01"])";
    testkit::WriteContent(world, "Data/AtlasConfig.json",
                          std::string(R"({"lstAtlas": [{"altasName": "donut", "sprites": )") + sprites + "}]}");
    testkit::WriteContent(world, "Textures/Atlas/donut.json",
                          std::string(R"({"name": "donut", "components": [{"type": "UIAtlas", "lstSprite": )") + sprites + "}]}");
    // Two bracelets are the least that work: one gives 100 + 30 = 130, short of the 150 asked
    // above. The same item also meets the card level table's demand.
    testkit::WriteContent(world, "Server/items.json", R"([{"item_uid": 1, "item_id": 150001, "count": 2}])");
    testkit::WriteContent(world, "Server/player.json", R"({"characters": [{"id": 1, "rp": 100}]})");
    testkit::WriteContent(world, "Server/Articles/articles.json", R"([{"id": 3101, "chr_id": 1, "state": 0}])");
    testkit::WriteContent(world, "Server/Outfits/fashions.json", "[]");
}

// Each fault put into the whole world is found, with its file, row and column, and nothing else.
TEST(WorldCheckTest, EachFaultOfAWholeWorldIsFoundAtItsRowAndColumn) {
    struct Case {
        const char* fault;
        std::function<void(const testkit::TestWorld&)> put;
        std::vector<std::string> found;  // a part of each finding, in order
    } cases[] = {
        {"nothing", [](const testkit::TestWorld&) {}, {}},
        {"a held card without its article file",
         [](const testkit::TestWorld& w) { fs::remove(fs::path(w.contentPath()) / "Data/Article/1/3101.json"); },
         {"Data/Table/ArticleAttrTable.json id 3101 articleID: no article file Data/Article/1/3101.json (a card the new "
          "player holds)"}},
        {"a card a shop sells without its article file",
         [](const testkit::TestWorld& w) { fs::remove(fs::path(w.contentPath()) / "Data/Article/1/3102.json"); },
         {"id 3102 articleID: no article file Data/Article/1/3102.json (a card a road gives)"}},
        {"the healed card's only road is off sale",
         [](const testkit::TestWorld& w) {
             // Only isAvailable changes. Without the sale no road gives card 3102, so the stage
             // cannot be counted as healable, and the deck's second slot then fails as well: one
             // cause, two findings.
             testkit::WriteTable(w, "GoodsTable", R"({"id": 1502, "descTypeid": 101002, "rewardId": 0, "isAvailable": false})");
         },
         {"Data/Table/MissionTable.json id 101 cardsId: heals battle card 1106, whose story card 3102 no road gives",
          "Data/Table/DeckTable.json id 5 cardsNeeded: slot 2 opens at 1 healed cards, and at most 0 can be healed"}},
        {"the healed card's only road is the classic draw's pool",
         [](const testkit::TestWorld& w) {
             testkit::WriteTable(w, "GoodsTable", R"({"id": 1502, "descTypeid": 101002, "rewardId": 0, "isAvailable": false})");
             // The pool offers item 101002 again, which replaces the closed sale as the road to
             // card 3102, so nothing is to be found.
             testkit::WriteContent(w, "Server/Lottery/rules.json", R"({"draw": [1, 101002]})");
         },
         {}},
        {"one bracelet held, none sold",
         [](const testkit::TestWorld& w) {
             testkit::WriteContent(w, "Server/items.json", R"([{"item_uid": 1, "item_id": 150001, "count": 1}])");
         },
         {"Data/Table/RPFundTable.json id 102 rp: needs 150 points of character 1, who starts at 100 and can reach 130",
          "Data/Table/TaskCardTable.json id 105 value: needs 150 points of character 1"}},
        {"a fund level of a second character, whose points nothing raises",
         [](const testkit::TestWorld& w) {
             // A table is written anew as a whole, so character 1's row must be repeated. It now
             // pays row 30, and with it the outfit its fund shows, which leaves only character 2's
             // level at fault: 101 points against a start of 100. The bracelet is character 1's
             // and adds nothing for character 2.
             testkit::WriteTable(w, "RPFundTable", R"({"id": 101, "chr": 1, "lv": 1, "rp": 0, "reward_id": 30},
                                                      {"id": 201, "chr": 2, "lv": 1, "rp": 101, "reward_id": 20002})");
             testkit::WriteContent(w, "Server/player.json", R"({"characters": [{"id": 1, "rp": 100}, {"id": 2, "rp": 100}]})");
             // Each fund shows an outfit of its own character, 11001 for the first and 11002 for
             // the second. Leaving 20002 out, or giving it to the wrong fund, would risk a second
             // finding in this case.
             testkit::WriteTable(w, "ConstDataTable", R"({"id": 11001, "valueInt": 10002}, {"id": 11002, "valueInt": 20002})");
         },
         {"Data/Table/RPFundTable.json id 201 rp: needs 101 points of character 2, who starts at 100 and can reach 100"}},
        {"a fund level that pays more than it shows",
         [](const testkit::TestWorld& w) {
             // The level still shows 1×100, but its row now pays 3×20 as well, and the finding
             // quotes both sides.
             testkit::WriteTable(w, "RewardTable", R"({"id": 20002, "itemList": "1&100;3&20"}, {"id": 30, "itemList": "10002&1"})");
         },
         {"Data/Table/RPFundTable.json id 101 reward_id: the level shows 1×100 and pays 1×100, 3×20"}},
        {"the fund shows another character's outfit",
         [](const testkit::TestWorld& w) { testkit::WriteTable(w, "ConstDataTable", R"({"id": 11001, "valueInt": 20002})"); },
         {"Data/Table/ConstDataTable.json id 11001 valueInt: the fund of character 1 shows outfit 20002 of character 2"}},
        {"the fund's outfit in no level's reward row: the server pays it with the last level",
         [](const testkit::TestWorld& w) {
             testkit::WriteTable(w, "RewardTable", R"({"id": 20002, "itemList": "1&100"}, {"id": 30, "itemList": "1&5"})");
         },
         {}},
        {"the fund's outfit missing from the Fashion table",
         [](const testkit::TestWorld& w) { testkit::WriteTable(w, "ConstDataTable", R"({"id": 11001, "valueInt": 10009})"); },
         {"Data/Table/ConstDataTable.json id 11001 valueInt: the fund of character 1 shows outfit 10009, which the Fashion table "
          "lacks"}},
        {"a goal of a kind nothing counts",
         [](const testkit::TestWorld& w) {
             testkit::WriteTable(w, "TaskCardTable", R"({"id": 107, "roleId": 3, "type": 9, "value": 1, "reward": 0})");
         },
         {"Data/Table/TaskCardTable.json id 107 type: asks for goal kind 9, which no rule of the local server counts"}},
        {"an order's last pick the step after its own picks never offers",
         [](const testkit::TestWorld& w) {
             // Ingredient 302 exists and has type 3, but its subType is 2 while the order's first
             // two picks have subType 1. Step 3 therefore offers 301 alone, and the order can
             // never be made.
             testkit::WriteTable(w, "DonutQuestTable", R"({"id": 2, "chr": 2, "type1": "101", "type2": "201", "type3": "302"})");
             // Row 302 borrows the pictures of 301, so that no missing sprite is reported beside
             // the fault under test.
             testkit::WriteTable(w, "DonutMakingTable", R"(
                 {"id": 101, "type": 1, "subType": 1, "icon": "Donut_icon_101", "resource": "Donut_img_101"},
                 {"id": 201, "type": 2, "subType": 1, "icon": "Donut_icon_201", "resource": "Donut_img_201"},
                 {"id": 301, "type": 3, "subType": 1, "icon": "Donut_icon_301", "resource": "Donut_img_301"},
                 {"id": 302, "type": 3, "subType": 2, "icon": "Donut_icon_301", "resource": "Donut_img_301"})");
         },
         {"Data/Table/DonutQuestTable.json id 2 type3: accepts 302, which step 3 never offers after the order's own picks"}},
        {"a step with nothing to offer",
         [](const testkit::TestWorld& w) {
             // With 201 and 301 at subType 2, nothing can follow 101. That gives one finding for
             // the empty step and one for each of the order's two later picks. The names are kept
             // here because the finding quotes the first one.
             testkit::WriteTable(w, "DonutMakingTable", R"(
                 {"id": 101, "type": 1, "subType": 1, "name": "面团", "icon": "Donut_icon_101", "resource": "Donut_img_101"},
                 {"id": 201, "type": 2, "subType": 2, "name": "酱", "icon": "Donut_icon_201", "resource": "Donut_img_201"},
                 {"id": 301, "type": 3, "subType": 2, "name": "糖", "icon": "Donut_icon_301", "resource": "Donut_img_301"})");
         },
         {"Data/Table/DonutMakingTable.json id 101 subType: step 2 after 面团 offers 0 choices for the 1 food slots",
          "DonutQuestTable.json id 1 type2: accepts 201, which step 2 never offers",
          "DonutQuestTable.json id 1 type3: accepts 301, which step 3 never offers"}},
        {"a step offering more than the slots show",
         [](const testkit::TestWorld& w) {
             // Row 102 repeats the pictures of 101, so the only fault is two first choices for one
             // slot.
             testkit::WriteTable(w, "DonutMakingTable", R"(
                 {"id": 101, "type": 1, "subType": 1, "icon": "Donut_icon_101", "resource": "Donut_img_101"},
                 {"id": 102, "type": 1, "subType": 1, "icon": "Donut_icon_101", "resource": "Donut_img_101"},
                 {"id": 201, "type": 2, "subType": 1, "icon": "Donut_icon_201", "resource": "Donut_img_201"},
                 {"id": 301, "type": 3, "subType": 1, "icon": "Donut_icon_301", "resource": "Donut_img_301"})");
         },
         {"Data/Table/DonutMakingTable.json every row of type 1 type: step 1 offers 2 choices, more than the 1 food slots"}},
        {"a row's picture in no atlas",
         [](const testkit::TestWorld& w) {
             testkit::WriteTable(w, "DonutMakingTable", R"(
                 {"id": 101, "type": 1, "subType": 1, "icon": "Donut_icon_101", "resource": "Donut_img_102"},
                 {"id": 201, "type": 2, "subType": 1, "icon": "Donut_icon_201", "resource": "Donut_img_201"},
                 {"id": 301, "type": 3, "subType": 1, "icon": "Donut_icon_301", "resource": "Donut_img_301"})");
         },
         {"missing sprite Donut_img_102: no atlas of the atlas list has it (Data/Table/DonutMakingTable.json id 101 resource"}},
        {"a composed picture in no atlas",
         [](const testkit::TestWorld& w) {
             // Level 2 asks for a sprite ending in 02, and the atlas only has the one ending in
             // 01. The name stands in no table, so this shows that composed names are checked too.
             testkit::WriteTable(w, "MissionTable", R"({"id": 101, "type": 1, "cardsId": 1106, "level": 2, "reward1": "-1"})");
         },
         {"missing sprite Healing_txt_checkpoint_difficulty02"}},
        {"a card's level item nobody holds or gets",
         [](const testkit::TestWorld& w) { testkit::WriteTable(w, "CardExpTable", R"({"id": 1, "itemID": "150001;3"})"); },
         {"Data/Table/CardExpTable.json id 1 itemID: asks for item 3, which a new player does not hold and no road gives"}},
        {"a road naming a missing Reward row",
         [](const testkit::TestWorld& w) {
             testkit::WriteTable(w, "GoodsTable", R"({"id": 1502, "descTypeid": 101002, "rewardId": 999, "isAvailable": true})");
         },
         {"Data/Table/GoodsTable.json id 1502 rewardId: names Reward row 999, which the Reward table lacks"}},
        {"a reward of an id no table holds",
         [](const testkit::TestWorld& w) {
             testkit::WriteTable(w, "RewardTable", R"({"id": 20002, "itemList": "777&1"}, {"id": 30, "itemList": "10002&1"})");
         },
         {"Data/Table/RewardTable.json id 20002 itemList: pays 777, which neither the Item"}},
        {"the bracelet paid by the server's mail, none held",
         [](const testkit::TestWorld& w) {
             testkit::WriteContent(w, "Server/items.json", "[]");
             // A single bracelet would bring character 1 to 130 only, yet no finding is expected
             // for the 150 points. What a road gives is not limited by the count it names, unlike
             // what the player holds.
             testkit::WriteContent(w, "Server/Mail/mails.json", R"([{"mail_id": 1, "item_data": [{"item_id": 150001, "count": 1}]}])");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case gets a fresh world, written whole and then broken, so that one fault cannot
        // hide or cause a finding in the next case.
        testkit::TestWorld world;
        WriteWholeWorld(world);
        c.put(world);
        const std::vector<std::string> findings = WorldFindings(world.contentPath(), PublishedCountedKinds());
        // The equal count proves that nothing beyond the expected was found, and it keeps the
        // index below within both lists. It is an ASSERT, so a wrong count ends the whole test and
        // the later cases do not run.
        ASSERT_EQ(findings.size(), c.found.size()) << FindingLines(findings);
        // Findings are compared by position, so the order in which the check reports is part of
        // what is tested. Only a part of each text has to match.
        for (std::size_t i = 0; i < findings.size(); ++i) EXPECT_NE(findings[i].find(c.found[i]), std::string::npos) << findings[i];
    }
}

// The developer lists are read where the tools keep them; a list moved elsewhere, or one whose ids
// the check cannot read, is said so.
TEST(WorldCheckTest, ADeveloperListNamingAnIdNoTableHoldsIsFound) {
    testkit::TestWorld world;
    WriteWholeWorld(world);
    testkit::TempDir checkout("norvane-world-check");
    const fs::path tools = checkout.path() / "src/devtools/gm/SettingPanel.Tests.cpp";
    // This text is read, never compiled. The 999 in a comment must be passed over, 150001 and 3101
    // exist in the whole world's tables, and 2110009 and 4000019 do not, which leaves two
    // findings.
    testkit::WriteFile(tools, R"(
void SettingPanel::OnMessageBoxTestAwardBtnClick() {
    // ids[] = {999};
    const int ids[] = {150001, 2110009};
}
void SettingPanel::OnNewCardUnlockBtnClick() {
    data->id = 3101;
}
Engine::Routine SettingPanel::OpenSettlementSoon() {
    settlement->articleAttr = ArticleAttrModel::Instance().GetArticleAttrById(3101);
    const std::pair<int, int> rewards[] = {{1, 50}, {150001, 1}, {4000019, 3}};
}
)");
    // Of the settlement's id and count pairs only the ids are read: the count 50 names no item.
    std::vector<std::string> findings = DeveloperListFindings(checkout.path(), world.contentPath());
    ASSERT_EQ(findings.size(), 2u) << FindingLines(findings);
    EXPECT_EQ(findings[0],
              "src/devtools/gm/SettingPanel.Tests.cpp OnMessageBoxTestAwardBtnClick ids[] =: \"Box: rewards\" names 2110009, "
              "which Data/Table/ItemTable.json lacks");
    EXPECT_EQ(findings[1],
              "src/devtools/gm/SettingPanel.Tests.cpp OpenSettlementSoon rewards[] =: \"Settlement\": rewards names 4000019, "
              "which Data/Table/ItemTable.json lacks");

    // An id named by a constant is not read: the check says so rather than finding nothing.
    testkit::WriteFile(tools, "void SettingPanel::OnNewCardUnlockBtnClick() { data->id = kNewCardDemo; }\n");
    findings = DeveloperListFindings(checkout.path(), world.contentPath());
    // The file was replaced, so the reward box and both parts of the settlement are gone too:
    // three findings for those and one for the unreadable constant, which comes second.
    ASSERT_EQ(findings.size(), 4u) << FindingLines(findings);
    EXPECT_NE(findings[1].find("\"New card\" names no id the check can read"), std::string::npos) << findings[1];

    // Now the box's function exists but has no ids list, which counts as a moved list and not as
    // an empty one. The new card has a readable number again, but one that no article row holds.
    testkit::WriteFile(tools, "void SettingPanel::OnMessageBoxTestAwardBtnClick() {}\n"
                              "void SettingPanel::OnNewCardUnlockBtnClick() { data->id = 110001; }\n");
    findings = DeveloperListFindings(checkout.path(), world.contentPath());
    ASSERT_EQ(findings.size(), 4u) << FindingLines(findings);
    EXPECT_NE(findings[0].find("the list \"Box: rewards\" is not where the check reads it"), std::string::npos) << findings[0];
    EXPECT_NE(findings[1].find("\"New card\" names 110001, which Data/Table/ArticleAttrTable.json lacks"), std::string::npos)
        << findings[1];
    // The settlement is read in two parts, its chapter and its rewards, and each part reports its
    // own absence.
    EXPECT_NE(findings[2].find("the list \"Settlement\": the chapter is not where"), std::string::npos) << findings[2];
    EXPECT_NE(findings[3].find("the list \"Settlement\": rewards is not where"), std::string::npos) << findings[3];
}

// The published lists are held both ways to what the server counts: the deeds its modules report,
// as the listeners' tables of deeds give them kinds, and the direct counts. A report in a comment
// or in a test counts nothing, and a deed whose table row is gone counts nothing either.
TEST(WorldCheckTest, APublishedKindMustBeCountedAndACountedKindPublished) {
    testkit::TempDir checkout("norvane-counted-kinds");
    // The real headers are copied, so the test follows the shipped deeds and event tasks. Only the
    // modules that report deeds are made up.
    for (const char* header : {"localserver/Deeds.h", "localserver/EventTasks.h"})
        testkit::WriteFile(checkout.path() / header, testkit::ReadFile(fs::path(NORVANE_SOURCE_DIR) / header));
    std::string goals = testkit::ReadFile(fs::path(NORVANE_SOURCE_DIR) / "localserver/GoalCounts.h");
    const std::string giftRow = "{Deed::Gift, GoalKind::Gift},";
    const std::size_t row = goals.find(giftRow);
    // If the row's spelling changes in the header, the search fails and the test stops here.
    // Otherwise the erase below would throw, as its position would lie past the end.
    ASSERT_NE(row, std::string::npos);
    goals.erase(row, giftRow.size());
    testkit::WriteFile(checkout.path() / "localserver/GoalCounts.h", goals);
    // Of the goal deeds only Outfit is left to count: Battle stands in a comment and Gift has just
    // lost its table row. The calls come with and without the namespace, since both forms must be
    // read.
    testkit::WriteFile(checkout.path() / "localserver/modules/Outfits.cpp", R"(
void Collect(LocalServerCall& call) {
    ReportDeed(call, Deed::Outfit, 0);
    // ReportDeed(call, Deed::Battle);
    Norvane::ReportDeed(call, Norvane::Deed::Gift, 1);
    Norvane::CountEventTask(call, Norvane::EventTaskKind::CardDraw, 0, 10);
}
)");
    // A report in a file whose name ends in Test must be ignored. If it were read, DateKept could
    // add a finding that the list below does not expect.
    testkit::WriteFile(checkout.path() / "localserver/OutfitsTest.cpp", "ReportDeed(call, Deed::DateKept, 1);\n");
    CountedKinds published;
    // Nothing in this checkout counts goal kinds 1 and 4, and the counted kind 7 is left out, so
    // the comparison fails in both directions. Both event task kinds are counted, so they give no
    // finding.
    published.goals = {1, 4};
    published.eventTasks = {3, 4};
    const std::vector<std::string> findings = CountedKindsFindings(checkout.path(), published);
    const std::vector<std::string> expected{
        "localserver/CountedKinds.h: localserver/modules/Outfits.cpp counts goal kind 7, which the published list lacks",
        "localserver/CountedKinds.h: lists goal kind 1 as counted, and no module of the local server counts it",
        "localserver/CountedKinds.h: lists goal kind 4 as counted, and no module of the local server counts it",
    };
    // The whole list is compared, text and order: first the counted kind that is not published,
    // then the published kinds that nothing counts.
    EXPECT_EQ(findings, expected);
}

// The cast is needed because isalnum is undefined for negative values, which bytes outside ASCII
// can have where char is signed.
bool NamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifier at `at` of the text.
std::string NameAt(const std::string& text, std::size_t at) {
    // Gives an empty string when the position is the end of the text or holds no name character. A
    // position beyond the end would make substr throw, so callers must keep it within the text.
    std::size_t end = at;
    while (end < text.size() && NamePart(text[end])) ++end;
    return text.substr(at, end - at);
}

// Every test docs/counters.md names is defined by a test file of the checkout: "Suite.Case" a
// case of that suite; "`Suite`" a suite or a test file of that name; "`Suite`, `Case`" a case of
// the suite, or a stage the suite's files name ("Case").
TEST(WorldCheckTest, EveryTestTheCountersPageNamesExists) {
    const fs::path root = NORVANE_SOURCE_DIR;
    const std::string page = testkit::ReadFile(root / "docs/counters.md");
    // A page that is missing or empty would name no tests, and the check would then pass without
    // having looked at anything.
    ASSERT_FALSE(page.empty());
    // A file's cases are kept under its suite and under the file's stem, because the page may use
    // either name.
    std::map<std::string, std::set<std::string>> cases;  // suite (or test file) -> its cases
    std::map<std::string, std::string> texts;            // suite (or test file) -> the text of its files
    for (const char* folder : {"app", "src", "localserver", "engine", "testkit", "protocol", "sproto"}) {
        // The error code keeps a missing folder from throwing: the iterator then equals the end
        // and the loop goes on to the next folder.
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string stem = it->path().stem().string();
            if (!it->is_regular_file() || it->path().extension() != ".cpp" || !stem.ends_with("Test")) continue;
            const std::string text = testkit::ReadFile(it->path());
            texts[stem] += text;
            // Makes an entry even when no case is found below, so that the file's name alone
            // counts as known.
            cases[stem];
            for (std::size_t at = text.find("TEST"); at != std::string::npos; at = text.find("TEST", at + 4)) {
                // Skips a TEST inside a longer name, such as the one in INSTANTIATE_TEST_SUITE_P,
                // which defines no case.
                if (at > 0 && NamePart(text[at - 1])) continue;
                std::size_t open = at + 4;
                if (text.compare(open, 2, "_F") == 0 || text.compare(open, 2, "_P") == 0) open += 2;
                if (open >= text.size() || text[open] != '(') continue;
                // Newlines are skipped as well as spaces, so a macro whose arguments are wrapped
                // onto the next line is still read.
                const std::size_t first = text.find_first_not_of(" \n", open + 1);
                const std::string suite = first == std::string::npos ? "" : NameAt(text, first);
                const std::size_t comma = text.find_first_not_of(" \n", first + suite.size());
                // Without a name and a comma after it this is no test definition, for instance the
                // word in a string or a comment.
                if (suite.empty() || comma == std::string::npos || text[comma] != ',') continue;
                const std::size_t second = text.find_first_not_of(" \n", comma + 1);
                if (second == std::string::npos) continue;
                const std::string name = NameAt(text, second);
                cases[suite].insert(name);
                cases[stem].insert(name);
                // The file's text already stands under its stem. A suite of another name needs it
                // too, as WidgetReachOfEveryScreenTest does, which lives in
                // WidgetReachEndToEndTest.cpp.
                if (suite != stem) texts[suite] += text;
            }
        }
    }
    // A set, so a test that the page names several times is reported once, and the report is
    // sorted.
    std::set<std::string> missing;
    // "Suite.Case" (not "File.cpp").
    for (std::size_t at = page.find("Test."); at != std::string::npos; at = page.find("Test.", at + 1)) {
        std::size_t begin = at;
        while (begin > 0 && NamePart(page[begin - 1])) --begin;
        // The match starts at the T of "Test.", so four more characters complete the suite's name.
        // For "WorldCheckTest.Each" the match is at 10 and the walk back ends at 0, which gives
        // the 14 characters "WorldCheckTest".
        const std::string suite = page.substr(begin, at + 4 - begin);
        const std::string name = NameAt(page, at + 5);
        // A case must begin with a capital. This passes over file names such as
        // "WorldCheckTest.cpp" and a suite's name at the end of a sentence.
        if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) continue;
        // Looking up an unknown suite with [] adds an empty entry to the map, so from here on an
        // entry alone no longer proves that a suite exists.
        if (!cases[suite].count(name)) missing.insert(suite + "." + name);
    }
    // "`Suite`" and "`Suite`, `Case`".
    for (std::size_t at = page.find('`'); at != std::string::npos; at = page.find('`', at + 1)) {
        const std::string suite = NameAt(page, at + 1);
        const std::size_t close = at + 1 + suite.size();
        // The loop stops at closing backticks too; what follows them is seldom a name ending in
        // Test with a backtick right behind it, so they drop out here.
        if (!suite.ends_with("Test") || close >= page.size() || page[close] != '`') continue;
        // The text is tested as well as the entry, because the pass above may have added empty
        // entries for suites that no file defines.
        if (!cases.count(suite) || texts[suite].empty()) {
            missing.insert(suite);
            continue;
        }
        if (page.compare(close + 1, 3, ", `") != 0) continue;
        const std::string second = NameAt(page, close + 4);
        // A second name that ends in Test is another suite in a list, not a case. The position is
        // left alone then, so the loop reaches that suite on its own.
        if (second.empty() || second.ends_with("Test") || page.compare(close + 4 + second.size(), 1, "`") != 0) continue;
        // A stage is accepted only where the suite's files have it in double quotes, so a mere
        // mention in a comment does not count.
        if (!cases[suite].count(second) && texts[suite].find('"' + second + '"') == std::string::npos)
            missing.insert(suite + ", " + second);
        at = close;
    }
    EXPECT_TRUE(missing.empty()) << "docs/counters.md names tests no test file defines:"
                                 << FindingLines(std::vector<std::string>(missing.begin(), missing.end()));
}

}  // namespace
}  // namespace Norvane::App
