/*
 * Checks dialogue scripts from JSON text up to the loaders for dream scenes and phone chats. The
 * first two tests parse strings in memory through Read. The later ones write files and table rows
 * into the test world's content folder, ask the loaders for them, and count log entries to tell
 * one empty result from another.
 */
#include "story/eds/DSData.h"

#include "story/StoryTestSupport.h"
#include "story/eds/DialogueModelExtension.h"
#include "story/eds/EDSDialogueModel.h"

#include "core/util/StringHelper.h"

namespace Norvane {
namespace {

class DSDataTest : public storytest::StoryTest {};

// A failed parse is reported with its message but does not stop the test; the script comes back as
// the failed read left it.
DSData Read(const std::string& text) {
    DSData d;
    JsonReadError error;
    EXPECT_TRUE(ReadJson(text, d, error)) << error.message;
    return d;
}

TEST_F(DSDataTest, AbsentKeysKeepTheirDefaults) {
    const DSData d = Read(R"({"ID":3,"nodes":[{"uType":1,"next":[1,-1],"comment":[{"text":"a"},
        {"text":"b","visible":false,"showInterval":0.05,"replaceIdx":0,"disappearedTime":3,"rewardList":"7"}]},
        {"comment":[]}]})");
    // Asserted rather than expected, because the lines below index both nodes and would run past
    // the end of a shorter list.
    ASSERT_EQ(d.nodes.size(), 2u);
    // This comment names only its text, so the values checked here are the defaults. The second
    // comment sets the same fields to other values, which shows that the keys are really read.
    const Comment& plain = d.nodes[0].comment.at(0);
    EXPECT_TRUE(plain.visible);
    EXPECT_FLOAT_EQ(plain.showInterval, 0.2f);
    EXPECT_EQ(plain.replaceIdx, -1);
    EXPECT_FLOAT_EQ(plain.delay, 0.0f);
    EXPECT_TRUE(plain.rewardList.empty());
    const Comment& set = d.nodes[0].comment.at(1);
    EXPECT_FALSE(set.visible);
    EXPECT_FLOAT_EQ(set.showInterval, 0.05f);
    EXPECT_EQ(set.replaceIdx, 0);
    EXPECT_FLOAT_EQ(set.disappearedTime, 3.0f);
    EXPECT_EQ(set.rewardList, "7");
    EXPECT_EQ(d.nodes[1].uType, 0);
    EXPECT_TRUE(d.nodes[1].next.empty());
    EXPECT_EQ(d.ID, 3);
    EXPECT_TRUE(d.Name.empty());

    // The answers of a walk: one digit per options node, read back digit by digit.
    const std::vector<int> answers{0, 2, 1};
    // The leading 0 has to survive: the answers are text, so 0, 2, 1 gives "021" and not 21.
    EXPECT_EQ(StringHelper::Answers2String(answers), "021");
    EXPECT_EQ(StringHelper::String2Answers("021"), answers);
    EXPECT_TRUE(StringHelper::String2Answers("").empty());
}

TEST_F(DSDataTest, AScriptThatCannotBeWalkedIsRefused) {
    // Builds one options node with n comments whose single `next` entry ends the walk; the comma
    // goes before each comment but the first.
    auto options = [](int n) {
        std::string comments;
        for (int i = 0; i < n; ++i) comments += std::string(i ? "," : "") + "{\"text\":\"o\"}";
        return "{\"uType\":1,\"next\":[-1],\"comment\":[" + comments + "]}";
    };
    // A null `fault` marks a script that must pass; otherwise it is a piece of the expected
    // message. "eleven lines" shows that the limit is for options nodes alone, and "a later entry"
    // that entries after next[0] are checked too.
    struct Case {
        const char* what;
        std::string nodes;
        const char* fault;
    } cases[] = {
        {"ends with -1", R"({"next":[1]},{"next":[-1]})", nullptr},
        {"ten options", options(10), nullptr},
        {"eleven lines", R"({"uType":0,"next":[-1],"comment":[)" + std::string(10, ' ') + R"({},{},{},{},{},{},{},{},{},{},{}]})",
         nullptr},
        {"past the last node", R"({"next":[1]},{"next":[2]})", "node 1 goes on to position 2"},
        {"a negative position", R"({"next":[-2]})", "position -2"},
        {"a later entry", R"({"uType":1,"next":[-1,5],"comment":[{},{}]})", "position 5"},
        {"eleven options", options(11), "node 0 has 11 options"},
    };
    for (const Case& c : cases) {
        const std::string fault = Read("{\"nodes\":[" + c.nodes + "]}").FindFault();
        if (!c.fault) {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            // Looks for a part of the message only, so the rest of its wording may change without
            // breaking the test.
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        }
    }
}

