// The player's account in the running program: the head button of the main screen's top bar opens
// the settings screen with the guest's name and numeric account; the nickname screen sends the new
// name, the local server pushes the renamed player and the settings and the main screen's top bar
// show it; a taken name is refused under the text box; a gift code puts its two items into the
// server's bag; the feedback board lists the topics of the local feedback service.
#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"

#include "account/FeedbackPanel.h"
#include "account/SystemChangeNamePanel.h"
#include "account/SystemPanel.h"
#include "core/services/ProxyManager.h"
#include "engine/HttpClient.h"
#include "engine/ui/Text.h"
#include "localserver/LocalServerState.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <map>

namespace Norvane::App {
namespace {

using namespace Norvane;


class AccountEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        // The main screen with its top bar and the bar's head button.
        const std::string out = e2e.Run("show");
        ASSERT_TRUE(Has(out, "button UIRoot/Canvas/Level1/MainPanel/common_info/head/head_button\n")) << out;
    }
    EndToEnd e2e;
};

TEST_F(AccountEndToEndTest, TheHeadButtonOpensTheSettingsWhereTheNicknameIsChanged) {
    std::string out = e2e.Run("click common_info/head/head_button\nstep 1");
    ASSERT_TRUE(Has(out, "screen SystemPanel")) << out;
    EXPECT_TRUE(Has(out, "SystemPanel/name_text \"Guest\"")) << out;
    EXPECT_TRUE(Has(out, "SystemPanel/account_text \"数字账号：10001\"")) << out;

    out = e2e.Run("click name\nstep 1\ntype new_name Anna\nclick ok\nstep 1");
    EXPECT_TRUE(Has(out, "screen SystemChangeNamePanel")) << out;
    ASSERT_EQ(e2e.server().CountOf(Protocol::PChangeNickName::Tag), 1u);
    auto sent = e2e.server().LastRequest<SprotoType::PChangeNickName>();
    EXPECT_EQ(sent->nick_name(), "Anna");
    EXPECT_FALSE(sent->free());
    // Accepted: the screen has closed and the server's push (it follows the reply) has renamed the
    // player.
    EXPECT_TRUE(e2e.StepUntil([] { return ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->nick_name() == "Anna"; }, 2));
    out = e2e.Run("show");
    EXPECT_TRUE(Has(out, "screen SystemPanel")) << out;
    EXPECT_TRUE(Has(out, "SystemPanel/name_text \"Anna\"")) << out;
    EXPECT_EQ(ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->change_name_count(), 1);

    // Back on the main screen its top bar has the new name.
    out = e2e.Run("click common_info/back\nstep 1");
    const std::size_t shown = out.rfind("> step 1");
    EXPECT_TRUE(Has(out.substr(shown), "screen MainPanel")) << out;
    EXPECT_TRUE(Has(out.substr(shown), "MainPanel/common_info/head/name \"Anna\"")) << out;

    // A taken name: the server refuses it, the screen stays with the reason under the box.
    out = e2e.Run("click common_info/head/head_button\nstep 1\nclick name\nstep 1\ntype new_name Norvane\nclick ok\nstep 1");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PChangeNickName::Tag), 2u);
    auto* rename = UIMgr::GetPanel<SystemChangeNamePanel>();
    ASSERT_NE(rename, nullptr) << out;
    EXPECT_EQ(rename->name_warning()->text(), "该昵称已被使用，请换一个");
    EXPECT_TRUE(rename->name_warning()->gameObject()->activeSelf());
    EXPECT_EQ(ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->nick_name(), "Anna");

    for (const auto& line : e2e.world().Logs())
        EXPECT_EQ(line.text.find("no handler for"), std::string::npos) << line.text;
}

TEST_F(AccountEndToEndTest, AGiftCodeFillsTheBagOnceAndTheFeedbackBoardListsTheTopics) {
    e2e.Run("click common_info/head/head_button\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<SystemPanel>(), nullptr);
    // The code's items: two letter pieces and a notebook, onto the entries the bag holds.
    const auto bag = [&] {
        return e2e.server().WithState([](LocalServerState& s) {
            std::map<int, int> held;
            for (const auto& item : *s.items) held[item->item_id()] += item->count();
            return std::make_pair(held[120001], held[130001]);
        });
    };
    const auto before = bag();
    std::string out = e2e.Run("type code_input NORVANE2024\nclick code_request\nstep 1");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PRedeemCode::Tag), 1u);
    const auto after = std::make_pair(before.first + 2, before.second + 1);
    EXPECT_EQ(bag(), after);
    // The reward screen shows the items; a tap once they are shown closes it.
    out = e2e.Run("step 2\nclick cover\nstep 0.5");
    EXPECT_TRUE(Has(out, "screen RewardPanel")) << out;
    EXPECT_EQ(UIMgr::GetPanel("RewardPanel"), nullptr) << out;
    // The same code again is refused: the error box, nothing more.
    out = e2e.Run("click code_request\nstep 1");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PRedeemCode::Tag), 2u);
    EXPECT_EQ(bag(), after);
    EXPECT_TRUE(Has(out, "MessageBoxNormal/Content \"兑换码无效或已被使用\"")) << out;
    e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 1");

    // The feedback board over the local server's web service, at the address the program's own
    // wiring gives it. Nothing in the program opens the board (the settings' suggestion button
    // goes to the platform's feedback service), so the road opens it by name.
    UIMgr::OpenPanel("FeedbackPanel", UILevel::Level1);
    auto* board = UIMgr::GetPanel<FeedbackPanel>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return board->_topicsData.has_value(); }, 10));
    EXPECT_EQ(board->_topicsData->ret, 0);
    ASSERT_EQ(board->_topicsData->data.size(), 1u);
    EXPECT_EQ(board->_topicsData->data[0].fb_title, "无法领取邮件奖励");
    out = e2e.Run("show");
    EXPECT_TRUE(Has(out, "\"无法领取邮件奖励\"")) << out;
}

}  // namespace
}  // namespace Norvane::App
