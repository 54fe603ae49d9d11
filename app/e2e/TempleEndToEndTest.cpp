// The temple fair in the running program against the local server: the big map's temple entry
// opens the hub; the riddle door opens the lanterns of the sample group, the first riddle is
// answered right (one try spent, the reward box shown) and the group is refreshed for free; the
// prayer door shows drifting wishes, one is picked and the free prayer is offered (the prize
// box, the count of prayers); the prize display lists the cards and items of the lottery.
#include "app/testing/EndToEnd.h"
#include "app/ConsoleFrontEnd.h"

#include "cards/collection/CardsSimpleDetailPanel.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/temple/ActivityTempleRiddleQAExtension.h"
#include "festivals/temple/ActivityTempleRiddleQAModel.h"
#include "festivals/temple/ActivityTempleRiddleWordModel.h"
#include "festivals/temple/TempleLampRewardDisplayPanel.h"
#include "festivals/temple/TempleLaternPanel.h"
#include "festivals/temple/TemplePanel.h"
#include "festivals/temple/TempleRiddleAnswerPanel.h"
#include "festivals/temple/TempleShopDetailPanel.h"
#include "festivals/temple/TempleShopPanel.h"
#include "festivals/temple/TempleSignTimeView.h"
#include "festivals/temple/TempleSignaturePanel.h"
#include "festivals/temple/TempleRiddlePanel.h"
#include "festivals/temple/TempleWishView.h"
#include "festivals/temple/TempleWishesView.h"
#include "festivals/temple/TempleWordView.h"
#include "items/rewards/RewardPanel.h"
#include "items/store/ItemInfoPanel.h"
#include "navigation/GameActivityProxy.h"
#include "player/PlayerInfoProxy.h"
#include "shop/StoreGoodsView.h"
#include "protocol/SprotoType/ActivityRiddleData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/PActivityTempleLottery.h"
#include "protocol/SprotoType/PActivityTempleRiddleResult.h"
#include "protocol/SprotoType/PActivityTempleSignIn.h"
#include "protocol/SprotoType/PBuyActivityTempleGoods.h"
#include "protocol/SprotoType/PRefreshActivityTempleRiddleData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

constexpr const char* kMapButtons = "BigMapCanvas/BigMapSceneView/RawImage/";

