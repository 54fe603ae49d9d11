/*
 * Drives the recharge screen and its detail panel through a simulated world, with the proxy's
 * state written straight into its fields or fed to its push handlers. A test sets the records,
 * opens a panel, acts on it by tab clicks, button presses or pushes, and then reads back the
 * visible texts, sprites and dialogs. Records written to the fields post no event, so they have to
 * be in place before the panel opens, whereas a push handler also makes an open panel redraw.
 * World steps and Frames let queued pop-ups and panel changes take effect between an action and
 * its check.
 */
#include "shop/RechargePanel.h"

#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/rewards/RewardItemView.h"
#include "navigation/OpenRecharge.h"
#include "protocol/SprotoType/PRecharge.h"
#include "protocol/SprotoType/PUpdateTopUpGiftBagData.h"
#include "protocol/SprotoType/PUpdateTopUpMonthlyCardData.h"
#include "protocol/SprotoType/TopUpDiamondShopData.h"
#include "protocol/SprotoType/TopUpGiftBagData.h"
#include "protocol/SprotoType/TopUpLimitBagData.h"
#include "protocol/SprotoType/TopUpMonthlyCardData.h"
#include "shop/RechargeDetailPanel.h"
#include "shop/RechargeItemView.h"
#include "shop/RechargeModel.h"
#include "shop/RechargePrivilegeView.h"
#include "shop/RechargeScreensTestSupport.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/widgets/RewardItem.h"
#include "ui/widgets/TableGroup.h"

namespace Norvane {
namespace {

using shoptest::Bag;
using shoptest::Card;
using shoptest::Diamond;
using shoptest::Gift;
using shoptest::Items;
using shoptest::List;
using shoptest::RechargeScreensTest;
using namespace SprotoType;

class RechargePanelTest : public RechargeScreensTest {
protected:
    // The base runs first because the lines after it write through `recharge`. The records cover
    // the cases the rows must tell apart: pack 201 has no purchases left today, 202 has three and
    // 203 has no record; diamond pack 101 still has its bonus, 103 has used it and 102 has no
    // record.
    void SetUp() override {
        RechargeScreensTest::SetUp();
        recharge->package = List<TopUpGiftBagData>({Gift(201, 0), Gift(202, 3)});
        recharge->diamond = List<TopUpDiamondShopData>({Diamond(101, 0), Diamond(103, 1)});
        recharge->activity = List<TopUpLimitBagData>({Bag(601, 1, 2)});
    }
    // A jumpId of -1 asks for no product, so the panel picks its starting tab by itself.
    RechargePanel* OpenRecharge(int jumpId = -1) {
        auto data = std::make_shared<RechargePanelData>();
        data->jumpId = jumpId;
        return Open<RechargePanel>(UILevel::Level1, data);
    }
    // Finds the row view by product id, so a check does not depend on the row order. Returns null
    // when no row shows the product; rows without data are passed over.
    static RechargeItemView* Row(RechargeItemView* templ, int id) {
        for (RechargeItemView* row : RechargePanel::RowsOf(templ))
            if (row->data && row->data->id == id) return row;
        return nullptr;
    }
    // Lists the product ids in display order. A row without data counts as 0, so a stray empty row
    // makes the comparison fail instead of going unnoticed.
    static std::vector<int> Ids(RechargeItemView* templ) {
        std::vector<int> ids;
        for (RechargeItemView* row : RechargePanel::RowsOf(templ)) ids.push_back(row->data ? row->data->id : 0);
        return ids;
    }
};

// Without a jump the card decides the tab: a missing or lapsed card leads to the card tab, a
// running one to the diamonds. A jump to a known product overrides that, as with 1001, which opens
// the card tab even with 12 days left. Only the gift pack also opens its detail. Ids that lead
// nowhere, 999 and the event bag 601, fall back to the card rule.
TEST_F(RechargePanelTest, OpensOnTheCardTabWithoutACardAndOnTheDiamondsWithOneAndJumpsToAProduct) {
    struct Case {
        const char* what;
        int cardDays;  // -1: no card record
        int jumpId;
        int tab;
        bool detail;
    } cases[] = {
        {"no card record", -1, -1, RechargePanel::VipTab, false},
        {"a lapsed card", 0, -1, RechargePanel::VipTab, false},
        {"a card", 12, -1, RechargePanel::DiamondTab, false},
        {"a gift pack", 12, 202, RechargePanel::PackageTab, true},
        {"a diamond pack", -1, 102, RechargePanel::DiamondTab, false},
        {"the card", 12, 1001, RechargePanel::VipTab, false},
        {"a row that does not exist", -1, 999, RechargePanel::VipTab, false},
        {"an event bag (no jump)", 12, 601, RechargePanel::DiamondTab, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Null stands for a player who never had a card record, which is a different input from a
        // card with 0 days even though both end on the card tab.
        recharge->vip = c.cardDays < 0 ? nullptr : Card(c.cardDays);
        RechargePanel* panel = OpenRecharge(c.jumpId);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->tabs()->GetActiveTable(), c.tab);
        RechargeDetailPanel* detail = UIMgr::GetPanel<RechargeDetailPanel>();
        EXPECT_EQ(detail != nullptr, c.detail);
        if (detail) {
            EXPECT_EQ(detail->uiLevel(), UILevel::Level3);
            EXPECT_EQ(detail->row()->id, c.jumpId);
        }
        // Both panels are closed in each round, also when no detail was opened. A detail left over
        // from the gift pack case would make the next case find one it does not expect.
        UIMgr::ClosePanel<RechargeDetailPanel>();
        UIMgr::ClosePanel<RechargePanel>();
        Frames();
    }
}

TEST_F(RechargePanelTest, TheEventBagTabShowsOnlyWithAnEventBagRecord) {
    RechargePanel* panel = OpenRecharge();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->activityTab()));
    EXPECT_TRUE(Shown(panel->packageTab()));
    UIMgr::ClosePanel<RechargePanel>();
    Frames();
    // An empty list is what the proxy holds after a login reply without event bags. The panel is
    // opened anew because this direct write posts no event that would tell an open one.
    recharge->activity = List<TopUpLimitBagData>({});
    panel = OpenRecharge();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel->activityTab()));
}

