// The DIY donut shop in the running program, against the local server: the login fetch, the
// event list's DIY row opening the shop once the record is fetched, the opening dialogue played
// once, the start of the first waiting order (the server's push marks it in progress), the
// customer's order on the making view, a tip, three picks from the food slots and the plate
// dragged into the gift box: the finish sends the full score and the order's id, the push takes
// the order away with the ending dialogue set, and after the perfect dialogue the reward box.
#include "app/ConsoleFrontEnd.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/EventList.h"
#include "app/testing/RewardBoxes.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Dragable.h"
#include "items/rewards/RewardExtension.h"
#include "core/services/ProxyManager.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/DIYActivityData.h"
#include "protocol/SprotoType/DIYData.h"
#include "protocol/SprotoType/PDIYEndClick.h"
#include "protocol/SprotoType/PDIYStartClick.h"
#include "protocol/SprotoType/PGetDIYData.h"
#include "rooms/DIYHousePanel.h"
#include "rooms/DIYHouse.h"
#include "rooms/DIYHouseFoodSlot.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Norvane::App {
namespace {

using namespace Norvane;

// The DIY shop's row of the sample event list.
constexpr int kDiyEvent = 13001;

int StateOf(const std::shared_ptr<SprotoType::DIYData>& data, int quest) {
    if (!data || !data->activity_data()) return -2;
    for (const auto& o : *data->activity_data())
        if (o && o->donut_quest_id() == quest) return static_cast<int>(o->state());
    return -2;
}

TEST(DiyEndToEndTest, ThePlayerOpensTheShopFromTheEventListStartsAnOrderAndIsPaidForIt) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    DIYHouse* diy = DIYHouse::Current();
    ASSERT_NE(diy, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return diy->GetDIYData() != nullptr; }, 5)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetDIYData::Tag), 1u);
    EXPECT_EQ(diy->GetDIYData()->prompt(), 2);

    // Main screen, event list, the DIY row (swiped into the list's view): the fetch, then the shop.
    std::string out = OpenEventFromList(e2e, kDiyEvent);
    out += e2e.Run("screens");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetDIYData::Tag), 2u);
    EXPECT_NE(out.find("DIYHousePanel (screen, shown)"), std::string::npos) << out;
    DIYHousePanel* shop = UIMgr::GetPanel<DIYHousePanel>();
    ASSERT_NE(shop, nullptr);

    // The opening dialogue plays once; the player taps through it.
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 5)) << e2e.Transcript();
    EXPECT_EQ(diy->GetDIYData()->firstSP(), -1);
    e2e.TapThroughDialogue(30);
    ASSERT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr) << e2e.Transcript();
    // The sample dialogue pays its own reward box; the player closes it.
    out = e2e.Run("step 1");
    if (out.find("screen RewardPanel") != std::string::npos) e2e.Run("click content/oK\nstep 1");
    e2e.Step(1.5);
    e2e.ExpectAllReachable("DIYHousePanel");
    EXPECT_EQ(shop->guest01()->sprite(), "DIYStore_icon_enter_can");
    EXPECT_EQ(shop->guest02()->sprite(), "DIYStore_icon_enter_can");

    // The help explains the shop's own game, and closes.
    out = e2e.Run("click helpBtn\nstep 1");
    EXPECT_NE(out.find("DIY小屋规则"), std::string::npos) << out;
    e2e.Run("click closeBtn\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel("DIYHelpPanel"), nullptr);

    // Start: the first waiting order goes out; the push marks it in progress.
    out = e2e.Run("click mainView/startBtn\nstep 1");
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return StateOf(diy->GetDIYData(), 1) == 1; }, 5)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PDIYStartClick>()->id(), 1);

    // The customer walks in with the order; the player opens the tip (one fewer left, the
    // order's tip marked opened, both by the push).
    e2e.Step(4.5);
    ASSERT_NE(shop->question(), nullptr);
    EXPECT_FALSE(shop->question()->text().empty());
    EXPECT_FALSE(shop->mask()->activeSelf());
    out = e2e.Run("click makeView/tips/showTipsBtn\nstep 1");
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return diy->GetDIYData()->prompt() == 1; }, 5)) << e2e.Transcript();
    EXPECT_EQ(diy->GetDIYData()->activity_data()->front()->show_prompt(), 1);
    e2e.Step(1);
    EXPECT_TRUE(shop->tipsstate2()->activeSelf());

    // Three layers, each from the first slot: dough 101, jam 201, topping 301 (the order's ids).
    for (int step = 0; step < 3; ++step) {
        out = e2e.Run("click makeView/box/foodSlot1/slotBtn\nstep 6");
        EXPECT_EQ(out.find("error"), std::string::npos) << out;
    }
    EXPECT_EQ(shop->choose(), (std::vector<int>{101, 201, 301}));
    EXPECT_EQ(shop->makeStep(), 4);
    ASSERT_TRUE(shop->dragablePlate()->enabled());

    // The plate goes into the gift box: the count at tag 0, the order at tag 1; the push takes
    // the order away and sets the ending.
    PopWndManager::Instance()->PausePop(true);
    out = e2e.Run("drag makeView/foodroot makeView/giftbox\nstep 1");
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return StateOf(diy->GetDIYData(), 1) == -2; }, 5)) << e2e.Transcript();
    auto finish = e2e.server().LastRequest<SprotoType::PDIYEndClick>();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->result_value(), 3);
    EXPECT_EQ(finish->id(), 1);
    EXPECT_EQ(StateOf(diy->GetDIYData(), 2), 0);

    // The reaction, then the perfect dialogue; after it the reward box of the score.
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 12))
        << e2e.Transcript();
    e2e.TapThroughDialogue(30);
    ASSERT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr) << e2e.Transcript();
    e2e.Step(0.5);
    const auto boxes = WaitingRewardBoxes();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), std::vector<int>{20, 500}), boxes.end()) << e2e.Transcript();
    PopWndManager::Instance()->PausePop(false);
    out = e2e.Run("step 2");
    EXPECT_NE(out.find("screen RewardPanel"), std::string::npos) << out;

    // Closing the box runs the ending check: the ending dialogue the push set, then the main view.
    for (int box = 0; box < 3 && ConsoleFrontEnd::TopScreen() && ConsoleFrontEnd::TopScreen()->ClassName() == "RewardPanel";
         ++box)
        out = e2e.Run("click content/oK\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 5))
        << e2e.Transcript();
    EXPECT_EQ(diy->GetDIYData()->endingSP(), -1);
    e2e.TapThroughDialogue(30);
    ASSERT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr) << e2e.Transcript();
    e2e.Step(1);
    EXPECT_FALSE(shop->mask()->activeSelf());
    EXPECT_FLOAT_EQ(shop->mainView()->alpha(), 1);
    EXPECT_EQ(shop->guest01()->sprite(), "DIYStore_icon_enter_can");
    EXPECT_EQ(shop->guest02()->sprite(), "DIYStore_icon_enter_cannot");

    // The second order, made as ordered: the chocolate dough (the second of the four doughs),
    // then cream and a topping from the four that follow each; every step shows four choices and
    // every layer on the plate its picture.
    out = e2e.Run("click mainView/startBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return StateOf(diy->GetDIYData(), 2) == 1; }, 5)) << e2e.Transcript();
    e2e.Step(4.5);
    ASSERT_NE(shop->question(), nullptr);
    EXPECT_EQ(shop->question()->text(), "给我一个巧克力甜甜圈，加点奶油。");
    const auto shownSlots = [&] {
        int shown = 0;
        for (int i = 0; i < 4; ++i) shown += shop->foodSlot(i) && shop->foodSlot(i)->gameObject()->activeSelf();
        return shown;
    };
    struct Pick {
        const char* slot;
        int id;
    } picks[] = {{"foodSlot2", 102}, {"foodSlot1", 202}, {"foodSlot1", 302}};
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.id);
        EXPECT_EQ(shownSlots(), 4);
        out = e2e.Run(std::string("click makeView/box/") + pick.slot + "/slotBtn\nstep 6");
        EXPECT_EQ(out.find("error"), std::string::npos) << out;
    }
    EXPECT_EQ(shop->choose(), (std::vector<int>{102, 202, 302}));
    ASSERT_EQ(shop->makeStep(), 4);
    const char* layers[] = {"Donut_img_102", "Donut_img_202", "Donut_img_302"};
    for (int layer = 0; layer < 3; ++layer) {
        Engine::Image* picture = shop->foodlevel(layer);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->gameObject()->activeSelf()) << layer;
        EXPECT_EQ(picture->sprite(), layers[layer]);
    }
    EXPECT_FALSE(e2e.world().LogContains("No find donut_")) << "every donut picture is in its atlas";
    ASSERT_TRUE(e2e.StepUntil([&] { return shop->dragablePlate()->enabled() && !shop->mask()->activeSelf(); }, 5))
        << "mask " << shop->mask()->activeSelf() << " drag " << shop->dragablePlate()->enabled();
    // The plate into the gift box: the full score for the second order, paid as the perfect one.
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_TRUE(player && player->playerInfo);
    const long long gold = player->playerInfo->gold();
    PopWndManager::Instance()->PausePop(true);
    out = e2e.Run("drag makeView/foodroot makeView/giftbox\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PDIYEndClick::Tag) == 2; }, 5)) << out;
    finish = e2e.server().LastRequest<SprotoType::PDIYEndClick>();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->id(), 2);
    EXPECT_EQ(finish->result_value(), 3) << "made as ordered";
    EXPECT_TRUE(e2e.StepUntil([&] { return player->playerInfo->gold() == gold + 500; }, 5)) << player->playerInfo->gold();
}

}  // namespace
}  // namespace Norvane::App
