#include "shop/FirstRechargePanel.h"

#include "core/services/CommonProxy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/rewards/RewardItemView.h"
#include "navigation/EventRowsStand.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/PGetFirstPurchaseReward.h"
#include "shop/RechargePanel.h"
#include "shop/RechargeScreensTestSupport.h"
#include "tables/ItemModel.h"

#include <optional>

namespace Norvane {
namespace {

using shoptest::Answer;
using shoptest::Items;
using shoptest::RechargeScreensTest;

class FirstRechargePanelTest : public RechargeScreensTest {
protected:
    void SetUp() override {
        RechargeScreensTest::SetUp();
        SetSettings(R"({"gift_reward_id":25001,"msgSkin_reward_id":25002})");
        common = ProxyManager::GetProxy<CommonProxy>();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // with a null service, and the next line may dereference it.
        ASSERT_NE(common, nullptr);
        *common->redPoints.modules[static_cast<int>(RedPointModuleType::ActivityPoint)] = {5001};
    }
    // The event row 5001 as the event table gives it; none for no row.
    void SetSettings(std::optional<std::string> effectValue) {
        // The lambda keeps its own copy of the text because the panel asks for the row long after
        // this call has returned. Another event id gets no row, so a panel that asked for the
        // wrong event would show no gift. A later call replaces the answer, which the
        // unreadable-settings test uses in its loop.
        EventRowsStand::Put()->row = [effectValue](int id) -> std::optional<EventRows::Row> {
            if (id != FirstRechargePanel::kEvent || !effectValue) return std::nullopt;
            EventRows::Row row;
            row.id = id;
            row.effectValue = *effectValue;
            return row;
        };
    }
    static std::vector<int> CellItems(const FirstRechargePanel* panel) {
        std::vector<int> ids;
        // A cell without data counts as item 0, so it shows up as a mismatch in the comparison
        // instead of a null access.
        for (RewardItemView* cell : panel->Cells()) ids.push_back(cell->data ? cell->data->id : 0);
        return ids;
    }
    bool Badge() const { return ServerRedPoints::CheckRedPoint(RedPointModuleType::ActivityPoint, 5001); }

    CommonProxy* common = nullptr;
};

TEST_F(FirstRechargePanelTest, BeforeTheFirstPurchaseItClearsTheBadgeAndLeadsToTheRechargeScreen) {
    // The state is set before the panel opens, because the badge and the button picture are
    // checked right after opening, with no further update.
    recharge->first_state = 0;
    FirstRechargePanel* panel = Open<FirstRechargePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Badge());
    EXPECT_EQ(panel->okText()->sprite(), FirstRechargePanel::kTopUp);
    // The chat skins' last entry heads both lists and names the bubble; the gift's items follow.
    EXPECT_EQ(TextOf(panel->bubbleName()), "气泡·星空");
    EXPECT_EQ(TextOf(panel->rewardNames()), "气泡·星空\n经验书\n回忆之书\n");
    EXPECT_EQ(TextOf(panel->rewardNums()), "X 1\nX 5\nX 2\n");
    // Three names but two cells: the chat skin stands in the text lists with "X 1", while the
    // cells hold just the gift's items, 999201 (5 pieces) and 501 (2 pieces).
    EXPECT_EQ(CellItems(panel), (std::vector<int>{999201, 501}));
    panel->ok()->Press();
    Frames();
    EXPECT_EQ(UIMgr::GetPanel<FirstRechargePanel>(), nullptr);
    ASSERT_NE(UIMgr::GetPanel<RechargePanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<RechargePanel>()->uiLevel(), UILevel::Level1);
    // Proves that the button does not also send a claim while nothing has been bought.
    EXPECT_EQ(CountSent<SprotoType::PGetFirstPurchaseReward>(), 0u);
}

TEST_F(FirstRechargePanelTest, AfterItTheButtonClaimsAndTheReplyClosesThePopUpAndShowsTheGift) {
    recharge->first_state = 1;
    // The handler has to be in place before the press, as the press sends the request that it
    // answers.
    server.SetHandler(Protocol::PGetFirstPurchaseReward::Tag,
                      Answer<SprotoType::PGetFirstPurchaseReward>(0, [](auto& rsp, const auto&) {
                          rsp.set_items(Items({shoptest::Item(999201, 5), shoptest::Item(501, 2)}));
                      }));
    FirstRechargePanel* panel = Open<FirstRechargePanel>();
    ASSERT_NE(panel, nullptr);
    // Opening clears the badge in the unpaid state but must leave it here; the last check of this
    // test shows it going out after the claim has been answered.
    EXPECT_TRUE(Badge()) << "kept while the gift waits";
    EXPECT_EQ(panel->okText()->sprite(), FirstRechargePanel::kReceive);
    panel->ok()->Press();
    ASSERT_TRUE(Sent<SprotoType::PGetFirstPurchaseReward>(1));
    Frames();
    EXPECT_EQ(UIMgr::GetPanel<FirstRechargePanel>(), nullptr);
    // One box is expected, holding the amounts of the reply in its order: 5 of item 999201, then 2
    // of item 501.
    EXPECT_EQ(RewardBoxes(), (std::vector<std::vector<int>>{{5, 2}}));
    EXPECT_FALSE(Badge());
}

TEST_F(FirstRechargePanelTest, AMissingOrUnreadableEventRowShowsNoGiftAndLogsOnce) {
    // The cases include no row at all, JSON that is an array instead of an object, an id given as
    // a string, and a missing second id. One bad id is enough to drop the whole gift, even where
    // the other is readable.
    const std::optional<std::string> settings[] = {std::nullopt, "", "[1,2]", R"({"gift_reward_id":"25001","msgSkin_reward_id":25002})",
                                                   R"({"gift_reward_id":25001})"};
    for (const auto& value : settings) {
        SCOPED_TRACE(value ? *value : "no row");
        SetSettings(value);
        // Clearing the log for each case keeps the count below to the lines of this one opening.
        world.ClearLogs();
        FirstRechargePanel* panel = Open<FirstRechargePanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->giftItems().empty());
        EXPECT_TRUE(panel->Cells().empty());
        EXPECT_EQ(TextOf(panel->rewardNames()), "");
        int lines = 0;
        // Each entry adds 1 when it contains the panel's tag and 0 otherwise, so other systems may
        // log without upsetting the count.
        for (const auto& e : world.Logs()) lines += e.text.find("[ FirstRechargePanel:]") != std::string::npos;
        EXPECT_EQ(lines, 1);
        UIMgr::ClosePanel<FirstRechargePanel>();
        Frames();
    }
}

}  // namespace
}  // namespace Norvane
