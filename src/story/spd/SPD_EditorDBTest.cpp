/*
 * Builds dialogues in memory, writes them as JSON below a source folder, runs the exporters over
 * that folder and compares the written files with literal text. One test loads an exported
 * document through SPDialogProxy, so what the editor writes is checked against what the game
 * reads. Other tests cover constructor defaults, the fault marks of unlinked blocks, id lookups
 * and the counting of characters. The fixture's callback counts finished exports, and a refused
 * export must leave both the count and the output folder untouched.
 */
#include "story/spd/SPD_EditorDB.h"

#include "story/StoryTestSupport.h"
#include "story/spd/SPDialogProxy.h"

#include "engine/Random.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Norvane::OBDS {
namespace {

namespace fs = std::filesystem;
using DB = SPD_EditorDB;

// A target of -1 means none, because 0 is a real node id: To(1, -1, -1) leads to block 1 and
// To(-1, -1, -1) leads nowhere.
DB::LinkPort To(int block, int extra, int ending, std::string text = "") {
    DB::LinkPort l;
    l.outBlock = block;
    l.outExtraBlock = extra;
    l.outEnding = ending;
    l.text = std::move(text);
    return l;
}

// The point constructor already creates one port; assigning the list replaces it, so a node has
// exactly the links given here. The default speaker kind 3 is narration, and an award of -1 marks
// a node without reward.
DB::BlockNode Node(int id, std::vector<DB::LinkPort> links, int charType = 3, int charId = 0, int award = -1) {
    DB::BlockNode n(Engine::Vector2{0, 0}, id, charId);
    n.CharacterType = charType;
    n.Award = award;
    n.linkPort = std::move(links);
    return n;
}

// Block 0 -> extra 2 -> block 1 (reward 101) -> ending 1 (index 3).
DB::Dialogue Playable(int id, int award = 101) {
    // The arguments after the title are the Type and then the SubType. Type 1 keeps this dialogue
    // out of the character count report.
    DB::Dialogue d(id, "title", 1, 0, 0);
    d.Bg = "7";
    d.BlockNodes = {Node(0, {To(-1, 2, -1, "hello")}, 1, 2), Node(1, {To(-1, -1, 1, "bye")}, 0, 0, award)};
    DB::ExtraBlockNode e(Engine::Vector2{0, 0}, 2);
    e.ScreenShake = true;
    e.linkPort = {To(1, -1, -1)};
    d.ExtraBlockNodes = {e};
    DB::EndingNode end(Engine::Vector2{0, 0}, 1);
    // The index differs from the node's ID on purpose, so an export that confused the two would
    // fail the comparisons below.
    end.index = 3;
    d.EndingNodes = {end};
    return d;
}

class SPD_EditorDBTest : public storytest::StoryTest {
protected:
    // The trailing slash is needed because the tests append file names directly, as in config +
    // "spds_config.json".
    std::string Folder(const char* name) const { return (fs::path(world.persistentPath()) / name).string() + "/"; }
    void WriteEditorFile(const std::string& relative, const DB::Dialogue& d) {
        testkit::WriteFile(fs::path(source) / relative, WriteJson(d));
    }
    std::string Read(const std::string& path) const { return testkit::ReadFile(path); }

