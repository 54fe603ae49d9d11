// The mail in the running program: after a guest login against the local server the notebook
// holds the server's notes while the mailbox is not asked for; the main screen's mail button opens
// the mail screen, which lists the two sample mails; the first row opens the mail's details with
// its two attachments, and the claim button brings the reward box, the diamonds and gold into the
// player's balances and, by the server's push, the claimed state that hides the button. Reading the last unread
// mail clears the server's mail mark, and the mail screen's back button returns to the main
// screen. The energy refill is refused at full energy and sold once the energy is down.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localserver/LocalServerState.h"
#include "mail/MailDetailPanel.h"
#include "mail/MailPanel.h"
#include "mail/MailProxy.h"
#include "mail/NoteProxy.h"
#include "mail/RecoverPowerPanel.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PGetMailDetail.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PRecoverHp.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/dialogs/OpenRewardBox.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(MailEndToEndTest, TheMailboxListsTheSampleMailsAndAClaimComesBackAsThePushedState) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetNotes::Tag), 1u) << "the notes are fetched at login";
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetMail::Tag), 0u) << "the mailbox is not";
    ASSERT_TRUE(e2e.StepUntil([] { return ProxyManager::GetProxy<NoteProxy>()->GetNotes()->size() == 5; }, 5));
    EXPECT_TRUE(ProxyManager::GetProxy<NoteProxy>()->GetRedPoint({0, {}}));
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Mail, 0));

    // The main screen's mail button opens the mail screen on the first layer, over the main screen.
    std::string out = e2e.Run("click mail\nstep 1");
    EXPECT_NE(out.find("screen MailPanel (UIRoot/Canvas/Level1/MailPanel)"), std::string::npos) << out;
    ASSERT_NE(UIMgr::GetPanel("MainPanel"), nullptr);
    EXPECT_FALSE(UIMgr::GetPanel("MainPanel")->gameObject()->activeSelf()) << "hidden below the mail screen";
    EXPECT_NE(out.find("button UIRoot/Canvas/Level1/MailPanel/mailLoopListView/Content/MailListItem1"), std::string::npos)
        << out;
    EXPECT_NE(out.find("MailListItem2"), std::string::npos) << out;
    EXPECT_EQ(out.find("MailListItem3"), std::string::npos) << out;
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetMail::Tag), 1u);
    MailPanel* panel = UIMgr::GetPanel<MailPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->MailsData()->size(), 2u);
    EXPECT_EQ(panel->MailsData()->at(0)->title(), "欢迎来到城市，%name") << "the unread mail with attachments first";

    // The first row: the details of mail 1 with its two attachments; opening it read it.
    out = e2e.Run("click mailLoopListView/Content/MailListItem1\nstep 1");
    EXPECT_NE(out.find("screen MailDetailPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("欢迎来到城市，Guest"), std::string::npos) << out;
    ASSERT_NE(e2e.server().LastRequest<SprotoType::PGetMailDetail>(), nullptr);
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PGetMailDetail>()->mail_id(), 1);
    MailDetailPanel* detail = UIMgr::GetPanel<MailDetailPanel>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->rewardItem(0)->activeSelf());
    EXPECT_TRUE(detail->rewardItem(1)->activeSelf());
    EXPECT_FALSE(detail->rewardItem(2)->activeSelf());
    EXPECT_FALSE(detail->rewardItem(3)->activeSelf());
    EXPECT_TRUE(detail->getItemBtn()->gameObject()->activeSelf());
    EXPECT_EQ(detail->mail()->mail_state(), 11) << "pushed back read, the attachments waiting";

    // The claim: the reward box with the two items, the items in the server's bag, and the
    // pushed state hides the button.
    const auto balances = [&] {
        return e2e.server().WithState([](LocalServerState& s) { return std::make_pair(s.player->diamond(), s.player->gold()); });
    };
    const auto before = balances();
    PopWndManager::Instance()->PausePop(true);
    out = e2e.Run("click getItemBtn\nstep 1");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetMailItems::Tag), 1u);
    bool rewardBox = false;
    for (const PopWndParam& p : PopWndManager::Instance()->waiting())
        if (auto data = std::dynamic_pointer_cast<RewardPanelData>(p.uiPanelData))
            rewardBox = p.wndName == Norvane::OpenRewardBox::port.name && data->info.mItems.size() == 2;
    EXPECT_TRUE(rewardBox);
    PopWndManager::Instance()->PausePop(false);
    // The reward screen shows the two items; a tap once they are shown closes it.
    out = e2e.Run("step 2\nclick cover\nstep 0.5");
    EXPECT_NE(out.find("screen RewardPanel"), std::string::npos) << out;
    EXPECT_EQ(UIMgr::GetPanel("RewardPanel"), nullptr) << out;
    EXPECT_EQ(balances(), std::make_pair(before.first + 50, before.second + 500)) << "the diamonds and the gold are paid";
    EXPECT_EQ(detail->mail()->mail_state(), 10);
    EXPECT_FALSE(detail->getItemBtn()->gameObject()->activeSelf());
    EXPECT_TRUE(detail->received()->activeSelf());
    // The screen as printed after the step (the tap's own print may come before the reply).
    const std::string afterStep = out.substr(std::min(out.size(), out.rfind("> step 0.5")));
    EXPECT_EQ(afterStep.find("button UIRoot/Canvas/Level2/MailDetailPanel/getItemBtn"), std::string::npos) << out;

    // Back to the list, the second mail read: no unread mail is left and the mark is cleared.
    out = e2e.Run("click backBtn\nstep 1\nclick mailLoopListView/Content/MailListItem2\nstep 1\nclick backBtn\nstep 1");
    EXPECT_NE(out.find("screen MailPanel"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PCleanRedPoints::Tag) > 0; }, 5));
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PCleanRedPoints>()->module(), 7);
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Mail, 0));

    out = e2e.Run("click topRoot/backBtn\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<MailPanel>(), nullptr) << out;
    EXPECT_NE(out.find("screen MainPanel", out.rfind("> step 1")), std::string::npos) << out;
}