// Goes through the pack, event bag and diamond tabs in turn, since each group words its limit
// differently and has its own rule for badges and for what a press does.
TEST_F(RechargePanelTest, RowsShowTheLimitsBonusesAndBadgesOfEachGroupInPriorityOrder) {
    RechargePanel* panel = OpenRecharge();
    ASSERT_NE(panel, nullptr);

    panel->tabs()->OnTableClick(RechargePanel::PackageTab);
    // 203 is listed although it has no record: the rows come from the product table, and the
    // records only add the limits.
    EXPECT_EQ(Ids(panel->packageTemple()), (std::vector<int>{201, 202, 203}));
    RechargeItemView* soldOut = Row(panel->packageTemple(), 201);
    ASSERT_NE(soldOut, nullptr);
    EXPECT_TRUE(Shown(soldOut->sold_out));
    EXPECT_FALSE(Shown(soldOut->info));
    // The badge of a sold-out pack is dimmed, not hidden, so its alpha and its sprite are both
    // checked.
    EXPECT_FLOAT_EQ(soldOut->best_sell->color().a, RechargeItemView::kSoldOutAlpha);
    EXPECT_EQ(soldOut->best_sell->sprite(), RechargeItemView::kOfferBadge);
    EXPECT_EQ(TextOf(soldOut->price), "￥6");
    RechargeItemView* three = Row(panel->packageTemple(), 202);
    EXPECT_EQ(TextOf(three->info), "今日剩余3次");
    EXPECT_FALSE(Shown(three->sold_out));
    EXPECT_FALSE(Shown(three->best_sell));
    // The proxy answers -1 for a pack without a record. The row must read that as "no count" and
    // show neither a remaining number nor the sold-out mark, which belongs to 0.
    RechargeItemView* unlimited = Row(panel->packageTemple(), 203);
    EXPECT_FALSE(Shown(unlimited->info));
    EXPECT_FALSE(Shown(unlimited->sold_out));
    // A sold-out pack stays tappable: its detail opens.
    soldOut->button->Press();
    Frames();
    ASSERT_NE(UIMgr::GetPanel<RechargeDetailPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<RechargeDetailPanel>()->row()->id, 201);
    UIMgr::ClosePanel<RechargeDetailPanel>();

    panel->tabs()->OnTableClick(RechargePanel::ActivityTab);
    RechargeItemView* bag = Row(panel->activityTemple(), 601);
    ASSERT_NE(bag, nullptr);
    // Bag(601, 1, 2) has one purchase left today and two in total, and the row shows both limits
    // on separate lines.
    EXPECT_EQ(TextOf(bag->info), "今日剩余1次\n总计剩余2次");
    EXPECT_FALSE(Shown(bag->sold_out));

    panel->tabs()->OnTableClick(RechargePanel::DiamondTab);
    EXPECT_EQ(Ids(panel->diamondTemple()), (std::vector<int>{101, 103, 102})) << "priority, then id, highest first";
    RechargeItemView* bonus = Row(panel->diamondTemple(), 101);
    EXPECT_EQ(TextOf(bonus->info), "首次加赠60");
    EXPECT_TRUE(Shown(bonus->first_pay));
    EXPECT_EQ(TextOf(bonus->first_pay_num), "60");
    EXPECT_EQ(TextOf(bonus->num), "60");
    RechargeItemView* used = Row(panel->diamondTemple(), 103);
    EXPECT_FALSE(Shown(used->info)) << "the bonus was used";
    EXPECT_FALSE(Shown(used->first_pay));
    EXPECT_EQ(used->best_sell->sprite(), RechargeItemView::kOfferBadge);
    // A missing record alone would count as an unused bonus, so 102 stays without one because its
    // product row grants none. It also carries the other badge, at full alpha.
    RechargeItemView* noBonus = Row(panel->diamondTemple(), 102);
    EXPECT_FALSE(Shown(noBonus->info));
    EXPECT_EQ(noBonus->best_sell->sprite(), RechargeItemView::kBestSellerBadge);
    EXPECT_FLOAT_EQ(noBonus->best_sell->color().a, 1.0f);
    // A diamond pack is bought at once.
    bonus->button->Press();
    // No detail panel comes in between here: the press leads straight to the choice of payment.
    EXPECT_TRUE(BoxIsSelectPay());
}