    const std::string source = Folder("editor");
    // SPDialogProxy reads its documents from this content folder, so the exported files can be
    // loaded by id without being copied.
    const std::string out = (fs::path(world.contentPath()) / "Data" / "SPDialog").string() + "/";
    const std::string config = Folder("config");
    int calls = 0;
    std::function<void()> cb = [this] { ++calls; };
};

TEST_F(SPD_EditorDBTest, NewEditorRecordsTakeTheEditorsDefaults) {
    const DB::LinkPort link;
    EXPECT_EQ(link.outBlock, -1);
    EXPECT_EQ(link.outExtraBlock, -1);
    EXPECT_EQ(link.outEnding, -1);
    EXPECT_TRUE(link.visible);
    EXPECT_FLOAT_EQ(link.replaceTime, -1);
    EXPECT_EQ(link.replaceId, -1);
    EXPECT_EQ(link.interactiveId, 0);

    // Each constructor places its node differently. A rectangle puts it 200 lower (y 6 becomes
    // 206), a bare point shifts it by 110 and -10 ((10, 20) becomes (120, 10)), and the form with
    // links keeps the point as it is. Only the bare point form starts with an Award of -1.
    struct Case {
        const char* what;
        DB::BlockNode node;
        std::size_t links;
        Engine::Rect rect;
        int position, characterId, award;
    } cases[] = {
        {"empty", DB::BlockNode(), 0, {20, 200, 300, 100}, 0, 0, 0},
        {"below a rectangle", DB::BlockNode(Engine::Rect{5, 6, 1, 1}, 3, 2), 1, {5, 206, 300, 100}, 1, 2, 0},
        {"at a point", DB::BlockNode(Engine::Vector2{10, 20}, 4, 1), 1, {120, 10, 10, 10}, 1, 1, -1},
        {"with links", DB::BlockNode(Engine::Vector2{1, 2}, 3, 5, 6, true), 3, {1, 2, 300, 100}, 1, 6, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.node.linkPort.size(), c.links) << c.what;
        EXPECT_EQ(c.node.rect, c.rect) << c.what;
        EXPECT_EQ(c.node.Position, c.position) << c.what;
        EXPECT_EQ(c.node.CharacterId, c.characterId) << c.what;
        EXPECT_EQ(c.node.Award, c.award) << c.what;
    }
    const DB::BlockNode atPoint(Engine::Vector2{10, 20}, 4, 1);
    EXPECT_EQ(atPoint.ID, 4);
    EXPECT_EQ(atPoint.Bgm, -1);
    EXPECT_EQ(atPoint.CGShow, -1);

    const DB::ExtraBlockNode extra(Engine::Vector2{10, 20}, 7);
    EXPECT_EQ(extra.ID, 7);
    EXPECT_EQ(extra.linkPort.size(), 1u);
    EXPECT_EQ(extra.rect, (Engine::Rect{120, 10, 10, 10}));
    // These must be -1 explicitly, since 0 can be a meaningful value.
    for (int v : {extra.ScreenWhite, extra.SwitchBG, extra.ChangeFashionCharacter, extra.PerformPhoto, extra.PerformCharacterBg})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(extra.PerformType, 0);
    EXPECT_FALSE(extra.BindNext);

    const DB::EndingNode ending(Engine::Vector2{3, 4}, 2);
    EXPECT_EQ(ending.index, 1);
    EXPECT_EQ(ending.rect, (Engine::Rect{3, 4, 300, 50}));

    const DB::Dialogue d(9, "t", 2, 1, 3);
    EXPECT_EQ(d.DialogName, "t");
    EXPECT_EQ(d.SubType, 1);
    EXPECT_TRUE(d.Bg.empty());
    EXPECT_TRUE(d.BlockNodes.empty());
    const DB db;
    EXPECT_TRUE(db.autosave);
    EXPECT_TRUE(db.Dialogues.empty());
}

TEST_F(SPD_EditorDBTest, NodeErrorsIdsAndPositions) {
    DB::Dialogue d(9, "t", 2, 0, 0);
    // One open port is enough to mark a block: block 5 is reported although its first link is
    // good. Block 1 reaches an ending and stays unmarked.
    d.BlockNodes = {Node(5, {To(1, -1, -1), To(-1, -1, -1)}), Node(1, {To(-1, -1, 1)}), Node(7, {To(-1, -1, -1)})};
    // No node has id 3, so this entry disappears only if UpdateDiagsInfo rebuilds the map instead
    // of adding to it.
    d.BlockErrStrs[3] = "stale";
    d.UpdateDiagsInfo();
    EXPECT_EQ(d.BlockErrStrs, (std::map<int, std::string>{{5, "未连接块或结局"}, {7, "未连接块或结局"}}));
    EXPECT_FALSE(d.BlockNodes[1].UpdateErr());
    // GetNodeById counts positions, not ids.
    EXPECT_EQ(d.GetNodeById(1)->ID, 1);
    EXPECT_EQ(d.GetNodeById(0)->ID, 5);
    // Three nodes fill positions 0 to 2; a position on either side of that range yields null.
    EXPECT_EQ(d.GetNodeById(3), nullptr);
    EXPECT_EQ(d.GetNodeById(-1), nullptr);

    DB db;
    Engine::Random::Seed(11);
    const int first = db.setUniqueDialogID();
    EXPECT_GE(first, 100000);
    EXPECT_LT(first, 999999);
    db.Dialogues.push_back(DB::Dialogue(first, "a", 0, 0, 0));
    db.Dialogues.push_back(DB::Dialogue(first, "b", 0, 0, 0));
    // The same seed makes the generator offer the taken number again, so the second id differs
    // only if setUniqueDialogID checks the existing dialogues and draws once more.
    Engine::Random::Seed(11);
    const int second = db.setUniqueDialogID();
    EXPECT_NE(second, first);
    // Two dialogues share this id, and the lookup answers the first one.
    EXPECT_EQ(db.GetDialogueById(first)->DialogName, "a");
    EXPECT_EQ(db.GetDialogueById(5), nullptr);
}

TEST_F(SPD_EditorDBTest, ALinkToTheStartRefusesTheWholeExport) {
    // This file has no fault, yet it must not be exported either: one bad dialogue anywhere in the
    // source stops the run before anything is written.
    WriteEditorFile("a.json", Playable(11));
    struct Case {
        const char* what;
        DB::Dialogue dialogue;
    } cases[] = {
        {"a block links to block 0", [] {
             auto d = Playable(12);
             d.BlockNodes[1].linkPort.push_back(To(0, -1, -1));
             return d;
         }()},
        {"an extra node links to ending 0", [] {
             auto d = Playable(12);
             d.ExtraBlockNodes[0].linkPort = {To(-1, -1, 0)};
             return d;
         }()},
        {"an extra node has id 0", [] {
             auto d = Playable(12);
             d.ExtraBlockNodes.push_back(DB::ExtraBlockNode(Engine::Vector2{0, 0}, 0));
             d.ExtraBlockNodes.back().linkPort = {To(1, -1, -1)};
             return d;
         }()},
    };
    for (const Case& c : cases) {
        // Without clearing, the messages of earlier cases would add up and the expected count of 1
        // would fail from the second case on.
        world.ClearLogs();
        // Each case overwrites the same file, so the folder holds one faulty dialogue at a time.
        // The subfolder shows that the search is recursive.
        WriteEditorFile("sub/b.json", c.dialogue);
        EXPECT_FALSE(DB::Export(source, out, config, cb)) << c.what;
        EXPECT_EQ(calls, 0) << c.what;
        EXPECT_FALSE(fs::exists(out)) << c.what;
        EXPECT_FALSE(fs::exists(config)) << c.what;
        EXPECT_EQ(LogCount("立绘对话中有功能节点为第一个节点的错误：12"), 1) << c.what;
    }
}

TEST_F(SPD_EditorDBTest, TheCheckReportListsEveryLinkToTheStart) {
    auto d = Playable(12);
    // The first two links lead to id 0 and give one report line each; the third, to extra node 2,
    // is valid and gives none.
    d.BlockNodes[0].linkPort = {To(0, -1, -1), To(-1, 0, -1), To(-1, 2, -1)};
    d.ExtraBlockNodes.push_back(DB::ExtraBlockNode(Engine::Vector2{0, 0}, 0));
    d.ExtraBlockNodes.back().linkPort = {To(1, -1, -1)};
    // Element 0 is still extra node 2, because the node with id 0 was appended after it.
    d.ExtraBlockNodes[0].linkPort = {To(-1, -1, 0)};
    WriteEditorFile("12.json", d);
    WriteEditorFile("13.json", Playable(13));
    // Unlike Export, the report run succeeds and calls back although the dialogue has faults,
    // since listing them is its result.
    ASSERT_TRUE(DB::ExportSPDInfo(source, config, cb));
    EXPECT_EQ(calls, 1);
    // Every entry begins with its line break, so the text starts with an empty line and ends
    // without a break. Dialogue 13 has no fault and adds nothing.
    EXPECT_EQ(Read(config + "spd_info_config.txt"),
              "\n立绘12: ExtraBlock\n立绘12: 0 错误链接初始节点\n立绘12: 0 错误链接初始节点\n立绘12: 2 错误链接初始节点");
}

TEST_F(SPD_EditorDBTest, ExportWritesTheDocumentsAndTheRewardConfigurationThatLoadBack) {
    WriteEditorFile("12.json", Playable(12));
    WriteEditorFile("folder/15.json", Playable(15, -1));  // no rewarding node
    WriteEditorFile("zero.json", Playable(0));            // neither checked nor exported
    testkit::WriteFile(fs::path(source) / "notes.txt", "not a dialogue");  // not an editor file
    ASSERT_TRUE(DB::Export(source, out, config, cb));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(fs::exists(out + "15.json"));
    EXPECT_FALSE(fs::exists(out + "0.json"));

    const std::string doc = Read(out + "12.json");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // it also fixes the order of the members.
    EXPECT_EQ(doc.rfind(R"({"Id":12,"Type":1,"Bg":"7","BlockNodes":[{"ID":0,"CharacterType":1,"Position":1,)", 0), 0u)
        << doc;
    EXPECT_NE(doc.find(R"("EndingNodes":[{"ID":1,"index":3,"rewardId":0}])"), std::string::npos) << doc;
    EXPECT_NE(doc.find(R"("linkPort":[{"outBlock":-1,"outExtraBlock":2,"outEnding":-1,"text":"hello","visible":true,)"),
              std::string::npos)
        << doc;
    EXPECT_EQ(doc.find("\"Name\""), std::string::npos);
    EXPECT_EQ(doc.find("\"rect\""), std::string::npos);
    const std::string configText = Read(config + "spds_config.json");
    EXPECT_NE(configText.find('\n'), std::string::npos);  // indented
    // Comparing parsed values ignores the indentation. Dialogue 15 is exported but has no
    // rewarding node, so it gets no entry here.
    EXPECT_EQ(nlohmann::json::parse(configText),
              nlohmann::json::parse(R"({"spd_configs":[{"id":12,"rewards":[{"id":1,"reward_id":101}]}]})"));

    // The exported document is what the game plays.
    SPDialogProxy spd;
    spd.LoadData(12);
    ASSERT_TRUE(spd.HasDocument());
    const auto& loaded = spd.SData();
    EXPECT_EQ(loaded.Bg, "7");
    EXPECT_EQ(loaded.GetBlockNode(0)->linkPort.at(0).text, "hello");
    EXPECT_TRUE(loaded.GetBlockNode(0)->linkPort.at(0).visible);
    EXPECT_FLOAT_EQ(loaded.GetBlockNode(0)->linkPort.at(0).replaceTime, -1);
    EXPECT_EQ(loaded.GetBlockNode(1)->Award, 101);
    EXPECT_TRUE(loaded.GetExtraBlockNode(2)->ScreenShake);
    EXPECT_EQ(loaded.GetExtraBlockNode(2)->SwitchBG, -1);
    EXPECT_EQ(loaded.GetEndingNode(1)->index, 3);
    // Only block 0 has the ROLE kind. Its CharacterId 2 is zero-based and therefore names CharEnum
    // value 3.
    EXPECT_EQ(spd.cast, (std::vector<CharEnum>{CharEnum::Mirel}));
    // Writing the loaded document again must give the same bytes, so a member lost or altered on
    // either side shows up here.
    EXPECT_EQ(OBDS::WriteDocument(loaded), doc);
}

TEST_F(SPD_EditorDBTest, AMissingSourceExportsNothingAndAnUnreadableFileStopsTheRoutine) {
    // The source folder has not been created yet; it counts as empty, and the run still writes its
    // files and calls back.
    ASSERT_TRUE(DB::Export(source, out, config, cb));
    EXPECT_EQ(nlohmann::json::parse(Read(config + "spds_config.json")), nlohmann::json::parse(R"({"spd_configs":[]})"));
    ASSERT_TRUE(DB::ExportSPDInfo(source, config, cb));
    EXPECT_EQ(Read(config + "spd_info_config.txt"), "");
    EXPECT_EQ(calls, 2);

    WriteEditorFile("12.json", Playable(12));
    // This is valid JSON, but BlockNodes is an object where a list is expected.
    testkit::WriteFile(fs::path(source) / "broken.json", R"({"Id":13,"BlockNodes":{}})");
    // The unary plus turns each lambda into a plain function pointer. Both then have one type,
    // which the braced list needs for its element type to be deduced.
    for (auto run : {+[](const std::string& s, const std::string& o, const std::string& c, const std::function<void()>& f) {
                         return DB::Export(s, o, c, f);
                     },
                     +[](const std::string& s, const std::string& o, const std::string& c, const std::function<void()>& f) {
                         return DB::ExportConfig(s, o, c, f);
                     }}) {
        EXPECT_FALSE(run(source, out, config, cb));
    }
    EXPECT_FALSE(DB::ExportSPDInfo(source, config, cb));
    // Still the two calls from the empty source above; none of the three failed runs calls back.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(fs::exists(out + "12.json"));
    EXPECT_EQ(LogCount("broken.json is not a dialogue"), 3);
}

TEST_F(SPD_EditorDBTest, TheCountReportCoversTheLinesOfLoverAndMainLineDialogues) {
    DB::Dialogue lover(21, "约会", 5, 1, 1);
    // Together the nodes cover the name column: character 7 appears as ？？？, character 12 with an
    // empty name, narration as 旁白 and the player as 玩家. Node 2 is of the INTERACTIVE kind and gets
    // no row, while the two links of node 0 get one row each.
    lover.BlockNodes = {Node(0, {To(1, -1, -1, "你好，%name！"), To(1, -1, -1, "a b-c")}, 1, 7),
                        Node(1, {To(-1, -1, 1, "旁白 。")}, 3), Node(2, {To(-1, -1, 1, "skip")}, 2),
                        Node(3, {To(-1, -1, 1, "我")}, 0), Node(4, {To(-1, -1, 1, "?")}, 1, 12)};
    DB::Dialogue other = lover;
    other.Id = 22;
    other.Type = 1;  // other kinds are not counted
    DB::Dialogue main(23, "主线", 2, 0, 0);
    main.BlockNodes = {Node(0, {To(-1, -1, 1, "沈川")}, 1, 0)};
    WriteEditorFile("21.json", lover);
    WriteEditorFile("22.json", other);
    WriteEditorFile("23.json", main);
    // If the report were written over the old text without cutting it off, the remaining x
    // characters would break the comparison.
    testkit::WriteFile(config + "SPDChatacterCount.txt", std::string(5000, 'x'));  // an older, longer report
    ASSERT_TRUE(DB::ExportConfig(source, out, config, cb));
    EXPECT_EQ(calls, 1);
    // The columns are dialogue id, title, block id, speaker, text and count. In the first row the
    // comma, the percent sign and the exclamation mark are dropped, which leaves 你好name, 6
    // characters.
    EXPECT_EQ(Read(config + "SPDChatacterCount.txt"),
              "21,约会,0,？？？,你好，%name！,6\n"
              "21,约会,0,？？？,a b-c,3\n"
              "21,约会,1,旁白,旁白 。,2\n"
              "21,约会,3,玩家,我,1\n"
              "21,约会,4,,?,0\n"
              "23,主线,0,沈川,沈川,2\n");
}

TEST_F(SPD_EditorDBTest, CountingDropsSpacesAndPunctuation) {
    // Characters are counted, not bytes: 你好 takes six bytes in UTF-8 and counts 2. A symbol
    // outside the dropped set, such as the heart, still counts.
    struct Case {
        const char* text;
        int count;
    } cases[] = {{"", 0}, {"abc", 3}, {"你好", 2}, {"[]^-_*×―()（）$%~!@#…&￥—+=<>《》！?？:：•·、。，；,.;‘’“”`\" ", 0},
                 {"晚安，明天见。", 5}, {"a1 b2", 4}, {"♥", 1}};
    for (const Case& c : cases) EXPECT_EQ(DB::CountCharacters(c.text), c.count) << c.text;
}

}  // namespace
}  // namespace Norvane::OBDS
