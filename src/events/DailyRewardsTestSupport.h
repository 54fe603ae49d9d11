#pragma once
// Shared pieces of the recurring-reward screen tests: the tables they read (items, rewards, texts
// and the four reward tables), written into the world before the features load them, and what
// the screens put into the pop-up queue (toasts, reward boxes) or the message box.
#include "events/EventsTestSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/panels/UIMgr.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Norvane::eventstest {

class DailyRewardsTest : public EventsTest {
protected:
    void WriteTables() override {
        Table("ItemTable",
              "{\"id\":1,\"name\":\"钻石\",\"chr\":0,\"icon\":1,\"visible\":true},"
              "{\"id\":2,\"name\":\"金币\",\"chr\":0,\"icon\":2,\"visible\":true},"
              "{\"id\":19101,\"name\":\"碎片\",\"chr\":1,\"icon\":3,\"visible\":true},"
              "{\"id\":999201,\"name\":\"经验书\",\"chr\":0,\"icon\":4,\"visible\":true},"
              "{\"id\":77,\"name\":\"自选礼盒\",\"chr\":0,\"icon\":5,\"visible\":true,\"effect_1\":7}");
        Table("RewardTable",
              "{\"id\":1,\"itemList\":\"1&500\"},{\"id\":2,\"itemList\":\"1&1\"},{\"id\":3,\"itemList\":\"19101&2;2&10\"},"
              "{\"id\":4,\"itemList\":\"2&100;999201&3;1&5\"},{\"id\":5,\"itemList\":\"\"},{\"id\":6,\"itemList\":\"999201&1\"},"
              "{\"id\":7,\"itemList\":\"1&1;2&2;999201&3;19101&4\"}");
        Table("DocTable",
              "{\"id\":141,\"content\":\"一\"},{\"id\":142,\"content\":\"二\"},{\"id\":143,\"content\":\"三\"},"
              "{\"id\":144,\"content\":\"四\"},{\"id\":145,\"content\":\"五\"},{\"id\":146,\"content\":\"六\"},"
              "{\"id\":147,\"content\":\"七\"},{\"id\":148,\"content\":\"八\"},{\"id\":149,\"content\":\"九\"},"
              "{\"id\":150,\"content\":\"十\"},{\"id\":266,\"content\":\"积分不足\"},{\"id\":267,\"content\":\"未开启\"},"
              "{\"id\":268,\"content\":\"花费{0}补签，还可{1}次\"},{\"id\":269,\"content\":\"无补签\"},"
              "{\"id\":270,\"content\":\"月卡无补签\"},{\"id\":1531,\"content\":\"今天\"},{\"id\":1532,\"content\":\"最后一天\"},"
              "{\"id\":1800,\"content\":\"累计{0}\"},{\"id\":1801,\"content\":\"全部领取\"},{\"id\":1802,\"content\":\"可领取\"},"
              "{\"id\":1803,\"content\":\"还差{0}\"},{\"id\":6530,\"content\":\"累充帮助\"}");
        for (const char* name : {"RedPoint2", "Effect_GetRewardBtn", "Effect_LotteryBtn", "Effect_GetFinalRewardBtn",
                                 "Effect_SevenDaysPanel_Item", "Effect_TaskCard_Reward", "Effect_SevenLogin_IconS_Appear",
                                 "Effect_SevenLogin_IconS_Stay", "Effect_SevenLogin_IconL_Appear", "Effect_SevenLogin_IconL_Stay"})
            CopyContent("Blueprints/Effects/" + std::string(name) + ".json");
        WriteRewardTables();
    }
    // The screen's own tables.
    virtual void WriteRewardTables() {}

    // The reward boxes waiting in the pop-up queue.
    std::vector<MsgBoxInfo> RewardBoxes() const {
        std::vector<MsgBoxInfo> out;
        for (const PopWndParam& p : PopWndManager::Instance()->waiting())
            if (auto d = std::dynamic_pointer_cast<RewardPanelData>(p.uiPanelData)) out.push_back(d->info);
        return out;
    }
    // The message box on screen, or null.
    MessageBox* Box() {
        world.StepFrames(1);
        MessageBox* box = MessageBox::Current();
        return box && box->IsShow() ? box : nullptr;
    }
    template <class P>
    std::size_t Sent() const {
        return server.CountOf(P::Tag);
    }
};

}  // namespace Norvane::eventstest