// The push raises pack 201 from 0 to 2 purchases left. The redraw has to keep the player on the
// pack tab, and the sold-out mark has to give way to the count.
TEST_F(RechargePanelTest, AnUpdateRedrawsTheShownTab) {
    RechargePanel* panel = OpenRecharge();
    panel->tabs()->OnTableClick(RechargePanel::PackageTab);
    auto push = std::make_shared<SprotoType::PUpdateTopUpGiftBagData::request>();
    push->set_data(Gift(201, 2));
    recharge->OnUpdateGiftBagData(push);
    EXPECT_EQ(panel->tabs()->GetActiveTable(), RechargePanel::PackageTab);
    // The row is looked up again after the push, because a view pointer taken earlier need not
    // survive a redraw.
    EXPECT_EQ(TextOf(Row(panel->packageTemple(), 201)->info), "今日剩余2次");
    EXPECT_FALSE(Shown(Row(panel->packageTemple(), 201)->sold_out));
}

// The total is the immediate amount plus thirty daily ones: 300 + 30 * 100 = 3300.
TEST_F(RechargePanelTest, TheCardTabSumsThirtyDaysAndFormatsTheTwoAmountLines) {
    RechargePanel* panel = OpenRecharge();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->rewardImmediately()), "300");
    EXPECT_EQ(TextOf(panel->rewardEveryday()), "100");
    EXPECT_EQ(TextOf(panel->rewardTotal()), "3300");
    std::vector<std::string> lines;
    // Each pair holds money icon, then power icon, in the same order as `lines`. The last line
    // shows neither.
    std::vector<std::pair<bool, bool>> icons;
    for (RechargePrivilegeView* line : panel->Privileges()) {
        lines.push_back(TextOf(line->detail));
        icons.emplace_back(Shown(line->money_icon), Shown(line->power_icon));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"立得300钻石", "每日100钻石", "体力上限{0}", "可续费"}));
    EXPECT_EQ(icons, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}, {false, true}, {false, false}}));
    EXPECT_EQ(TextOf(panel->vipBuyText()), "30");
    EXPECT_EQ(panel->vipBuyPrefix()->sprite(), RechargePanel::kActivation);
    EXPECT_FALSE(Shown(panel->vipLast()));
    EXPECT_TRUE(Shown(panel->cardDeactive()));
    EXPECT_FALSE(Shown(panel->cardActive()));
}