TEST_F(DSDataTest, DreamSceneScriptsAreReadFromTheirFolderEveryTime) {
    WriteContent("Data/EDS/7.json", R"({"nodes":[{"comment":[{"text":"first"}],"next":[-1]}]})");
    auto& loader = EDSDialogueModel::Instance();
    auto script = loader.GetDialogueData(7);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->nodes.at(0).comment.at(0).text, "first");
    EXPECT_EQ(LogCount("GetDialogueData Data/EDS/7"), 1);

    // Nothing is cached: a changed file is read again.
    WriteContent("Data/EDS/7.json", R"({"nodes":[{"comment":[{"text":"second"}],"next":[-1]}]})");
    EXPECT_EQ(loader.GetDialogueData(7)->nodes.at(0).comment.at(0).text, "second");

    // Scripts 8 and 9 both come back empty for different reasons: 8 has no file, while 9 has one
    // whose single node goes on to position 4, where only 0 or -1 would pass. The log tells them
    // apart.
    EXPECT_FALSE(loader.GetDialogueData(8));
    EXPECT_EQ(LogCount("Can not find file Data/EDS/8"), 1);
    WriteContent("Data/EDS/9.json", R"({"nodes":[{"next":[4]}]})");
    EXPECT_FALSE(loader.GetDialogueData(9));
    EXPECT_EQ(LogCount("cannot be walked"), 1);
}

TEST_F(DSDataTest, ChatScriptsNeedADialogueRowForTheirDialogueId) {
    // The three ids cover the combinations: 1001 has a row and a script, 1002 only a row, 5000
    // only a script.
    WriteTable("DialogueTable", R"({"id":1,"dlgid":1001,"type":1,"chr":1},{"id":2,"dlgid":1002,"type":2,"chr":2})");
    WriteContent("Data/DS/1001.json", R"({"nodes":[{"comment":[{"text":"hello %name"}],"next":[-1]}]})");
    WriteContent("Data/DS/5000.json", R"({"nodes":[]})");

    auto chat = DialogueModelExtension::GetDialogueDataByDlgId(1001);
    ASSERT_TRUE(chat);
    // "%name" is still in the text here, since loading does not put the nickname in.
    EXPECT_EQ(chat->nodes.at(0).comment.at(0).text, "hello %name");

    // A row without a script: logged. A script without a row: none, quietly.
    EXPECT_FALSE(DialogueModelExtension::GetDialogueDataByDlgId(1002));
    EXPECT_EQ(LogCount("Can not find id(1002) In DS File"), 1);
    // Cleared so that the check for an empty log sees only the call that follows.
    world.ClearLogs();
    EXPECT_FALSE(DialogueModelExtension::GetDialogueDataByDlgId(5000));
    EXPECT_TRUE(world.Logs().empty());
    // Without the table check the script does load, so the missing row alone caused the empty
    // result above. A script without nodes passes FindFault, having no entry to fault.
    EXPECT_TRUE(DialogueModelExtension::GetDialogueData(5000));
}

}  // namespace
}  // namespace Norvane
