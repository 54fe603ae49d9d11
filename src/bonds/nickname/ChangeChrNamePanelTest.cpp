/*
 * Opens the nickname editor through the chat port and checks its counter, OK button and rename
 * request against a fake server. The set-up gives character 1 a known nickname and a limit of 7.
 * Each test then types through the input field, so that the panel's own change handler runs.
 */
#include "bonds/BondsTestSupport.h"
#include "bonds/nickname/ChangeChrNamePanel.h"

#include "chat/conversation/OpenCharacterRename.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace bondstest;

class ChangeChrNamePanelTest : public BondsTest {
protected:
    void SetUp() override {
        BondsTest::SetUp();
        CopyContent("Blueprints/UI/ChangeChrNamePanel.json");
        WriteTable("ConstDataTable", R"({"id":7003,"type":1,"valueInt":30},{"id":7004,"type":1,"valueInt":7})");
        // This name is the one that counts as unchanged in the second test.
        player->GetCharacterInfoById(1)->set_cp_nickname("小甜");
    }
    // The editor, opened as the chat screen's rename button opens it.
    ChangeChrNamePanel* Open() {
        EXPECT_TRUE(Ports::Call(OpenCharacterRename{1}));
        world.StepFrames(2);
        return UIMgr::GetPanel<ChangeChrNamePanel>();
    }
    // Sets the result for later rename requests, so it has to be called before OK is pressed. Here
    // 0 is accepted and 9 is refused.
    void AnswerRename(int result) {
        server.SetHandler(Protocol::PChangeCpNickName::Tag, [result](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PChangeCpNickName::response>();
            rsp->set_result(result);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
};

TEST_F(ChangeChrNamePanelTest, TheCounterCountsCharactersUpToTheLimitAndOkNeedsAText) {
    ChangeChrNamePanel* editor = Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->uiLevel(), UILevel::Level2);
    EXPECT_EQ(editor->charlimit, 7);
    EXPECT_EQ(editor->modificationsText()->text(), "0/7");
    EXPECT_FALSE(editor->okBtn()->interactable());
    struct Case {
        std::string typed;
        std::string kept;
        std::string counter;
        bool ok;
    };
    // The eight-character case loses its last character and stops at 7/7. The empty case follows a
    // filled one, so it shows OK being switched off again.
    for (const Case& c : {Case{"甜心宝", "甜心宝", "3/7", true}, Case{"一二三四五六七八", "一二三四五六七", "7/7", true},
                          Case{"", "", "0/7", false}, Case{"a", "a", "1/7", true}}) {
        SCOPED_TRACE(c.typed);
        editor->new_name()->SetText(c.typed);
        EXPECT_EQ(editor->new_name()->text(), c.kept);
        EXPECT_EQ(editor->modificationsText()->text(), c.counter);
        EXPECT_EQ(editor->okBtn()->interactable(), c.ok);
    }
}

TEST_F(ChangeChrNamePanelTest, AnUnchangedNameSendsNothingARefusedOneStaysAndAnAcceptedOneCloses) {
    ChangeChrNamePanel* editor = Open();
    ASSERT_NE(editor, nullptr);
    editor->new_name()->SetText("小甜");
    editor->OnokClick();
    // Waits for traffic to finish, so that a count of 0 means nothing was sent.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PChangeCpNickName::Tag), 0u);
    EXPECT_NE(UIMgr::GetPanel<ChangeChrNamePanel>(), nullptr);

    AnswerRename(9);
    editor->new_name()->SetText("甜心宝");
    editor->okBtn()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(server.CountOf(Protocol::PChangeCpNickName::Tag), 1u);
    // Takes the last request received, which the count of 1 above shows was sent.
    auto sent = std::dynamic_pointer_cast<SprotoType::PChangeCpNickName::request>(server.Received().back().record);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->chr(), 1);
    EXPECT_EQ(sent->nick_name(), "甜心宝");
    world.StepFrames(2);
    ASSERT_EQ(UIMgr::GetPanel<ChangeChrNamePanel>(), editor) << "a refused name keeps the editor";
    EXPECT_EQ(editor->new_name()->text(), "甜心宝");

    AnswerRename(0);
    // The refused text is still in the field and the record still holds the old name, so the same
    // text is sent again and this time accepted.
    editor->OnokClick();
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<ChangeChrNamePanel>(), nullptr);
    EXPECT_EQ(player->GetCharacterInfoById(1)->cp_nickname(), "小甜") << "the record changes only by the server's update";
}

}  // namespace
}  // namespace Norvane
