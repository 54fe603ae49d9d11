/*
 * Tests both offer screens by putting an offer into the recharge data, opening a panel and
 * stepping frames until its delayed work is done. Offers are assigned directly before a panel
 * opens, or sent with Push to an open panel so that its update listener runs. The pack ids stand
 * for fixed cases: 7101 to 7103 differ in how the reference price is written, 7104 leads to a
 * product without a reward row, and 7999 has no pack row.
 */
#include "shop/TimePackageMultiplePanel.h"
#include "shop/TimePackageSinglePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/rewards/RewardItemView.h"
#include "protocol/SprotoType/PUpdateTimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackDataDetail.h"
#include "shop/OpenEventHelp.h"
#include "shop/RechargeModel.h"
#include "shop/RechargeScreensTestSupport.h"
#include "ui/widgets/GroupRows.h"
#include "tables/ItemModel.h"
#include "shop/TimePackageView.h"
#include "ui/widgets/CountDownView.h"
#include "ui/widgets/RewardItem.h"

namespace Norvane {
namespace {

using shoptest::RechargeScreensTest;
using SprotoType::TimeLimitPackData;
using SprotoType::TimeLimitPackDataDetail;

// Every offer built here ends at this time. The tests expect the countdown to be running, so it
// has to lie after the time of the test world.
constexpr std::int64_t kEnd = 1924992000;

// Each pair in packs is a pack id and its state, where 1 shows as bought and 0 as for sale. With
// no pairs the offer still gets a list, an empty one, so that case differs from an offer whose
// list was never set.
std::shared_ptr<TimeLimitPackData> Offer(int id, int state, std::vector<std::pair<int, int>> packs) {
    auto offer = std::make_shared<TimeLimitPackData>();
    offer->set_id(id);
    offer->set_state(state);
    offer->set_end_time(kEnd);
    auto list = std::make_shared<std::vector<std::shared_ptr<TimeLimitPackDataDetail>>>();
    for (auto [pack, bought] : packs) {
        auto entry = std::make_shared<TimeLimitPackDataDetail>();
        entry->set_id(pack);
        entry->set_state(bought);
        list->push_back(entry);
    }
    offer->set_pack_data(list);
    return offer;
}

class TimePackagePanelTest : public RechargeScreensTest {
protected:
    // Takes the handler of the server message, which also tells open panels about the change;
    // assigning timeLimitPackData alone would not. A null offer leaves the data field of the
    // request unset.
    void Push(std::shared_ptr<TimeLimitPackData> offer) {
        auto push = std::make_shared<SprotoType::PUpdateTimeLimitPackData::request>();
        if (offer) push->set_data(std::move(offer));
        recharge->OnUpdateTimeLimitPackData(push);
    }
    static std::vector<int> CellItems(const std::vector<RewardItemView*>& cells) {
        std::vector<int> ids;
        // A cell without data counts as 0, so an unfilled cell shows up as a wrong id in the
        // comparison and not as a crash.
        for (RewardItemView* cell : cells) ids.push_back(cell->data ? cell->data->id : 0);
        return ids;
    }
    // Returns the panel before any frame has passed, so a panel that is about to close itself is
    // still found.
    template <class P>
    P* OpenPack() {
        UIMgr::OpenPanel<P>(UILevel::Level2);
        return UIMgr::GetPanel<P>();
    }
};

TEST_F(TimePackagePanelTest, AnOfferThatCannotBeShownClosesEitherScreenOneFrameLater) {
    struct Case {
        const char* what;
        // Each case breaks one condition only. Offer 1 has an offer row and 9 has none, so the
        // last case fails on the row although its state and pack are fine.
        std::shared_ptr<TimeLimitPackData> offer;
    } cases[] = {
        {"no offer", nullptr},
        {"state -1", Offer(1, -1, {{7101, 0}})},
        {"no packs", Offer(1, 0, {})},
        {"no offer row", Offer(9, 0, {{7101, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recharge->timeLimitPackData = c.offer;
        ASSERT_NE(OpenPack<TimePackageSinglePanel>(), nullptr);
        ASSERT_NE(OpenPack<TimePackageMultiplePanel>(), nullptr);
        // The frames pass no time and only let DelayClose resume. The fade needs time, so the
        // panels are gone only after the longer step below.
        world.StepFrames(1, 0.0);
        world.StepFrames(2, 0.0);
        world.Step(1);  // the fade
        EXPECT_EQ(UIMgr::GetPanel<TimePackageSinglePanel>(), nullptr);
        EXPECT_EQ(UIMgr::GetPanel<TimePackageMultiplePanel>(), nullptr);
    }
    // A single offer whose pack has no row, or whose product has no reward row, closes as well.
    for (int pack : {7999, 7104}) {
        // Offer 2 has a row and a valid state, which leaves the pack as the cause. The multiple
        // screen is left out because it hides a pack without a row and stays open.
        recharge->timeLimitPackData = Offer(2, 0, {{pack, 0}});
        ASSERT_NE(OpenPack<TimePackageSinglePanel>(), nullptr);
        world.StepFrames(3, 0.0);
        world.Step(1);
        EXPECT_EQ(UIMgr::GetPanel<TimePackageSinglePanel>(), nullptr) << pack;
    }
}

TEST_F(TimePackagePanelTest, TheSingleScreenShowsThePackItsPricesAndCountdownAndBuysIt) {
    // The packs cover the three forms of the reference price: 7101 has the yuan sign in the text,
    // 7102 a bare number beside the currency icon, 7103 a bare number without the icon.
    struct Case {
        int pack;
        const char* orgPrice;
        bool icon;
        const char* price;
    } cases[] = {{7101, "￥128", false, "￥68"}, {7102, "98", true, "￥30"}, {7103, "128", false, "￥30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        recharge->timeLimitPackData = Offer(2, 0, {{c.pack, 0}});
        TimePackageSinglePanel* panel = OpenPack<TimePackageSinglePanel>();
        ASSERT_NE(panel, nullptr);
        Frames();
        EXPECT_EQ(TextOf(panel->orgPrice()), c.orgPrice);
        EXPECT_EQ(Shown(panel->orgPriceIcon()), c.icon);
        EXPECT_EQ(TextOf(panel->price()), c.price);
        // The screen keeps the pack it was opened with, so it has to be closed before the next
        // case can show another one.
        UIMgr::ClosePanel<TimePackageSinglePanel>();
        Frames();
    }
    recharge->timeLimitPackData = Offer(2, 0, {{7101, 0}});
    TimePackageSinglePanel* panel = OpenPack<TimePackageSinglePanel>();
    ASSERT_NE(panel, nullptr);
    Frames();
    EXPECT_EQ(TextOf(panel->label()), "礼包一");
    // "1001&5;x&1;2002&1": the pair that is not two numbers is skipped.
    EXPECT_EQ(CellItems(panel->Cells()), (std::vector<int>{1001, 2002}));
    EXPECT_EQ(panel->leftTime()->prefix(), TimePackageView::kCountDownPrefix);
    EXPECT_TRUE(panel->leftTime()->running());
    panel->buy()->Press();
    EXPECT_TRUE(BoxIsSelectPay()) << "bought through the purchase pipeline";
    // Cancelling takes the payment box away, so the updates below reach the offer screen alone.
    MessageBox::Current()->OnCancel();
    Frames();

    // A new offer leaves the screen as it was; an offer that ends closes it at once.
    Push(Offer(1, 0, {{7102, 0}, {7101, 0}}));
    ASSERT_NE(UIMgr::GetPanel<TimePackageSinglePanel>(), nullptr);
    EXPECT_EQ(TextOf(panel->label()), "礼包一");
    // 7001 is the product of pack 7101. The new offer lists 7102 first, so this shows that the buy
    // button still sells the pack on screen.
    EXPECT_EQ(panel->recharge()->id, 7001);
    Push(Offer(1, -1, {{7101, 0}}));
    // No frame is stepped before this check, because the update handler closes the screen directly
    // and not through DelayClose.
    EXPECT_EQ(UIMgr::GetPanel<TimePackageSinglePanel>(), nullptr);
}

TEST_F(TimePackagePanelTest, TheMultipleScreenShowsEachPackWithItsStateAndRebuildsOnAnUpdate) {
    // One bought pack, one for sale and one without a pack row, so a single offer covers each kind
    // of view.
    recharge->timeLimitPackData = Offer(1, 0, {{7101, 1}, {7102, 0}, {7999, 0}});
    TimePackageMultiplePanel* panel = OpenPack<TimePackageMultiplePanel>();
    ASSERT_NE(panel, nullptr);
    Frames();
    std::vector<TimePackageView*> views = panel->Views();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_FALSE(Shown(views[0]->buy)) << "bought";
    EXPECT_TRUE(Shown(views[0]->had));
    EXPECT_TRUE(Shown(views[1]->buy));
    EXPECT_FALSE(Shown(views[1]->had));
    EXPECT_FALSE(views[2]->gameObject()->activeSelf()) << "no pack row";
    EXPECT_EQ(TextOf(panel->label()), "礼包二") << "the last entry with a pack row";
    EXPECT_EQ(views[0]->role->sprite(), "TimeLimitPack_txt_name01");
    EXPECT_EQ(TextOf(views[0]->org_price), "￥128");
    EXPECT_EQ(TextOf(views[1]->org_price), "98");
    EXPECT_TRUE(Shown(views[1]->org_price_icon));
    EXPECT_EQ(CellItems(RowsBeside(views[0]->item_temple)), (std::vector<int>{1001, 2002}));
    EXPECT_TRUE(panel->leftTime()->running());
    views[1]->buy->Press();
    EXPECT_TRUE(BoxIsSelectPay());
    MessageBox::Current()->OnCancel();
    Frames();

    // The shorter list shows that old views are removed, the hidden one of 7999 included: three
    // views become two. Pack 7102 also changes from for sale to bought.
    Push(Offer(1, 0, {{7101, 1}, {7102, 1}}));
    views = panel->Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_TRUE(Shown(views[1]->had));
    EXPECT_FALSE(Shown(views[1]->buy));

    // An ended offer closes the screen one frame later.
    Push(Offer(1, -1, {}));
    // Still open at this point, since UpdateInfo has only started DelayClose.
    ASSERT_NE(UIMgr::GetPanel<TimePackageMultiplePanel>(), nullptr);
    world.StepFrames(2, 0.0);
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<TimePackageMultiplePanel>(), nullptr);
}

TEST_F(TimePackagePanelTest, TheHelpButtonOpensTheEventHelpWithItsText) {
    int opened = 0;
    // Receives the help request and records its document id, so the check needs no help screen.
    // The starting value 0 shows when no request came.
    Ports::StandEntry<OpenEventHelp>([&](const OpenEventHelp& a) { opened = a.docId; });
    recharge->timeLimitPackData = Offer(1, 0, {{7101, 0}, {7102, 0}});
    TimePackageMultiplePanel* panel = OpenPack<TimePackageMultiplePanel>();
    ASSERT_NE(panel, nullptr);
    Frames();
    ASSERT_TRUE(world.Press(panel->gameObject(), "root/help"));
    EXPECT_EQ(opened, TimePackageView::kHelpDoc);
}

}  // namespace
}  // namespace Norvane