// The card's data and its active look change at different times. The push switches the button to
// renewal and sets the days at once, while the active picture waits until a reward box has been
// shown and closed.
TEST_F(RechargePanelTest, ABoughtCardActivatesOnlyOnceTheRewardBoxIsDismissed) {
    RechargePanel* panel = OpenRecharge();
    ASSERT_NE(panel, nullptr);
    // The reward box comes through the pop-up queue, so the queue must be running or the box would
    // not open.
    PopWndManager::Instance()->PausePop(false);
    // The purchase's verdict: the card's push, then the reward box.
    auto push = std::make_shared<SprotoType::PUpdateTopUpMonthlyCardData::request>();
    push->set_data(Card(30));
    recharge->OnUpdateMonthlyCardData(push);
    EXPECT_EQ(panel->vipBuyPrefix()->sprite(), RechargePanel::kRenew);
    EXPECT_EQ(TextOf(panel->vipLast()), "月卡剩余时间：30天");
    EXPECT_TRUE(panel->isCardActive());
    // Time alone must not activate the card: a full second passes with no box in sight and the
    // picture stays as it was.
    world.Step(1);
    EXPECT_FALSE(Shown(panel->cardActive())) << "waits for the reward box";
    MessageBox::ShowReward(std::string(), std::string(), {DialogItem{0, 1, 300}});
    world.Step(1);
    ASSERT_NE(UIMgr::GetPanel("RewardPanel"), nullptr);
    world.Step(3);
    EXPECT_FALSE(Shown(panel->cardActive())) << "not while the box is shown";
    UIMgr::ClosePanel("RewardPanel");
    // The switch follows the closing with a short delay, so the world runs on a little before the
    // check.
    world.Step(0.2);
    world.StepFrames(12);
    EXPECT_TRUE(Shown(panel->cardActive()));
    EXPECT_FALSE(Shown(panel->cardDeactive()));
}

// Follows the card purchase from the button to the order, whose id must be that of the monthly
// card product.
TEST_F(RechargePanelTest, TheCardButtonBuysTheCardRow) {
    RechargePanel* panel = OpenRecharge();
    ASSERT_NE(panel, nullptr);
    // The order handler is installed before the payment is chosen, as the order goes out from
    // OnAliPay.
    AnswerOrders();
    panel->Onbtn_vip_bug_textClick();
    ASSERT_TRUE(BoxIsSelectPay());
    MessageBox::Current()->OnAliPay();
    ASSERT_TRUE(Sent<SprotoType::PTopUpOrder>(1));
    EXPECT_EQ(SentOf<SprotoType::PTopUpOrder>()[0]->id(), RechargePanel::kMonthlyCard);
}

// Uses the shared fixture as it is, without the records that RechargePanelTest adds; the details
// shown come from the product table.
class RechargeDetailPanelTest : public RechargeScreensTest {};