TEST(TempleEndToEndTest, FromTheBigMapIntoTheFairARiddleARefreshAPrayerAndThePrizes) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    auto* map = ProxyManager::GetProxy<GameActivityProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetTempleData() && map->GetMainMapSceneData() && events->GetActivityState(11001) == 1; }, 5))
        << "fetched at login";
    EXPECT_EQ(events->GetTempleData()->riddle_group(), 1);

    // The big map's temple place opens the hub.
    std::string out = e2e.Run("click map\nstep 6\nclick " + std::string(kMapButtons) + "SceneBtn_1004/sceneBtn\nstep 1\nscreens");
    TemplePanel* hub = UIMgr::GetPanel<TemplePanel>();
    ASSERT_NE(hub, nullptr) << out;
    EXPECT_TRUE(hub->riddle_hint()->gameObject()->activeSelf()) << "three tries held";

    // The lanterns; the first riddle answered with its own words in order.
    out = e2e.Run("click riddle\nstep 0.5\nclick question_1\nstep 0.7\nscreens");
    TempleRiddlePanel* riddles = UIMgr::GetPanel<TempleRiddlePanel>();
    TempleRiddleAnswerPanel* answer = UIMgr::GetPanel<TempleRiddleAnswerPanel>();
    ASSERT_NE(riddles, nullptr) << out;
    ASSERT_NE(answer, nullptr) << out;
    const ActivityTempleRiddleQA* row = ActivityTempleRiddleQAModel::Instance().GetActivityTempleRiddleQAById(1);
    ASSERT_NE(row, nullptr);
    // The answer's words tapped in order on the grid, then the submit button.
    for (const ActivityTempleRiddleWord* word : ActivityTempleRiddleQAExtension::GetAnswerWords(*row))
        for (TempleWordView* cell : answer->wordCells())
            if (cell->data == word) {
                out = e2e.Run("click " + ConsoleFrontEnd::PathOf(cell->gameObject()) + "\nstep 0.2");
                break;
            }
    ASSERT_TRUE(answer->submit()->interactable()) << out;
    out = e2e.Run("click submit\nstep 0.5");
    ASSERT_TRUE(e2e.StepUntil([&] { return answer->result_panel()->gameObject()->activeSelf(); }, 5));
    EXPECT_TRUE(answer->result_correct()->gameObject()->activeSelf());
    EXPECT_EQ(events->GetTempleData()->riddle_count(), 2);
    EXPECT_EQ((*events->GetTempleData()->riddle_data())[0]->state(), 1);
    out = e2e.Run("click result_panel\nstep 2\nscreens");
    EXPECT_NE(out.find("RewardPanel"), std::string::npos) << "the reward box\n" << out;
    out = e2e.Run("click content/oK\nstep 1\nscreens");
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddleAnswerPanel>(), nullptr) << out;
    EXPECT_TRUE(riddles->questionState(1)->gameObject()->activeSelf()) << "the solved lantern's mark";

    // The free refresh deals the next group.
    ASSERT_TRUE(riddles->next_free()->gameObject()->activeSelf());
    out = e2e.Run("click next_free\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetTempleData()->riddle_group() == 2; }, 5));
    EXPECT_EQ(riddles->lastGroup, 2);
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PRefreshActivityTempleRiddleData>(), 1u);
    out = e2e.Run("click cover\nstep 1\nscreens");
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddlePanel>(), nullptr) << out;

    // The prayer: wishes drift in, one is picked, the free prayer is offered.
    out = e2e.Run("click latern\nstep 0.5\nstep 2\nscreens");
    TempleLaternPanel* prayer = UIMgr::GetPanel<TempleLaternPanel>();
    ASSERT_NE(prayer, nullptr) << out;
    ASSERT_FALSE(prayer->wishes()->wishes.empty()) << "wishes have drifted in";
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(prayer->wishes()->wishes.front()->button->gameObject()) + "\nstep 0.2");
    EXPECT_TRUE(prayer->selected) << out;
    ASSERT_TRUE(prayer->pray_free()->gameObject()->activeSelf());
    out = e2e.Run("click pray_free\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityTempleLottery>() == 1u && !prayer->selected; }, 5));
    EXPECT_EQ(events->GetTempleData()->insurance_times(), 1);
    EXPECT_EQ(events->GetTempleData()->is_free_lottery(), 0);
    EXPECT_FALSE(prayer->show_reward_tips()->text().empty()) << "the wish's sentence";
    out = e2e.Run("step 2\nscreens");
    EXPECT_NE(out.find("RewardPanel"), std::string::npos) << out;
    e2e.Run("click content/oK\nstep 1");

    // The prize display.
    out = e2e.Run("step 0.5\nclick show_reward\nstep 1\nscreens");
    auto* display = UIMgr::GetPanel<TempleLampRewardDisplayPanel>();
    ASSERT_NE(display, nullptr) << out;
    EXPECT_EQ(display->cardEntries().size(), 2u);
    EXPECT_EQ(display->itemEntries().size(), 3u);
    // Each prize opens its details by a tap: the second card's name strip, the second item; each
    // closes onto the display, which closes by its backdrop.
    out = e2e.Run("click content/cards/1/button\nstep 1");
    EXPECT_NE(out.find("CardsSimpleDetailPanel/title \"林夜·1\""), std::string::npos) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/CardsSimpleDetailPanel/cover\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<CardsSimpleDetailPanel>(), nullptr) << out;
    out = e2e.Run("click content/items/1/ItemButton\nstep 1");
    EXPECT_NE(out.find("ItemInfoPanel/bagItem/itemName \"金币\""), std::string::npos) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/ItemInfoPanel/oK\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<ItemInfoPanel>(), nullptr) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/TempleLampRewardDisplayPanel/cover\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<TempleLampRewardDisplayPanel>(), nullptr) << out;
    EXPECT_NE(UIMgr::GetPanel<TempleLaternPanel>(), nullptr) << out;
}

