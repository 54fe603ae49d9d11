// The festival's gift packs: order, limit and price texts, the sold-out plate, taps on sold-out
// packs, and a claim or purchase from the detail pop-up followed by the list's refresh.
#include "festivals/spring/SpringPackagePanel.h"
#include "festivals/spring/SpringPackageView.h"
#include "festivals/spring/SpringRechargeDetailPanel.h"
#include "festivals/spring/SpringTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PActivityFreeOrder.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonItemView.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace springtest;

// The fixture adds fixed recharge, reward and item rows to the shared set-up, together with
// helpers that open the list, read one text across its entries, dismiss the newest reward box and
// count the requests sent.
class SpringPackagePanelTest : public SpringTest {
protected:
    // In these rows extraData is the daily limit and totalLimit the overall one, so pack 3, with 2
    // and 5, is listed against 2.
    void MoreTables() override {
        // 1 free, one a day; 2 paid, three in all; 3 paid with both limits; 4 free, one a day.
        Table("RechargeTable",
              "{\"id\":1,\"name\":\"免费\",\"price\":0,\"extraData\":1,\"gorgeousTag\":0,\"showReward\":7},"
              "{\"id\":2,\"name\":\"付费\",\"price\":6,\"totalLimit\":3,\"gorgeousTag\":8},"
              "{\"id\":3,\"name\":\"双限\",\"price\":30,\"totalLimit\":5,\"extraData\":2,\"gorgeousTag\":5}");
        // Pack 1 names reward row 7, whose itemList stands for three of item 1 and one of item 5;
        // the claim test expects those two cells.
        Table("RewardTable", "{\"id\":7,\"itemList\":\"1&3;5&1\"}");
        // Only item 5 has a chr, so only its cell shows the character badge.
        Table("ItemTable", "{\"id\":1,\"name\":\"钻石\",\"visible\":true},{\"id\":5,\"name\":\"碎片\",\"chr\":2,\"visible\":true}");
    }
    void SetUp() override {
        SpringTest::SetUp();
        // Item 3 is hidden: a reward of it alone shows no box.
        uitest::StandDialogTables::Stand().items = [](int id) { return std::optional<DialogItemRow>(DialogItemRow{"item", id != 3}); };
    }
    // Serve the packs before calling this, since the tests read the entries as soon as it returns.
    // The result can be null, which callers assert against.
    SpringPackagePanel* Open() {
        UIMgr::OpenPanel("SpringPackagePanel", UILevel::Level2);
        world.StepFrames(1);
        EXPECT_TRUE(Settled());
        world.StepFrames(1);
        return UIMgr::GetPanel<SpringPackagePanel>();
    }
    // The pointer to member picks the text to read, so one call returns that text for all entries
    // in display order and a whole column can be compared at once.
    static std::vector<std::string> Texts(SpringPackagePanel* p, Engine::Ref<Engine::Text> SpringPackageView::*part) {
        std::vector<std::string> out;
        for (SpringPackageView* v : p->Entries()) out.push_back((v->*part)->text());
        return out;
    }
    // Runs the callback of the newest waiting box directly, as pressing OK would. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void ConfirmLastReward() {
        const auto& waiting = PopWndManager::Instance()->waiting();
        ASSERT_FALSE(waiting.empty());
        auto data = std::dynamic_pointer_cast<RewardPanelData>(waiting.back().uiPanelData);
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->info.mCallback);
        data->info.mCallback(MsgBoxBtnType::OK);
    }
    // Counts over everything the server has received in this test, so callers take a count
    // beforehand and compare against it.
    int Requests(int tag) const {
        int n = 0;
        for (const auto& r : server.Received()) n += r.tag == tag;
        return n;
    }
};

// Pack takes the id, the purchases left today and the purchases left in all. Pack 3 has 0 of 2
// left today and 4 of 5 overall, so it reads 0/2; pack 2 has no daily limit and reads its total,
// 1/3.
TEST_F(SpringPackagePanelTest, ListsPacksByIdWithTheirLimitsPricesAndSoldOutPlates) {
    // An unknown pack is left out.
    ServePacks({Pack(3, 0, 4), Pack(99, 1, 1), Pack(1, 0, 0), Pack(2, 1, 1)});
    SpringPackagePanel* p = Open();
    ASSERT_NE(p, nullptr);
    // This must stop the test on a wrong count, because the loop below uses the entry's position
    // to index soldOut, which holds three values.
    ASSERT_EQ(Texts(p, &SpringPackageView::name), (std::vector<std::string>{"免费", "付费", "双限"}));
    EXPECT_EQ(Texts(p, &SpringPackageView::tag_label_1), (std::vector<std::string>{"0折", "8折", "5折"}));
    EXPECT_EQ(Texts(p, &SpringPackageView::tag_label_2), (std::vector<std::string>{"每天限购", "永久限购", "每天限购"}));
    EXPECT_EQ(Texts(p, &SpringPackageView::limit_num), (std::vector<std::string>{"0/1", "1/3", "0/2"}));
    // A sold-out free pack changes its text to the claimed one, while sold-out pack 3 keeps its
    // price and is marked by the plate alone.
    EXPECT_EQ(Texts(p, &SpringPackageView::price), (std::vector<std::string>{"已领取", "￥6", "￥30"}));
    const auto entries = p->Entries();
    const std::vector<bool> soldOut{true, false, true};  // the third has total purchases left, none today
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i]->soldOut, soldOut[i]);
        EXPECT_EQ(entries[i]->price_bg->sprite(),
                  soldOut[i] ? SpringPackagePanel::kSoldOutPlate : SpringPackagePanel::kPlate);
    }
    // A sold-out pack ignores taps; the paid one opens its detail.
    ASSERT_TRUE(p->Tap(0));
    // Tap returns true because the entry exists, not because anything opened; the frame gives a
    // pop-up time to appear before the null check.
    world.StepFrames(1);
    EXPECT_EQ(UIMgr::GetPanel<SpringRechargeDetailPanel>(), nullptr);
    ASSERT_TRUE(p->Tap(1));
    world.StepFrames(1);
    SpringRechargeDetailPanel* d = UIMgr::GetPanel<SpringRechargeDetailPanel>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title()->text(), "付费");
    EXPECT_EQ(d->buy_text()->text(), "￥6");
    EXPECT_TRUE(d->Cells().empty()) << "the pack has no content row";
}