// Open takes the product row by reference, so the ids used here must exist in the table: the
// lookup returns a pointer that is dereferenced unchecked.
TEST_F(RechargeDetailPanelTest, ShowsThePackAndItsItemsAndClosesOnBuyEvenWhenThePurchaseIsRefused) {
    RechargeDetailPanel::Open(*RechargeModel::Instance().GetRechargeById(201));
    Frames();
    RechargeDetailPanel* detail = UIMgr::GetPanel<RechargeDetailPanel>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->title()), "新手礼包");
    EXPECT_EQ(TextOf(detail->packageDetail()), "每日限购一次");
    EXPECT_EQ(TextOf(detail->price()), "￥6");
    std::vector<int> items;
    // A cell without data counts as 0, so an unfilled cell shows up in the comparison.
    for (RewardItemView* cell : detail->Cells()) items.push_back(cell->data ? cell->data->id : 0);
    EXPECT_EQ(items, (std::vector<int>{1, 999201}));
    UIMgr::ClosePanel<RechargeDetailPanel>();
    Frames();

    // No reward row: no items. A product without a store product: refused, and closed all the same.
    RechargeDetailPanel::Open(*RechargeModel::Instance().GetRechargeById(203));
    Frames();
    detail = UIMgr::GetPanel<RechargeDetailPanel>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->Cells().empty());
    // The detail closes on the press itself, before a payment is chosen. The refusal comes only
    // after OnAliPay, so it cannot keep the panel open.
    detail->buy()->Press();
    Frames();
    EXPECT_EQ(UIMgr::GetPanel<RechargeDetailPanel>(), nullptr);
    ASSERT_TRUE(BoxIsSelectPay());
    MessageBox::Current()->OnAliPay();
    EXPECT_EQ(Box(), PurchaseProxy::kNoSuchProduct);
}

}  // namespace
}  // namespace Norvane

namespace Norvane {
namespace {

// Feeds two replies to the same open panel. The refused one gives a toast with the table's text
// for its code and no reward box; the granted one gives a reward box, and the detail closes only
// after the player dismisses it.
TEST_F(RechargeDetailPanelTest, ADirectRechargeReplyShowsTheRewardBoxOrTheErrorText) {
    // The text has to be in the table before the reply arrives, as the reply brings only the
    // number 2002.
    WriteTable("ErrorCodeTable", R"({"id":2002,"cnDesc":"今日购买次数已用完"})");
    RechargeDetailPanel::Open(*RechargeModel::Instance().GetRechargeById(201));
    Frames();
    RechargeDetailPanel* detail = UIMgr::GetPanel<RechargeDetailPanel>();
    ASSERT_NE(detail, nullptr);
    auto refused = std::make_shared<SprotoType::PRecharge::response>();
    refused->set_result(2002);
    detail->OnReceivedRecharge(refused);
    PopWndManager::Instance()->PausePop(false);  // toasts come through the pop-up queue
    world.Step(0.2);
    // Paused again so that the next reward box stays queued, where it can be examined while the
    // detail is still open.
    PauseQueue();
    ASSERT_NE(MessageTips::Current(), nullptr);
    ASSERT_FALSE(MessageTips::Current()->shown().empty());
    EXPECT_EQ(TextOf(MessageTips::Current()->shown().back()->content), "今日购买次数已用完");
    EXPECT_TRUE(RewardBoxes().empty());

    auto granted = std::make_shared<SprotoType::PRecharge::response>();
    granted->set_result(0);
    granted->set_data(Items({shoptest::Item(1, 60)}));
    detail->OnReceivedRecharge(granted);
    // One inner list per box: a single box with the 60 from Item(1, 60).
    EXPECT_EQ(RewardBoxes(), (std::vector<std::vector<int>>{{60}}));
    EXPECT_NE(UIMgr::GetPanel<RechargeDetailPanel>(), nullptr) << "closed with the box";
    PopWndManager::Instance()->PausePop(false);
    world.Step(2);
    UIPanel* box = UIMgr::GetPanel("RewardPanel");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(world.Press(box->gameObject(), "cover"));  // the player dismisses the box
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<RechargeDetailPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane

namespace Norvane {
namespace {

// The jump goes through the port instead of OpenRecharge above, and must end in the same state as
// opening the panel with jumpId 202: pack tab in front, detail on top.
TEST_F(RechargePanelTest, TheJumpHubsProductJumpOpensTheScreenOnThatProduct) {
    ASSERT_TRUE(Ports::Call(Norvane::OpenRecharge{202}));
    Frames();
    RechargePanel* panel = UIMgr::GetPanel<RechargePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiLevel(), UILevel::Level1);
    EXPECT_EQ(panel->tabs()->GetActiveTable(), RechargePanel::PackageTab);
    ASSERT_NE(UIMgr::GetPanel<RechargeDetailPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<RechargeDetailPanel>()->row()->id, 202);
}

}  // namespace
}  // namespace Norvane
