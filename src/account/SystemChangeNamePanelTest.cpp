/*
 * Drives the nickname screen through a scripted server. The fixture writes the text, price and
 * error rows, then each test opens the panel through UIMgr, types into the box and reads back the
 * labels, the button state and the request that was sent. Replies come from a handler installed
 * for the rename message: result 0 should close the screen, another code should keep it open.
 * Frames have to be stepped after opening and after a reply before the panel is looked up again.
 */
#include "account/SystemChangeNamePanel.h"

#include "account/AccountTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

using accounttest::Answer;

class SystemChangeNamePanelTest : public accounttest::AccountTest {
protected:
    void SetUp() override {
        // The rows are written before the base SetUp, so they are already in place when the base
        // fixture starts. Id 157 is the panel's kFreeDoc text, 1097 supplies the price of 100, and
        // 150 gives a refusal text that the third test can recognise.
        accounttest::WriteTable(world, "DocTable", R"({"id":157,"content":"免费"})");
        accounttest::WriteTable(world, "ConstDataTable",
                                R"({"id":1097,"type":1,"valueInt":100,"valueFloat":0,"valueString":""})");
        accounttest::WriteTable(world, "ErrorCodeTable",
                                R"({"id":150,"code":"ERR_NAME_TAKEN","cnDesc":"该昵称已被使用","client_need_reload":false})");
        AccountTest::SetUp();
    }
    SystemChangeNamePanel* Open() {
        UIMgr::OpenPanel<SystemChangeNamePanel>(UILevel::Level2, {}, {}, {}, true);
        world.StepFrames(1);
        return UIMgr::GetPanel<SystemChangeNamePanel>();
    }
    void Close() {
        UIMgr::ClosePanel<SystemChangeNamePanel>();
        world.StepFrames(2);
    }
};

TEST_F(SystemChangeNamePanelTest, TheFirstChangeIsFreeAndEveryLaterOneCostsThePriceConstant) {
    struct Case {
        int count;
        const char* price;
    };
    for (const Case& c : {Case{0, "免费"}, Case{1, "100"}, Case{4, "100"}}) {
        SCOPED_TRACE(c.count);
        // The count is set before Open, and the panel is closed after each case, so each price is
        // read from a freshly built screen. Count 0 gives the free text, while 1 and 4 both give
        // 100: the price does not grow with the count.
        player->set_change_name_count(c.count);
        SystemChangeNamePanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->cost()->text(), c.price);
        EXPECT_EQ(panel->name()->text(), "Guest");
        EXPECT_FALSE(panel->ok()->interactable());
        EXPECT_FALSE(panel->name_warning()->gameObject()->activeSelf());
        Close();
    }
}

TEST_F(SystemChangeNamePanelTest, TheConfirmButtonIsLiveExactlyWhileTheBoxHoldsText) {
    SystemChangeNamePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto sprite = [&] { return panel->ok()->gameObject()->GetComponent<Engine::Image>()->sprite(); };
    panel->new_name()->SetText("A");
    EXPECT_TRUE(panel->ok()->interactable());
    EXPECT_EQ(sprite(), "Com_btn02");
    panel->new_name()->SetText("");
    EXPECT_FALSE(panel->ok()->interactable());
    EXPECT_EQ(sprite(), "Com_btn03");
}

TEST_F(SystemChangeNamePanelTest, TheCurrentNameIsRefusedWithAToastButATrailingSpaceMakesANewName) {
    // The server would accept a rename from the start, so the count of 0 after the first click
    // shows that the current name was stopped on the client and not by a reply.
    server.SetHandler(Protocol::PChangeNickName::Tag, Answer<SprotoType::PChangeNickName>(0));
    SystemChangeNamePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->new_name()->SetText("Guest");
    panel->OnokClick();
    world.Step(0.5);
    EXPECT_EQ(accounttest::Toasts(), (std::vector<std::string>{"与当前昵称相同，请核对输入的新昵称"}));
    EXPECT_EQ(server.CountOf(Protocol::PChangeNickName::Tag), 0u);

    // The names are compared without trimming: "Guest " differs from "Guest" by its last
    // character, and it must reach the server with the space intact.
    panel->new_name()->SetText("Guest ");
    panel->OnokClick();
    ASSERT_TRUE(Settled());
    auto sent = LastSent<SprotoType::PChangeNickName>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->nick_name(), "Guest ");
    EXPECT_FALSE(sent->free());
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<SystemChangeNamePanel>(), nullptr) << "accepted: the screen closes";
}

TEST_F(SystemChangeNamePanelTest, ARefusalShowsTheErrorRowUnderTheBoxAndKeepsWhatWasTyped) {
    server.SetHandler(Protocol::PChangeNickName::Tag, Answer<SprotoType::PChangeNickName>(150));
    SystemChangeNamePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->new_name()->SetText("Norvane");
    panel->OnokClick();
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    // Comparing with the pointer from Open proves that the same screen stayed up, not that a new
    // one was opened in its place.
    ASSERT_EQ(UIMgr::GetPanel<SystemChangeNamePanel>(), panel);
    EXPECT_TRUE(panel->name_warning()->gameObject()->activeSelf());
    EXPECT_EQ(panel->name_warning()->text(), "该昵称已被使用");
    EXPECT_EQ(panel->new_name()->text(), "Norvane");

    // A code the table does not know leaves the line as it was.
    server.SetHandler(Protocol::PChangeNickName::Tag, Answer<SprotoType::PChangeNickName>(777));
    // The box still holds the refused name, so a second click sends it again without new typing.
    // Code 777 has no row, hence the text from code 150 must remain.
    panel->OnokClick();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(panel->name_warning()->gameObject()->activeSelf());
    EXPECT_EQ(panel->name_warning()->text(), "该昵称已被使用");
    // Typing again hides it.
    panel->new_name()->SetText("Norvane2");
    EXPECT_FALSE(panel->name_warning()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Norvane
