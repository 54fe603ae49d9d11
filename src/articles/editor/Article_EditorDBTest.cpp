/*
 * Checks the editor's side of an article, from the records through to the files it exports. The
 * first tests work on records in memory: a block's type and error come from re-reading its text,
 * event and exits, and ids and colours are computed from small inputs. The fixture then writes
 * editor JSON into a temporary folder and runs the database's exports over it, reading the results
 * back both as raw text and with the game's own reader. Two pieces of shared state matter: the
 * seeded random generator decides which id is drawn, and the SaveMissingWord singleton keeps the
 * prefix of the last block visited.
 */
#include "articles/editor/Article_EditorDB.h"

#include "articles/format/Article.h"
#include "engine/Random.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/SaveMissingWord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Norvane::OBArticle {
namespace {

namespace fs = std::filesystem;

// Builds block 7 with the given number of exits and points each port at block 8. Without that a
// new port leads nowhere, and its error would hide the one a case is about.
BlockNode Node(std::string text, int blockEventId, int exits, int type = 0) {
    BlockNode b({0, 0}, exits, 7);
    b.text = std::move(text);
    b.blockEventId = blockEventId;
    b.blockType = type;
    for (LinkPort& p : b.linkPort) p.outBlock = 8;  // connected
    return b;
}

// The type a block takes from its block event (E), its text events (T) and its exits (P).
TEST(ArticleEditorBlocks, TheBlockTypeFollowsItsEventsAndExits) {
    const std::string text1 = "x<OB_TI=101>word</OB>";
    // The "before" column matters where the rules conflict: the block then keeps the type it had
    // and only gets an error. With text events and three exits, type 2 stays 2; with two exits and
    // no block event, type 1 stays 1. In the last row event -3 counts as no event, so the TK and
    // NT tags make the type 1, and having no exits is accepted.
    struct Case { int e; const char* text; int exits; int before; int type; const char* err; } cases[] = {
        {1, "plain", 1, 0, 2, ""},  // a block event without text events is a cliff, even with one exit
        {1, "plain", 2, 0, 2, ""},
        {1, text1.c_str(), 1, 0, 1, ""},
        {1, text1.c_str(), 2, 0, 0, "文字事件不能与分支共存"},
        {0, text1.c_str(), 1, 2, 1, ""},
        {0, text1.c_str(), 3, 2, 2, "文字事件不能与分支共存"},
        {0, "plain", 1, 2, 0, ""},
        {0, "plain", 2, 1, 1, "有分支必须有块事件"},
        {-3, "<OB_TK=5>a</OB><OB_NT=6>b</OB>", 0, 0, 1, ""},
    };
    for (const Case& c : cases) {
        BlockNode b = Node(c.text, c.e, c.exits, c.before);
        // A stale error shows that a block in order has its message cleared, not merely left
        // alone.
        b.errStr = "old";
        b.UpdateNodeTextInfo();
        EXPECT_EQ(b.blockType, c.type) << c.e << " " << c.text << " " << c.exits;
        EXPECT_EQ(b.errStr, c.err) << c.e << " " << c.text << " " << c.exits;
    }
    // An exit that leads nowhere is the block's error, whatever else holds.
    BlockNode open({0, 0}, 1, 7);
    open.blockEventId = 3;
    open.UpdateNodeTextInfo();
    // The type is still worked out beside the error: event 3 with no text events gives 2.
    EXPECT_EQ(open.blockType, 2);
    EXPECT_EQ(open.errStr, "分支连接点未连接其他块或结局");
}

TEST(ArticleEditorBlocks, TheTextGivesTheTaggedWordsAndTagCounts) {
    // Id 101 is tagged twice, as TI and as NT, so the NT word 三 is the one kept. The tag with the
    // value x has no number and gives no entry, and neither does the already exported "OB TI=9"
    // spelling.
    BlockNode b = Node("<OB_TI=101>一</OB>和<OB_TK=102>二</OB><OB_NT=101>三</OB><OB_TI=x>坏</OB>"
                       "<OB_TBG=1>背</OB><OB_TFX=2>效</OB><OB_TFX=3>果</OB><OB_SFX=rain>雨</OB><OB TI=9>已导出</OB>",
                       0, 1);
    b.UpdateNodeTextInfo();
    // TI first, then TK, then NT: a later tag of the same id replaces the word.
    EXPECT_EQ(b.itemsDict, (std::map<int, std::string>{{101, "三"}, {102, "二"}}));
    EXPECT_EQ(b.textBgCount, 1);
    EXPECT_EQ(b.textFxCount, 2);
    EXPECT_EQ(b.textSoundFxCount, 1);
    EXPECT_EQ(b.blockType, 1);
    // The preview drops the tags in both spellings, even the one with the bad value, and keeps
    // their words.
    EXPECT_EQ(b.PreviewText(), "一和二三坏背效果雨已导出");
    EXPECT_EQ(b.BlockNameStr(), "记忆裂痕-节点-7");
    // A type outside 0 to 2 has no name, so the result is empty rather than a name with a wrong
    // label.
    b.blockType = 3;
    EXPECT_EQ(b.BlockNameStr(), "");

    // The counts of an article are taken by each block's type before it is read again.
    Article a;
    // The old types 2, 0 and 1 give one block of each kind. The update turns them into 0, 0 and 2,
    // so counting afterwards would give two normal blocks and no crack.
    a.BlockNodes = {Node("plain", 0, 1, 2), Node("<OB_TI=1>a</OB>", 0, 2, 0), Node("b", 4, 1, 1)};
    // Node gives each block the id 7. The errors are keyed by block id, so the faulty block needs
    // its own id to be told apart.
    a.BlockNodes[1].ID = 11;
    a.UpdateDiagsInfo();
    EXPECT_EQ(a.NormalCount, 1);
    EXPECT_EQ(a.CrackCount, 1);
    EXPECT_EQ(a.CliffCount, 1);
    EXPECT_EQ(a.BlockErrStrs, (std::map<int, std::string>{{11, "文字事件不能与分支共存"}}));
    EXPECT_EQ(a.BlockNodes[0].blockType, 0);
}

TEST(ArticleEditorRecords, MadeRecordsAndEventChecks) {
    BlockNode empty;
    EXPECT_EQ(empty.rect, Engine::Rect(20, 200, 300, 100));
    EXPECT_TRUE(empty.linkPort.empty());
    BlockNode handle({5, 50}, 3);
    // The handle is placed relative to the given point: 5 + 110 = 115 across and 50 - 10 = 40
    // down.
    EXPECT_EQ(handle.rect, Engine::Rect(115, 40, 10, 10));
    ASSERT_EQ(handle.linkPort.size(), 1u);
    EXPECT_EQ(handle.linkPort[0].outBlock, -1);
    EXPECT_EQ(handle.linkPort[0].outEnding, -1);
    // With three arguments the second is the number of ports; with two arguments, as above, the
    // same 3 still gives a single port.
    EXPECT_EQ(BlockNode({5, 50}, 3, 4).linkPort.size(), 3u);
    EXPECT_EQ(EndingNode({1, 2}, 9).rect, Engine::Rect(1, 2, 300, 50));
    Article a(31011, "名", 1, 2, 3);
    EXPECT_EQ(a.FileName, "31011");

    // Types 6 and 9 have no message of their own, so an empty resource leaves their earlier error
    // standing.
    struct Case { int type; const char* err; } cases[] = {
        {0, "未配置图片资源"}, {1, "未配置音频资源"}, {2, "未配置奖励ID"}, {3, "未配置消耗值，无消耗为0"},
        {4, "未配置立绘对话ID"}, {5, "未配置剧场ID"}, {6, "kept"}, {7, "未配置奖励ID"}, {8, "未配置奖励ID"}, {9, "kept"},
    };
    for (const Case& c : cases) {
        ArticleEvent e(101, "n", 0, c.type);
        e.errStr = "kept";
        e.CheckErr();
        EXPECT_EQ(e.errStr, c.err) << c.type;
        // Once a resource is set the error is cleared for all the types in the table, including 6
        // and 9.
        e.Res = "5";
        e.CheckErr();
        EXPECT_EQ(e.errStr, "") << c.type;
    }
    a.Events = {ArticleEvent(101, "a", 0, 0), ArticleEvent(102, "b", 0, 0), ArticleEvent(104, "c", 0, 0)};
    // The new id fills the first gap: 101 and 102 are taken, so it is 103 and not 105, the number
    // after the highest.
    EXPECT_EQ(a.setEventUniqueID(), 103);
    // False means that the id is already taken.
    EXPECT_FALSE(a.searchEventIDs(101));
    EXPECT_EQ(a.GetEventById(104)->Name, "c");
    EXPECT_EQ(a.GetNodeById(1), nullptr);
}

TEST(ArticleEditorRecords, Colours) {
    Article a;
    // These codes lie just outside 1 to 7, the two ends of which are checked below, and fall back
    // to white.
    for (int code : {0, 8, -1}) {
        a.ArticleEdColor = code;
        EXPECT_EQ(a.GetColor(), Engine::Color::white()) << code;
    }
    a.ArticleEdColor = 1;
    EXPECT_EQ(Article::colorToHex(a.GetColor()), "FFE4B5");
    a.ArticleEdColor = 7;
    EXPECT_EQ(Article::colorToHex(a.GetColor()), "FFA500");
    // Eight digits carry the alpha in the last pair: 80 in hex is 128, so alpha is 128/255, about
    // 0.5. With six digits, as in the next check, alpha is 1.
    auto c = Article::hexToColor("0x00BFFF80");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(Article::hexToColor("#CD5C5C")->a, 1);
    EXPECT_EQ(Article::colorToHex(*Article::hexToColor("#cd5c5c")), "CD5C5C");
    // Rejected are the empty text, lengths of five and seven digits, and letters that are not hex
    // digits.
    for (const char* bad : {"", "#12345", "GG0000", "#1234567"}) EXPECT_FALSE(Article::hexToColor(bad)) << bad;
}

// A new article's id is drawn again while the database has an article of that id.
TEST(ArticleEditorRecords, UniqueIdsAreDrawnAgainWhileTaken) {
    testkit::TestWorld world;
    Engine::Random::Seed(7);
    const int first = Article::UniqueID(1, 2, 3);
    // For these arguments the base is 20300 and the drawn part runs from 1 to 998, so the id lies
    // between 20301 and 21298.
    EXPECT_GE(first, 3 * 100 + 10000 + 10000 + 1);
    EXPECT_LE(first, 3 * 100 + 10000 + 10000 + 998);
    Article_EditorDB db;
    db.Articles.push_back(Article(first, "taken", 1, 2, 3));
    // The same seed makes the first draw repeat the id stored above, which forces the database to
    // draw again. Without this reset a collision would be down to luck.
    Engine::Random::Seed(7);
    const int drawn = db.UniqueID(1, 2, 3);
    EXPECT_NE(drawn, first);
    EXPECT_EQ(db.GetArticleById(drawn), nullptr);
    // The callback answers whether an id is taken. When it says yes throughout, the search has to
    // end with -1 instead of looping for ever.
    EXPECT_EQ(Article::UniqueID(1, 2, 3, [](int) { return true; }), -1) << "every id taken";
    EXPECT_EQ(Article::UniqueID(0, 0, 0, [](int id) { return id != 10998; }), 10998) << "the last free one is found";
}

// Editor files for the exports: two articles of character 1 (one in a sub-folder), one without
// an id.
class ArticleExportTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        source = tmp.path() / "editor";
        out = tmp.path() / "export";
        config = tmp.path() / "config";
        // This article collects the awkward input: a FileName that climbs out of its folder, line
        // breaks inside names and a reward id, and an "OB_" in plain text outside a tag. The out
        // and config folders are not created here, so the exports have to make them.
        testkit::WriteFile(source / "a.json", R"({"Id":31011,"FileName":"../../../escaped","Character":1,"ArticleName":"第一\r\n篇",
            "BGM":"bgm_1","BG":"bg_1","rect":{"x":1},
            "BlockNodes":[
              {"ID":0,"text":"OB_外 <OB_TI=101>词</OB>\t<OB_TK=102>笔记</OB>","extraData":"e","blockType":1,"blockBGM":"m",
               "blockEventId":0,"linkPort":[{"outBlock":1,"outEnding":-1,"outRect":{"x":0,"y":0,"width":1,"height":1}}],
               "rect":{"x":1,"y":2,"width":3,"height":4},"itemsDict":{"101":"x"}},
              {"ID":1,"text":"分支","blockType":2,"blockEventId":103,"linkPort":[{"outBlock":-1,"outEnding":1},{"outBlock":-1,"outEnding":2}]}],
            "EndingNodes":[{"ID":1,"docId":900,"rewardId":11},{"ID":2,"docId":901,"rewardId":12}],
            "Events":[
              {"ID":101,"Name":"图\n片","EventType":0,"TextType":0,"Res":"5","RewardId":"31"},
              {"ID":102,"Name":"奖","EventType":0,"TextType":2,"Res":"6","RewardId":"3\r\n2"},
              {"ID":103,"Name":"选","EventType":1,"TextType":6,"Tips":"问","Branch":[{"Tips":"甲","BranchIndex":1},{"Tips":"乙","BranchIndex":2,"AwardId":4}]},
              {"ID":104,"Name":"音","EventType":0,"TextType":1,"Res":"7"},
              {"ID":105,"Name":"话","EventType":0,"TextType":7,"Res":"8"},
              {"ID":106,"Name":"图","EventType":0,"TextType":0,"Res":"9"}]})");
        testkit::WriteFile(source / "sub" / "b.json",
                           R"({"Id":5,"FileName":"5","Character":1,"ArticleName":"二","BlockNodes":[{"ID":0,"text":"b"}]})");
        testkit::WriteFile(source / "c.json", R"({"Id":0,"Character":1,"ArticleName":"无","BlockNodes":[{"ID":0,"text":"c"}]})");
        testkit::WriteFile(source / "notes.txt", "not an article");
    }
    std::string Dir(const fs::path& p) const { return p.string() + "/"; }

    testkit::TempDir tmp{"article-export"};
    fs::path source, out, config;
    Article_EditorDB db;
};