// The server's prayer rules: the first prayer free, then 50 diamonds each; the fifth pays the
// guarantee once; a prayer the player cannot pay is refused and changes nothing.
TEST(TempleEndToEndTest, PrayersChargeDiamondsAndTheFifthPaysTheGuarantee) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetTempleData() != nullptr; }, 5));
    const int diamonds = player->GetAccount(1);
    ASSERT_EQ(diamonds, 300);
    std::vector<std::size_t> paid;
    for (int prayer = 1; prayer <= 6; ++prayer) {
        const std::size_t before = paid.size();
        events->RequestActivityTempleLottery([&](const ActivityProxy::Items& items) { paid.push_back(items ? items->size() : 0); });
        ASSERT_TRUE(e2e.StepUntil([&] { return paid.size() > before; }, 5)) << prayer;
    }
    EXPECT_EQ(paid, (std::vector<std::size_t>{1, 1, 1, 1, 3, 1})) << "the guarantee's two items come with the fifth";
    e2e.Run("step 1");
    const SprotoType::ActivityTempleData* d = events->GetTempleData().get();
    EXPECT_EQ(d->insurance_times(), 6);
    EXPECT_EQ(d->insurance_state(), 1);
    EXPECT_EQ(d->left_insurance_times(), 0);
    EXPECT_EQ(player->GetAccount(1), diamonds - 5 * 50 + 2 * 10 + 50) << "five paid prayers, two prizes of 10 and the guarantee's 50";

    // 120 diamonds left: two more prayers, then the third is refused.
    for (int prayer = 0; prayer < 2; ++prayer) {
        const std::size_t before = paid.size();
        events->RequestActivityTempleLottery([&](const ActivityProxy::Items& items) { paid.push_back(items ? items->size() : 0); });
        ASSERT_TRUE(e2e.StepUntil([&] { return paid.size() > before; }, 5));
    }
    e2e.Run("step 1");
    ASSERT_LT(player->GetAccount(1), 50);
    const std::size_t sent = e2e.server().CountOf<SprotoType::PActivityTempleLottery>();
    events->RequestActivityTempleLottery([&](const ActivityProxy::Items&) { paid.push_back(99); });
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityTempleLottery>() == sent + 1; }, 5));
    e2e.Run("step 1");
    EXPECT_EQ(paid.back(), 1u) << "no callback for the refusal";
    EXPECT_EQ(events->GetTempleData()->insurance_times(), 8);
}

// The shop: the hub's shop door lists the sample goods; the diamond goods' detail buys three for
// the fair's coins (10 each), the reward box shows and the shop's coins drop by 30.
TEST(TempleEndToEndTest, FromTheHubIntoTheShopAndBuyThree) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetTempleData() && events->GetTempleGoodsData() && events->GetActivityState(11001) == 1; }, 5));
    EXPECT_EQ(events->GetTempleGoodsData()->size(), 5u);
    std::string out = e2e.Run("click map\nstep 6\nclick " + std::string(kMapButtons) + "SceneBtn_1004/sceneBtn\nstep 1\nclick shop\nstep 1\nscreens");
    TempleShopPanel* shop = UIMgr::GetPanel<TempleShopPanel>();
    ASSERT_NE(shop, nullptr) << out;
    EXPECT_EQ(shop->coinNum()->text(), "500");
    StoreGoodsView* diamonds = nullptr;
    for (StoreGoodsView* cell : shop->Cells(shop->itemTemplate()))
        if (cell->activityData.showId == 1) diamonds = cell;
    ASSERT_NE(diamonds, nullptr);
    ASSERT_NE(diamonds->button, nullptr);
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(diamonds->gameObject()) + "\nstep 1\nscreens");
    TempleShopDetailPanel* detail = UIMgr::GetPanel<TempleShopDetailPanel>();
    ASSERT_NE(detail, nullptr) << out;
    out = e2e.Run("click bg/infos/number_setting/number_setting_add\nstep 0.2\nclick bg/infos/number_setting/number_setting_add\nstep 0.2");
    ASSERT_EQ(detail->number, 3) << out;
    out = e2e.Run("click bg/buttons/buy\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetTempleData()->coin_count() == 470; }, 5));
    out = e2e.Run("step 2\nscreens");
    EXPECT_NE(out.find("RewardPanel"), std::string::npos) << out;
    EXPECT_EQ(UIMgr::GetPanel<TempleShopDetailPanel>(), nullptr) << out;
    EXPECT_EQ(shop->coinNum()->text(), "470");
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PBuyActivityTempleGoods>()->num(), 3);
    // The backdrop, clear of the shop's frame above it, closes the shop onto the hub.
    out = e2e.Run("click content/oK\nstep 1\nclick UIRoot/Canvas/Level2/TempleShopPanel/cover\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<TempleShopPanel>(), nullptr) << out;
    EXPECT_NE(out.find("screen TemplePanel"), std::string::npos) << out;
}

