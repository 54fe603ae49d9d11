// Name plates, the backlog and its rows, hiding the interface, and the step in which the player
// names the player character.
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "engine/ui/InputField.h"
#include "ui/audio/AudioType.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "story/simple/ChatLogItem.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasTestSupport.h"

namespace Norvane {
namespace {

using namespace spdtest;

// The line break sits inside the name's colour tag, so name and text travel as one rich-text
// string. The name is set in size 22 and the line in size 26, whatever the colours are.
TEST(ChatLogItemText, ANameAboveTheLineInTheirColours) {
    StandingPicDialogLog line{"我", "#1991c3", "你好", "#1991c3", -1};
    EXPECT_EQ(ChatLogItem::Format(line),
              "<size=22><color=#1991c3>我\n</color></size><size=26><color=#1991c3>你好</color></size>");
}

class StandingPicDialogBacklogTest : public SPDialogPlayerTest {
protected:
    // Rows are searched under the template's parent, so they are expected as siblings of
    // chat_log_temple. The list is built anew on each call; call it after a frame has passed since
    // the backlog was opened.
    std::vector<ChatLogItem*> Rows() const {
        return LiveRows<ChatLogItem>(Panel()->chat_log_temple()->transform()->parent()->gameObject());
    }
};

// One document with three kinds of speaker: a role with a voice, the player and an aside. The test
// checks that each ends up as one row and that only the role's row offers a voice button.
TEST_F(StandingPicDialogBacklogTest, TheBacklogListsEveryShownLineInItsSpeakersColoursWithVoiceButtonsForVoices) {
    Doc doc;
    Node role = Node(0).Role(0, 1, ToBlock(1, "%name，早"));
    role.sound = "5001";
    doc.Block(role);
    doc.Block(Node(1).Player({ToBlock(2, "早")}));
    doc.Block(Node(2).Aside(ToEnding(1, "风停了")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    world.Step(0.2);
    Panel()->OnChatRecordBtnClick();  // before any line completes: the first line is logged at once
    world.StepFrames(1);
    EXPECT_TRUE(Panel()->chatLogView()->activeSelf());
    Panel()->OnCloseBtnClick();
    EXPECT_FALSE(Panel()->chatLogView()->activeSelf());

    // By now all three lines have been shown, while the backlog has already been opened and closed
    // once with only the first in it.
    ASSERT_TRUE(PlayTo("风停了"));
    Panel()->OnChatRecordBtnClick();
    world.StepFrames(1);
    const auto rows = Rows();
    // Exactly three rows also means that the second opening did not list the first line again.
    ASSERT_EQ(rows.size(), 3u);
    // The stored "%name" has become the nickname. A role's name and text use two different colours
    // (#5c6065 and #343c49), while the player's row below uses #1991c3 for both.
    EXPECT_EQ(rows[0]->text->text(), "<size=22><color=#5c6065>沈川\n</color></size><size=26><color=#343c49>" +
                                         std::string(kNickname) + "，早</color></size>");
    EXPECT_EQ(rows[1]->text->text(), "<size=22><color=#1991c3>我\n</color></size><size=26><color=#1991c3>早</color></size>");
    EXPECT_TRUE(rows[0]->sound->gameObject()->activeSelf());  // voice 5001
    EXPECT_FALSE(rows[1]->sound->gameObject()->activeSelf());
    EXPECT_FALSE(rows[2]->sound->gameObject()->activeSelf());
    EXPECT_TRUE(rows[0]->whileImageObj->activeSelf());
    EXPECT_FALSE(rows[2]->whileImageObj->activeSelf());  // the last row has no divider
    // Pressing the row's button must really start playback on the voice channel, not just be
    // possible.
    rows[0]->sound->Press();
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying(AudioType::Voice));
}

// The first node offers two visible links, so the player node opens buttons and logs nothing until
// one is picked. Opening the backlog at that moment is the case with no lines at all.
TEST_F(StandingPicDialogBacklogTest, AnEmptyBacklogShowsNoRows) {
    Doc doc;
    doc.Block(Node(0).Player({ToBlock(1, "甲"), ToBlock(1, "乙")}));
    doc.Block(Node(1).Aside(ToEnding(1, "完")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    world.Step(1.5);
    Panel()->OnChatRecordBtnClick();
    world.StepFrames(1);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(StandingPicDialogBacklogTest, ANamePictureWinsOverTheTextAndAnEmptyLineKeepsThePlate) {
    // The picture is found through a chain: the plate name "小猫" matches a NametoPicTable row with
    // icon 55, TexIconTable row 55 names the sprite "name_cat", and the atlas files list that
    // sprite. If one link of the chain is absent, the test cannot expect a picture.
    WriteTable("TexIconTable", R"({"id":55,"picName":"name_cat"})");
    WriteTable("NametoPicTable", R"({"id":1,"name":"小猫","icon":55})");
    Write("Data/AtlasConfig.json", R"({"lstAtlas": [{"altasName": "names", "sprites": ["name_cat"]}]})");
    Write("Textures/Atlas/names.json", R"({"name": "names", "components": [{"type": "UIAtlas", "lstSprite": ["name_cat"]}]})");
    // The icon lookup answers from the table written above and gives nullopt for an id without a
    // row.
    uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
                                      if (const TexIcon* row = TexIconModel::Instance().GetTexIconById(id)) return row->picName;
                                      return std::nullopt;
                                  });
    AtlasManager::Instance()->Init();
    Doc doc;
    Node cat = Node(0).Role(0, 1, ToBlock(1, "喵"));
    // The plate goes by otherName here, which is what has to match the name in NametoPicTable.
    cat.otherName = "小猫";
    doc.Block(cat);
    doc.Block(Node(1).Role(1, 1, ToBlock(2, "")));
    doc.Block(Node(2).Aside(ToEnding(1, "完")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_TRUE(PlayTo("喵"));
    EXPECT_TRUE(Panel()->nPCNamePic()->gameObject()->activeSelf());
    EXPECT_EQ(Panel()->nPCNamePic()->sprite(), "name_cat");
    EXPECT_FALSE(Panel()->nPCNameText()->gameObject()->activeSelf());
    Panel()->OnNextTipsClick();
    world.StepFrames(2);
    EXPECT_EQ(Panel()->curBlockNode->ID, 1);
    EXPECT_TRUE(Panel()->nPCNamePic()->gameObject()->activeSelf());  // the empty line keeps the plate
}

// Hiding must remember what was shown instead of switching everything on again afterwards: the
// back button is hidden before the step and has to stay hidden after it.
TEST_F(StandingPicDialogBacklogTest, HidingTheInterfaceRestoresWhatWasShownAndKeepsAHiddenBackHidden) {
    Doc doc;
    doc.Block(Node(0).Aside(ToEnding(1, "看")));
    doc.Ending(1, 1);
    WriteDoc(1, doc);
    ASSERT_NE(Play(1), nullptr);
    ASSERT_TRUE(PlayTo("看"));
    ASSERT_FALSE(Panel()->back()->gameObject()->activeSelf());  // opened without a back button
    ASSERT_TRUE(Panel()->content()->gameObject()->activeSelf());
    // The record button is switched on by hand so that there is a second visible element to hide
    // and to bring back.
    Panel()->chatRecordBtn()->gameObject()->SetActive(true);
    Panel()->OnHideClick();
    EXPECT_TRUE(Panel()->hide_cover()->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->content()->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->chatRecordBtn()->gameObject()->activeSelf());
    Panel()->OnHideCoverClick();
    EXPECT_FALSE(Panel()->hide_cover()->gameObject()->activeSelf());
    EXPECT_TRUE(Panel()->content()->gameObject()->activeSelf());
    EXPECT_TRUE(Panel()->chatRecordBtn()->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->back()->gameObject()->activeSelf());
}

// The prompt must stay open, with the walk held at block 1, through a refused name, and close only
// after an accepted one.
TEST_F(StandingPicDialogBacklogTest, TheNamingStepWaitsUntilTheServerAcceptsAName) {
    // Row 1083 holds 7 and row 1084 holds 1, the same values as the dialogue id played below and
    // the block at which the prompt appears.
    WriteTable("ConstDataTable", R"({"id":95,"type":1,"valueInt":500},{"id":1083,"type":1,"valueInt":7},)"
                                 R"({"id":1084,"type":1,"valueInt":1})");
    WriteTable("ErrorCodeTable", R"({"id":21,"code":"ERR_NAME","cnDesc":"名字不可用","client_need_reload":false})");
    // Results in the order the requests arrive: the first is refused with 21, whose text comes
    // from the ErrorCodeTable row above, and the second is accepted with 0.
    std::vector<int> answers{21, 0};
    std::vector<std::string> names;
    server.SetHandler(Protocol::PChangeNickName::Tag, [&](const testkit::FakeGameServer::Request& r) {
        auto req = std::dynamic_pointer_cast<SprotoType::PChangeNickName::request>(r.record);
        // The "/free" suffix puts the request's free flag into the recorded string, so one
        // comparison at the end checks both name and flag.
        names.push_back(req->nick_name() + (req->free() ? "/free" : ""));
        auto rsp = std::make_shared<SprotoType::PChangeNickName::response>();
        // The name is pushed before the lookup, so request one reads index 0 and request two index
        // 1. A third request would throw from at().
        const int result = answers.at(names.size() - 1);
        rsp->set_result(result);
        return testkit::FakeGameServer::Reply{rsp, result, {}};
    });
    Doc doc;
    doc.Block(Node(0).Aside(ToBlock(1, "你是谁")));
    doc.Block(Node(1).Aside(ToBlock(2, "你叫什么")));
    doc.Block(Node(2).Aside(ToEnding(1, "好名字")));
    doc.Ending(1, 1);
    WriteDoc(7, doc);
    ASSERT_NE(Play(7), nullptr);
    ASSERT_TRUE(PlayTo("你叫什么"));
    Panel()->OnNextTipsClick();
    EXPECT_TRUE(Panel()->rename_view()->activeSelf());
    EXPECT_EQ(Panel()->curBlockNode->ID, 1);  // the walk waits

    Panel()->rename_view_new_name()->SetText("阿澈");
    Panel()->OnRenameViewOkClick();
    // The answer comes back while the world is stepping, so the test waits for the warning to
    // appear instead of checking right after the click.
    ASSERT_TRUE(world.StepUntil([&] { return Panel()->rename_view_name_warning()->gameObject()->activeSelf(); }, 5));
    EXPECT_EQ(Panel()->rename_view_name_warning()->text(), "名字不可用");
    EXPECT_TRUE(Panel()->rename_view()->activeSelf());
    EXPECT_EQ(Panel()->curBlockNode->ID, 1);

    // The name is not typed again. The second request must carry the same text, which shows that
    // the refusal left the input field as it was.
    Panel()->OnRenameViewOkClick();
    ASSERT_TRUE(world.StepUntil([&] { return !Panel()->rename_view()->activeSelf(); }, 5));
    EXPECT_EQ(names, (std::vector<std::string>{"阿澈/free", "阿澈/free"}));
    EXPECT_TRUE(PlayTo("好名字"));
}

}  // namespace
}  // namespace Norvane