TEST_F(ArticleExportTest, ExportWritesOneContentFilePerArticleAndTheSummary) {
    int called = 0;
    ASSERT_TRUE(db.Export(Dir(source), Dir(out), Dir(config), [&] { ++called; }));
    EXPECT_EQ(called, 1);
    // Named by the id: the file name of the record can neither leave the folder nor go unread.
    EXPECT_TRUE(fs::exists(out / "1" / "31011.json"));
    EXPECT_TRUE(fs::exists(out / "1" / "5.json"));
    EXPECT_FALSE(fs::exists(tmp.path() / "escaped.json"));
    // Joined to out/1, the record's FileName would climb three levels and end beside the temporary
    // folder, so that place is checked as well.
    EXPECT_FALSE(fs::exists(tmp.path().parent_path() / "escaped.json"));
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(out)) files += e.is_regular_file();
    EXPECT_EQ(files, 2u) << "the article without an id is not exported";
    EXPECT_TRUE(world.LogContains("2 articles exported"));

    // The content file is what the reader loads: member names and order of the format, the
    // editor's "OB_" turned into "OB " everywhere.
    const std::string text = testkit::ReadFile(out / "1" / "31011.json");
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. It
    // fixes the order Id, BGM, BG, BlockNodes with no editor member between them.
    EXPECT_EQ(text.rfind(R"({"Id":31011,"BGM":"bgm_1","BG":"bg_1","BlockNodes":[{"ID":0,"text":"OB 外 <OB TI=101>)", 0), 0u) << text;
    // The qualified name is needed because plain Article means the editor's record in this
    // namespace.
    Norvane::Article article;
    JsonReadError error;
    ASSERT_TRUE(Norvane::ReadJson(text, article, error)) << error.message;
    ASSERT_EQ(article.BlockNodes.size(), 2u);
    EXPECT_EQ(article.BlockNodes[0].text, "OB 外 <OB TI=101>词</OB>\t<OB TK=102>笔记</OB>");
    EXPECT_EQ(Engine::RichText::Parse(article.BlockNodes[0].text).Stories().size(), 2u);
    EXPECT_EQ(article.BlockNodes[1].linkPort[1].outEnding, 2);
    EXPECT_EQ(article.EndingNodes[1].rewardId, 12);
    ASSERT_NE(article.GetEventById(103), nullptr);
    EXPECT_EQ(article.GetEventById(103)->Branch[1].AwardId, 4);
    // Looked up in the raw text because the reader's event record has no RewardId to load it into.
    EXPECT_NE(text.find(R"("RewardId":"31")"), std::string::npos);

    // The summary: rewards of the reward, topic and note events, and of picture events that carry
    // a reward id (that id winning over the resource).
    nlohmann::json summary = nlohmann::json::parse(testkit::ReadFile(config / "article_config.json"));
    ASSERT_EQ(summary["article_configs"].size(), 2u);
    const auto& first = summary["article_configs"][0];
    EXPECT_EQ(first["id"], 31011);
    EXPECT_EQ(first["block_count"], 2);
    EXPECT_EQ(first["event_count"], 5) << "the text events";
    EXPECT_EQ(first["endings"], nlohmann::json::parse(R"([{"id":1,"reward_id":11},{"id":2,"reward_id":12}])"));
    // Event 101 takes its reward id 31 over resource 5, and 102 takes 32, its line break removed,
    // over resource 6. Topic 105 has no reward id and falls back to resource 8. The sound 104 and
    // the picture 106 without a reward id are left out.
    EXPECT_EQ(first["events"],
              nlohmann::json::parse(R"([{"id":101,"reward_id":31},{"id":102,"reward_id":32},{"id":105,"reward_id":8}])"));
    EXPECT_EQ(summary["article_configs"][1]["id"], 5);
}