TEST_F(SpringPackagePanelTest, ClaimingAFreePackShowsItsRewardsAndRefreshesTheList) {
    // The first round rewards visible item 1, so a box is queued and the list is asked again from
    // its callback. The second rewards hidden item 3, so no box is queued and the request goes out
    // at once.
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        ServePacks({Pack(1, 1, 0)});
        SpringPackagePanel* p = Open();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(Texts(p, &SpringPackageView::price), std::vector<std::string>{"免费领取"});
        ASSERT_TRUE(p->Tap(0));
        world.StepFrames(1);
        SpringRechargeDetailPanel* d = UIMgr::GetPanel<SpringRechargeDetailPanel>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->buy_text()->text(), "免费领取");
        const auto cells = d->Cells();
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[0]->name->text(), "钻石");
        EXPECT_EQ(cells[0]->num->text(), "3");
        EXPECT_FALSE(cells[0]->role->gameObject()->activeSelf());
        EXPECT_TRUE(cells[1]->role->gameObject()->activeSelf()) << "a character's item shows its badge";

        // The answer is set up before the tap that asks for it. The handler runs later, so it
        // holds its own copy of hidden.
        Serve<PActivityFreeOrder>([hidden](PActivityFreeOrder::response& r) {
            auto item = std::make_shared<ItemData>();
            item->set_item_id(hidden ? 3 : 1);
            item->set_count(3);
            r.set_items(eventstest::List(std::vector{item}));
        });
        // From here the server reports pack 1 as used up, so the claimed text below can only come
        // from a new request.
        ServePacks({Pack(1, 0, 0)});
        const int lists = Requests(PGetActivityTopUpData::Tag);
        const std::size_t boxes = Queued();
        accounttest::Tap(d->buy()->gameObject());
        world.StepFrames(1);
        EXPECT_EQ(UIMgr::GetPanel<SpringRechargeDetailPanel>(), nullptr) << "the pop-up closes at once";
        ASSERT_TRUE(Settled());
        EXPECT_EQ(LastSent<PActivityFreeOrder>()->id(), 1);
        if (!hidden) {
            EXPECT_EQ(Queued(), boxes + 1);
            EXPECT_EQ(Requests(PGetActivityTopUpData::Tag), lists) << "the list waits for the box";
            ConfirmLastReward();
            ASSERT_TRUE(Settled());
        } else {
            EXPECT_EQ(Queued(), boxes) << "no box for invisible items";
        }
        // Both rounds end with exactly one more list request, whether it came from the box or
        // directly.
        EXPECT_EQ(Requests(PGetActivityTopUpData::Tag), lists + 1);
        world.StepFrames(1);
        EXPECT_EQ(Texts(p, &SpringPackageView::price), std::vector<std::string>{"已领取"});
        // The panel is closed so that the next round opens a fresh list with the pack claimable
        // again.
        UIMgr::ClosePanel<SpringPackagePanel>();
        world.StepFrames(1);
    }
}

TEST_F(SpringPackagePanelTest, ClosingTellsTheHubAndARechargeUpdateRefreshes) {
    ServePacks({Pack(2, 1, 3)});
    SpringPackagePanel* p = Open();
    ASSERT_NE(p, nullptr);
    ServePacks({Pack(2, 1, 0)});
    QEventSystem::SendEvent(GameSystemEvents::OnRechargeDataUpdate);
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    // One purchase is still left today, but pack 2 has only a total limit, so the total of 0
    // decides both the text and the sold-out state.
    EXPECT_EQ(Texts(p, &SpringPackageView::limit_num), std::vector<std::string>{"0/3"});
    EXPECT_TRUE(p->Entries()[0]->soldOut);
    int closed = 0;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnSpringSubPanelClose, [&](int, const EventArgs&) { ++closed; });
    accounttest::Tap(p->cover()->gameObject());
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<SpringPackagePanel>(), nullptr);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Norvane
