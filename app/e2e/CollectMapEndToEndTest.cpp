// The collect map in the running program against the local server: the login fetches the sample
// record (25 fragments, cost 10, 6 fish, pieces 1 and 4), the event list's row asks for it again
// before it opens the map, and the event's requests play the server's rules: a draw adds the next
// piece, a feeding marks a drawn piece, its reward is collected, and a purchase answers the goods
// states and pushes the record with the fragments paid; a draw without fragments is refused.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "engine/ui/LoopListView.h"
#include "events/ActivityPanel.h"
#include "events/ActivityProxy.h"
#include "festivals/CollectMapEvent.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityDrawMap.h"
#include "protocol/SprotoType/PGetActivityDrawingData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

using namespace Norvane;

TEST(CollectMapEndToEndTest, TheEventListAsksForTheMapAndTheServerPlaysDrawFeedCollectAndBuy) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    CollectMapEvent* map = CollectMapEvent::Current();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return map->GetDrawingMapData() != nullptr; }, 5)) << "fetched at login";
    EXPECT_EQ(map->GetDrawingMapData()->map_fragment_count(), 25);
    EXPECT_EQ(map->GetDrawingMapData()->cookie_count(), 6);
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetActivityData(CollectMapEvent::kActivityId) != nullptr; }, 5));

    // The main screen's event banner, the list scrolled to the map's row, the row tapped.
    std::string out = e2e.Run("step 1\nclick banner/button\nstep 2");
    ActivityPanel* list = UIMgr::GetPanel<ActivityPanel>();
    ASSERT_NE(list, nullptr) << out;
    int index = -1;
    for (std::size_t i = 0; i < list->allActivity().size(); ++i)
        if (list->allActivity()[i]->id() == CollectMapEvent::kActivityId) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "the map's row is in the list";
    list->loopListView()->MovePanelToItemIndex(index);
    out = e2e.Run("step 0.1\nclick loopListView/Content/ActivityListItem" + std::to_string(index + 1) + "\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetActivityDrawingData>(), 2u) << "asked again before opening\n" << out;

    // Draw: the next piece (2), ten fragments paid.
    int drawn = 0;
    std::size_t paid = 0;
    map->RequestDrawingMap([&](const CollectMapEvent::Record&, int piece, const CollectMapEvent::Items& items) {
        drawn = piece;
        paid = items ? items->size() : 0;
    });
    ASSERT_TRUE(e2e.StepUntil([&] { return drawn != 0; }, 5));
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(paid, 1u);
    EXPECT_EQ(map->GetDrawingMapData()->map_fragment_count(), 15);
    ASSERT_TRUE(map->GetDrawingMapData()->map_ids());
    EXPECT_EQ(map->GetDrawingMapData()->map_ids()->size(), 3u);

    // Feed once: one fish, a drawn piece marked; the reward is collected from it.
    int marked = -1;
    map->RequestFeedCat(CollectMapEvent::kFeedOnce, [&](bool ok, int piece) { marked = ok ? piece : 0; });
    ASSERT_TRUE(e2e.StepUntil([&] { return marked >= 0; }, 5));
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(map->GetDrawingMapData()->cookie_count(), 5);
    bool collected = false;
    map->RequestGetMapReward([&](const CollectMapEvent::Items& items) { collected = items && items->size() == 2; });
    ASSERT_TRUE(e2e.StepUntil([&] { return collected; }, 5));
    EXPECT_EQ(map->GetDrawingMapData()->lottery_map_id(), 0);

    // Buy: three of goods 2 (5 fragments each); the push brings the fragments paid.
    bool listed = false;
    map->RequestCMShopData([&](const CollectMapEvent::Goods& goods) { listed = goods && goods->size() == 4; });
    ASSERT_TRUE(e2e.StepUntil([&] { return listed; }, 5));
    bool bought = false;
    map->RequestBuyDrawingShopGoods(2, 3, [&] { bought = true; });
    ASSERT_TRUE(e2e.StepUntil([&] { return bought && map->GetDrawingMapData()->map_fragment_count() == 0; }, 5));
    ASSERT_NE(map->GetDrawingMapShopData(2), nullptr);
    EXPECT_EQ(map->GetDrawingMapShopData(2)->left_count(), 7);

    // No fragments left: the server refuses the next draw, nothing is called back or changed.
    bool drewAgain = false;
    map->RequestDrawingMap([&](const CollectMapEvent::Record&, int, const CollectMapEvent::Items&) { drewAgain = true; });
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityDrawMap>() == 2u; }, 5));
    e2e.Run("step 1");
    EXPECT_FALSE(drewAgain);
    EXPECT_EQ(map->GetDrawingMapData()->map_ids()->size(), 3u);
}

}  // namespace
}  // namespace norvane