TEST_F(ArticleExportTest, TheEventListAndTheBlockTextsForTheMissingWords) {
    ASSERT_TRUE(db.ExportEventsInfo(Dir(source), Dir(config)));
    // Line breaks inside names are removed so that each entry stays on one line. Block event 103
    // is listed too, unlike in the summary's event_count, and an article without events still gets
    // its heading.
    EXPECT_EQ(testkit::ReadFile(config / "article_event_config.txt"),
              "\n文章31011: 第一篇\n事件101: 图片\n事件102: 奖\n事件103: 选\n事件104: 音\n事件105: 话\n事件106: 图\n\n"
              "\n文章5: 二\n\n");

    std::vector<std::string> seen;
    ASSERT_TRUE(db.CheckMissWords(Dir(source), [&](const std::string& text) {
        // Reading filesInfo inside the callback proves that the prefix, article id and block id,
        // is set before the text is handed over.
        seen.push_back(SaveMissingWord::Instance()->filesInfo + text);
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"31011-0:OB 外 <OB TI=101>词</OB>\t<OB TK=102>笔记</OB>", "31011-1:分支", "5-0:b"}));
    // The callback is optional; the walk without one still leaves the last block's prefix in the
    // singleton.
    EXPECT_TRUE(db.CheckMissWords(Dir(source), nullptr));
    EXPECT_EQ(SaveMissingWord::Instance()->filesInfo, "5-0:");
}

