// The collect map in the running program against the local server: the login fetches the sample
// record (25 fragments, cost 10, 6 fish, pieces 1 and 4), the event list's row asks for it again
// and opens the map, and the player plays it there: a draw adds the next piece with its reward box,
// feeding the cat marks a drawn piece, its reward (fragments and gold) is collected, goods are
// bought in the shop for fragments, a draw without enough fragments is refused on the spot, and
// the history lists the dialogues reached.
#include "app/testing/EndToEnd.h"
#include "app/testing/EventList.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "events/ActivityProxy.h"
#include "festivals/ActivityDrawingGoodsModel.h"
#include "festivals/CollectMapEvent.h"
#include "festivals/collectmap/ActivityBuyItemPanel.h"
#include "festivals/collectmap/CMFeedCatPanel.h"
#include "festivals/collectmap/CMRewardListData.h"
#include "festivals/collectmap/CMRewardPanel.h"
#include "festivals/collectmap/CollectMapPanel.h"
#include "festivals/collectmap/CollectMapShopPanel.h"
#include "festivals/collectmap/DrawMapHistoryPanel.h"
#include "items/rewards/RewardPanel.h"
#include "ui/widgets/SelectNumberView.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityDrawMap.h"
#include "protocol/SprotoType/PGetActivityDrawingData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(CollectMapEndToEndTest, TheEventListOpensTheMapWhereThePlayerDrawsFeedsCollectsBuysAndReadsTheHistory) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    CollectMapEvent* map = CollectMapEvent::Current();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return map->GetDrawingMapData() != nullptr; }, 5)) << "fetched at login";
    EXPECT_EQ(map->GetDrawingMapData()->map_fragment_count(), 25);
    EXPECT_EQ(map->GetDrawingMapData()->cookie_count(), 6);
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetActivityData(CollectMapEvent::kActivityId) != nullptr; }, 5));

    // The main screen's event banner, the list dragged to the map's row, the row tapped.
    std::string out = OpenEventFromList(e2e, CollectMapEvent::kActivityId);
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetActivityDrawingData>(), 2u) << "asked again before opening\n" << out;

    CollectMapPanel* hub = UIMgr::GetPanel<CollectMapPanel>();
    ASSERT_NE(hub, nullptr) << "the row opens the map\n" << out;
    EXPECT_EQ(hub->pieceCount()->text(), "25");
    EXPECT_EQ(hub->fishCount()->text(), "6");
    EXPECT_TRUE(hub->map(1)->gameObject()->activeSelf());
    EXPECT_FALSE(hub->map(2)->gameObject()->activeSelf());

    // Draw (two quick taps, one draw): the next piece (2) appears, ten fragments are paid, the
    // reward box follows; once it is confirmed the record is fetched again and the mask lifts.
    out = e2e.Run("click drawingMapBtn");
    out += e2e.Try("click UIRoot/Canvas/Level1/CollectMapPanel/drawingMapBtn");
    out += e2e.Run("step 0.5");
    EXPECT_NE(out.find("drawingMapBtn is covered by"), std::string::npos) << "the second tap meets the wait\n" << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityDrawMap>() == 1u; }, 5)) << out;
    EXPECT_TRUE(hub->mask()->activeSelf());
    EXPECT_TRUE(hub->map(2)->gameObject()->activeSelf());
    ASSERT_TRUE(e2e.StepUntil([&] { return UIMgr::GetPanel<RewardPanel>() != nullptr; }, 5)) << "the reward box after 2 s";
    out = e2e.Run("step 3\nclick content/oK\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([&] { return !hub->mask()->activeSelf(); }, 10)) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetActivityDrawingData>(), 3u) << "fetched again after the draw";
    EXPECT_EQ(hub->pieceCount()->text(), "15");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PActivityDrawMap>(), 1u);
    ASSERT_TRUE(map->GetDrawingMapData()->map_ids());
    EXPECT_EQ(map->GetDrawingMapData()->map_ids()->size(), 3u);

    // Feed once: one fish, the feeding screen closes 3.5 s later and the marker stands on piece 1.
    out = e2e.Run("click feedCatBtn\nstep 0.5");
    ASSERT_NE(UIMgr::GetPanel<CMFeedCatPanel>(), nullptr) << out;
    out = e2e.Run("click feed1Btn\nstep 1");
    EXPECT_EQ(out.find("note:"), std::string::npos) << "a real tap on the feeding button\n" << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return UIMgr::GetPanel<CMFeedCatPanel>() == nullptr; }, 10)) << out;
    EXPECT_EQ(map->GetDrawingMapData()->lottery_map_id(), 1);
    EXPECT_EQ(map->GetDrawingMapData()->cookie_count(), 5);
    EXPECT_TRUE(hub->locate()->gameObject()->activeSelf());

    // Collect: the reward pop-up with the two lottery items (five fragments, gold); the marker goes.
    out = e2e.Run("step 0.5\nclick locate\nstep 1");
    CMRewardPanel* reward = UIMgr::GetPanel<CMRewardPanel>();
    ASSERT_NE(reward, nullptr) << out;
    EXPECT_TRUE(reward->itemRoot2()->gameObject()->activeSelf());
    EXPECT_EQ(map->GetDrawingMapData()->lottery_map_id(), 0);
    out = e2e.Run("click closeBtn\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<CMRewardPanel>(), nullptr) << out;
    EXPECT_EQ(out.find("note:"), std::string::npos) << "a real tap on the reward box's button\n" << out;
    EXPECT_FALSE(hub->locate()->gameObject()->activeSelf());

    // Buy: the shop lists the goods; three of goods 2 (5 fragments each) spend 15 of the 20 fragments.
    out = e2e.Run("click shopBtn\nstep 1");
    CollectMapShopPanel* shop = UIMgr::GetPanel<CollectMapShopPanel>();
    ASSERT_NE(shop, nullptr) << out;
    EXPECT_EQ(shop->money2Count()->text(), "20");
    // The cell of goods 2, tapped where it lies in its line.
    std::string cellPath;
    Engine::LoopListView* goods = shop->loopListView();
    for (int at = 0; at < goods->shownItemCount() && cellPath.empty(); ++at)
        if (auto* multi = goods->GetShownItemAt(at)->gameObject()->GetComponent<MultiDataItem>())
            for (const auto& cell : multi->items)
                if (const auto* row = cell ? std::any_cast<ActivityDrawingGoods>(&cell->ClickData) : nullptr; row && row->id == 2)
                    for (Engine::GameObject* go = cell->gameObject(); go && go != shop->gameObject(); go = go->parent())
                        cellPath = go->name() + (cellPath.empty() ? "" : "/") + cellPath;
    ASSERT_FALSE(cellPath.empty());
    out = e2e.Run("click " + cellPath + "\nstep 0.5");
    EXPECT_EQ(out.find("note:"), std::string::npos) << "a real tap on the cell\n" << out;
    ActivityBuyItemPanel* buy = UIMgr::GetPanel<ActivityBuyItemPanel>();
    ASSERT_NE(buy, nullptr);
    out = e2e.Run("click canBuy/selectNumber/plusBtn\nstep 0.2\nclick canBuy/selectNumber/plusBtn\nstep 0.2");
    ASSERT_EQ(buy->selectNumber()->NumberValue, 3) << out;
    out = e2e.Run("click buyBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return UIMgr::GetPanel<ActivityBuyItemPanel>() == nullptr; }, 5)) << out;
    EXPECT_EQ(out.find("note:"), std::string::npos) << "a real tap on the buy button\n" << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return map->GetDrawingMapData()->map_fragment_count() == 5; }, 5));
    ASSERT_NE(map->GetDrawingMapShopData(2), nullptr);
    EXPECT_EQ(map->GetDrawingMapShopData(2)->left_count(), 7);
    EXPECT_EQ(shop->money2Count()->text(), "5");
    out = e2e.Run("click UIRoot/Canvas/Level2/CollectMapShopPanel/common_info/back\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<CollectMapShopPanel>(), nullptr) << out;

    // Five fragments against a cost of ten: the hub refuses the draw itself.
    e2e.Run("click drawingMapBtn\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PActivityDrawMap>(), 1u);

    // History: the opening and the cat's dialogue (the sample pieces have none).
    out = e2e.Run("step 2\nclick historyBtn\nstep 1");
    DrawMapHistoryPanel* history = UIMgr::GetPanel<DrawMapHistoryPanel>();
    ASSERT_NE(history, nullptr) << out;
    EXPECT_EQ(history->loopListView()->itemCount(), 2);
}

}  // namespace
}  // namespace Norvane::App