// The fortune sticks: the hub's door opens the sticks with the sample's three draws; each draw
// shows its stick, the card is tapped, the prize box follows; the third draw plays dialogue 1
// after its prizes, which is read to its end and gives its own reward box; a fourth draw, without
// a draw left, is refused and the bucket is offered again.
TEST(TempleEndToEndTest, FromTheHubToTheSticksThreeDrawsTheirPrizesAndTheThirdsDialogue) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetTempleData() && events->GetActivityState(11001) == 1; }, 5));
    std::string out = e2e.Run("click map\nstep 6\nclick " + std::string(kMapButtons) + "SceneBtn_1004/sceneBtn\nstep 1\nclick signature\nstep 1\nscreens");
    TempleSignaturePanel* sticks = UIMgr::GetPanel<TempleSignaturePanel>();
    ASSERT_NE(sticks, nullptr) << out;
    EXPECT_EQ(sticks->sign_num()->text(), "3");
    EXPECT_EQ(sticks->last(), nullptr);
    for (int draw = 1; draw <= 3; ++draw) {
        ASSERT_TRUE(sticks->bucket()->interactable()) << draw << "\n" << out;
        out = e2e.Run("click " + ConsoleFrontEnd::PathOf(sticks->bucket()->gameObject()) + "\nstep 0.2");
        ASSERT_TRUE(e2e.StepUntil([&] { return sticks->last() == sticks->slots()[static_cast<std::size_t>(draw - 1)]; }, 5)) << draw << "\n" << out;
        EXPECT_EQ(sticks->sign_num()->text(), std::to_string(3 - draw));
        out = e2e.Run("click " + ConsoleFrontEnd::PathOf(sticks->sign_bg()->gameObject()) + "\nstep 3\nscreens");
        EXPECT_NE(out.find("RewardPanel"), std::string::npos) << draw << "\n" << out;
        out = e2e.Run("click content/oK\nstep 1\nscreens");
        StandingPicDialogPanel* dialogue = UIMgr::GetPanel<StandingPicDialogPanel>();
        if (draw < 3) {
            EXPECT_EQ(dialogue, nullptr) << draw << "\n" << out;
        } else {
            ASSERT_NE(dialogue, nullptr) << out;
            EXPECT_EQ(dialogue->mData->m_SPDialogMsgBody.Id, 1);
            EXPECT_FALSE(dialogue->mData->isRecord);
            // Read to its end, taking the first answer where the player is asked.
            out = e2e.TapThroughDialogue(20);
            ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() == nullptr; }, 5))
                << "the dialogue is read to its end\n" << out;
            ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<RewardPanel>() != nullptr; }, 5)) << "the finished dialogue's rewards\n" << out;
            out = e2e.Run("step 1\nclick content/oK\nstep 1");
            ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<RewardPanel>() == nullptr; }, 5)) << out;
        }
    }
    const auto& drawn = events->GetTempleData()->signin_data();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(*drawn, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(sticks->slots()[2]->sign_event->gameObject()->activeSelf()) << "the third draw's dialogue can be replayed";
    EXPECT_EQ(sticks->sign_desc()->text(), "下签：静待时机，莫要强求。");

    ASSERT_TRUE(sticks->bucket()->interactable());
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(sticks->bucket()->gameObject()) + "\nstep 0.2");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityTempleSignIn>() == 4u && sticks->bucket()->interactable(); }, 5))
        << "refused without a draw left\n" << out;
    EXPECT_EQ(events->GetTempleData()->signin_data()->size(), 3u);
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 1\n"
                  "click UIRoot/Canvas/Level2/TempleSignaturePanel/cover\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<TempleSignaturePanel>(), nullptr) << out;
    EXPECT_NE(out.find("screen TemplePanel"), std::string::npos) << out;
}

}  // namespace
}  // namespace Norvane::App