TEST(MailEndToEndTest, TheEnergyRefillIsRefusedAtFullEnergyAndSoldWhenItIsDown) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    // The top bar's energy button opens the refill on the second layer without data.
    std::string out = e2e.Run("click common_info/res/power_recover\nstep 0.5");
    EXPECT_NE(out.find("screen RecoverPowerPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("消耗10钻石恢复体力"), std::string::npos) << out;
    RecoverPowerPanel* refill = UIMgr::GetPanel<RecoverPowerPanel>();
    ASSERT_NE(refill, nullptr);
    EXPECT_EQ(refill->diamond_recover_time()->text(), "今日剩余次数：5/5");

    out = e2e.Run("click bg/diamond_recover\nstep 1");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PRecoverHp::Tag), 1u);
    EXPECT_NE(out.find("体力已满"), std::string::npos) << out;
    EXPECT_NE(UIMgr::GetPanel<RecoverPowerPanel>(), nullptr) << "refused at full energy: the screen stays";

    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const int diamonds = player->playerInfo->diamond();
    e2e.server().WithState([](LocalServerState& s) { s.player->set_cur_hp(3); });
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 0.2\nclick bg/diamond_recover\nstep 1");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PRecoverHp::Tag), 2u);
    ASSERT_TRUE(e2e.StepUntil([&] { return player->playerInfo->recover_hp_times() == 1; }, 5)) << out;
    EXPECT_EQ(player->playerInfo->diamond(), diamonds - 10);
    EXPECT_EQ(player->playerInfo->cur_hp(), player->playerInfo->max_hp());
    e2e.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<RecoverPowerPanel>(), nullptr) << "closed after the refill";
}

}  // namespace
}  // namespace Norvane::App