TEST_F(ArticleExportTest, WhatStopsAnExport) {
    // No editor folder: an empty summary, and done.
    int called = 0;
    ASSERT_TRUE(db.Export(Dir(tmp.path() / "none"), Dir(out), Dir(config), [&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(nlohmann::json::parse(testkit::ReadFile(config / "article_config.json"))["article_configs"].size(), 0u);
    // A file that is not an editor article stops the export before anything is written.
    fs::remove_all(config);
    // The other files in the folder are valid, so finding no output below shows that all are read
    // before the first is written.
    testkit::WriteFile(source / "broken.json", R"({"Id":"one"})");
    EXPECT_FALSE(db.Export(Dir(source), Dir(out), Dir(config), [&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(fs::exists(out));
    // The empty export above did write a summary here, so the folder had to be removed first for
    // this check to mean anything.
    EXPECT_FALSE(fs::exists(config));
    EXPECT_TRUE(world.LogContains("broken.json"));
    EXPECT_FALSE(db.ExportEventsInfo(Dir(source), Dir(config)));
    // A summary that cannot be written (its folder is a file) is no success.
    fs::remove(source / "broken.json");
    // The broken file has to be gone by now, or the export would fail on it and never reach the
    // blocked folder.
    testkit::WriteFile(tmp.path() / "blocked", "a file");
    EXPECT_FALSE(db.Export(Dir(source), Dir(out), Dir(tmp.path() / "blocked"), [&] { ++called; }));
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace Norvane::OBArticle
