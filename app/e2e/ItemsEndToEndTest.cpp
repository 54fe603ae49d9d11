// The bag in the running program: after a guest login against the local server the item store
// holds the sample bag, the main screen's bag button opens the bag screen, which lists it with the
// new item first, a usable item is used
// from its detail row, the server's item operations come back into the list, and leaving the
// screen reports the new-item mark it showed.
#include "app/testing/EndToEnd.h"

#include "cards/draw/DrawCardResultPanel.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/store/BagPanel.h"
#include "items/store/ItemProxy.h"
#include "localserver/LocalServerState.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PComposeItem.h"
#include "protocol/SprotoType/PUseItem.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Norvane::App {
namespace {

using namespace Norvane;

constexpr const char* kRows = "UIRoot/Canvas/Level1/BagPanel/bagView/Viewport/Content/";

TEST(ItemsEndToEndTest, TheSampleBagIsListedAUsableItemIsUsedAndLeavingReportsTheMark) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ItemProxy* store = ProxyManager::GetProxy<ItemProxy>();
    ASSERT_NE(store, nullptr);
    // The sample bag (with a resonance gift and two gifts), the card feature's three level and
    // star items and the relationship page's re-sign card (not bag kinds), and the dream page's
    // fragments.
    ASSERT_TRUE(e2e.StepUntil([&] { return store->items->size() == 16; }, 5));
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetPackage::Tag), 1u);
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Item, 11));

    // The main screen's bag button: the bag on the first layer.
    ASSERT_NE(UIMgr::GetPanel("MainPanel"), nullptr);
    std::string out = e2e.Run("step 1\nclick bag\nstep 1.5");
    EXPECT_NE(out.find("screen BagPanel (UIRoot/Canvas/Level1/BagPanel)"), std::string::npos) << out;
    // Ten entries are listed (the dream fragments, the resonance gift and the two gifts among
    // them): the invisible note and the experience book (not a bag kind) are not.
    BagPanel* bag = UIMgr::GetPanel<BagPanel>();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->showItemDatas.size(), 10u);
    EXPECT_EQ(bag->showItemDatas[0]->item_uid(), 11) << "the marked letter first";
    EXPECT_EQ(bag->showItemDatas[1]->item_uid(), 12) << "then the piece ready to compose";
    EXPECT_NE(out.find(std::string("text   ") + kRows + "MultiDataItem0/0/itemNum \"3\""), std::string::npos) << out;
    EXPECT_NE(out.find(std::string(kRows) + "MultiDataItem1/3/namebg/itemRoleName \"林夜\""), std::string::npos) << out;
    Engine::GameObject* mark = e2e.Find(std::string(kRows) + "MultiDataItem0/0/itemNew");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());

    // The letter's cell: its detail row under the first grid row.
    out = e2e.Run("click bagView/Viewport/Content/MultiDataItem0/0/btn\nstep 0.5");
    EXPECT_NE(out.find(std::string(kRows) + "ItemDetailItem/itemName \"约会邀请函\""), std::string::npos) << out;
    EXPECT_NE(out.find("该道具将在2099年12月31日23:59失效"), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("button ") + kRows + "ItemDetailItem/itemUseBtn"), std::string::npos) << out;

    // Using one: the request, the detail row closes at once, the reply's count comes back.
    out = e2e.Run("click bagView/Viewport/Content/ItemDetailItem/itemUseBtn\nstep 1");
    ASSERT_EQ(e2e.server().CountOf(Protocol::PUseItem::Tag), 1u);
    auto use = e2e.server().LastRequest<SprotoType::PUseItem>();
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->item_uid(), 11);
    EXPECT_EQ(use->count(), 1);
    EXPECT_EQ(out.find("ItemDetailItem/itemName"), std::string::npos) << out;
    EXPECT_EQ(store->GetItemCount(110101), 2);
    EXPECT_NE(out.find(std::string("text   ") + kRows + "MultiDataItem0/0/itemNum \"2\""), std::string::npos) << out;
    EXPECT_EQ(e2e.server().WithState([](LocalServerState& s) {
        for (const auto& e : *s.items)
            if (e->item_uid() == 11) return e->count();
        return -1;
    }), 2);

    // Back: the main screen again, and the mark of the listed letter is reported in one request.
    // The new-topic bars announced on the main screen slide over the bag's top bar for a few
    // seconds; the player waits for them to leave.
    out = e2e.Run("step 4\nclick topRoot/backBtn\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<BagPanel>(), nullptr) << out;
    EXPECT_NE(out.find("screen MainPanel"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PCleanRedPoints::Tag) == 1; }, 5));
    auto clean = e2e.server().LastRequest<SprotoType::PCleanRedPoints>();
    ASSERT_TRUE(clean && clean->list());
    EXPECT_EQ(clean->module(), 6);
    EXPECT_EQ(*clean->list(), (std::vector<std::int32_t>{11}));
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Item, 11));
}

TEST(ItemsEndToEndTest, AResonanceGiftOpensTheResonancePopUpAndRaisesItsCharactersResonance) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    const auto rp = [&] {
        return e2e.server().WithState([](LocalServerState& s) { return (*s.player->characters())[0]->rp(); });
    };
    const int before = rp();
    // The bracelet for character 1 in the bag: its detail row and its use.
    std::string out = e2e.Run("step 1\nclick bag\nstep 1.5\nclick bagView/Viewport/Content/MultiDataItem0/2/btn\nstep 0.5");
    ASSERT_NE(out.find(std::string(kRows) + "ItemDetailItem/itemName \"星光手链\""), std::string::npos) << out;
    out = e2e.Run("click bagView/Viewport/Content/ItemDetailItem/itemUseBtn\nstep 2");
    ASSERT_EQ(e2e.server().CountOf(Protocol::PUseItem::Tag), 1u) << out;
    EXPECT_NE(out.find("screen RPItemPanel"), std::string::npos) << out;
    EXPECT_EQ(rp(), before + 30) << "the item table's effect on character 1";
    ASSERT_TRUE(e2e.StepUntil([] { return ProxyManager::GetProxy<PlayerInfoProxy>()->GetCharacterInfoById(1)->rp() > 100; }, 5));
    EXPECT_EQ(ProxyManager::GetProxy<ItemProxy>()->GetItemCount(150001), 1);
}

// Resonance that reaches a step of the character's road map has no claim to announce it: the
// server does, and the unlock pop-up shows it.
TEST(ItemsEndToEndTest, AResonanceGiftThatReachesARoadMapStepAnnouncesIt) {
    EndToEnd e2e;
    e2e.server().WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 1) c->set_rp(790);  // below the step at 800
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = e2e.Run("step 1\nclick bag\nstep 1.5\nclick bagView/Viewport/Content/MultiDataItem0/2/btn\nstep 0.5");
    ASSERT_NE(out.find(std::string(kRows) + "ItemDetailItem/itemName \"星光手链\""), std::string::npos) << out;
    out = e2e.Run("click bagView/Viewport/Content/ItemDetailItem/itemUseBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel("NewFuncUnlockPanel") != nullptr; }, 5)) << out << e2e.Run("screens");
    EXPECT_EQ(ProxyManager::GetProxy<CommonProxy>()->roadMap, (std::vector<int>{105})) << "the step at 800, once";
}

TEST(ItemsEndToEndTest, AFragmentsWayToObtainIsTappedInItsDetailRowAndOpensTheStore) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = e2e.Run("step 1\nclick bag\nstep 1.5");
    BagPanel* bag = UIMgr::GetPanel<BagPanel>();
    ASSERT_NE(bag, nullptr) << out;
    // The letter fragment's cell: four cells to a grid row.
    const auto& shown = bag->showItemDatas;
    const auto at = std::find_if(shown.begin(), shown.end(), [](const auto& item) { return item->item_id() == 120001; });
    ASSERT_NE(at, shown.end());
    const auto index = static_cast<std::size_t>(at - shown.begin());
    const std::string cell = "bagView/Viewport/Content/MultiDataItem" + std::to_string(index / 4) + "/" + std::to_string(index % 4) + "/btn";
    out = e2e.Run("click " + cell + "\nstep 0.5");
    EXPECT_NE(out.find(std::string(kRows) + "ItemDetailItem/itemName \"信件碎片\""), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("button ") + kRows + "ItemDetailItem/jumpWay/JumpBtn(Clone) \"前往商店\""), std::string::npos) << out;

    // Its way to obtain, the store's goods 10001: the store opens at that offer's detail.
    // The jump goes through the jump hub, which has nothing to show and closes a second later.
    out = e2e.Run("click bagView/Viewport/Content/ItemDetailItem/jumpWay/JumpBtn(Clone)");
    ASSERT_TRUE(e2e.StepUntilOpen("CommonJumpPanel", 1)) << out;
    EXPECT_EQ(e2e.ExpectAllReachable("CommonJumpPanel"), 0u);
    out += e2e.Run("step 1.5");
    EXPECT_NE(out.find("screen StoreDetailPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("StoreDetailPanel/bg/title \"午夜风衣\""), std::string::npos) << out;
    EXPECT_NE(UIMgr::GetPanel("StorePanel"), nullptr) << "the store under its detail";
}

// The frame's five pieces, the bag's second cell, are composed from their detail row: the result
// screen shows the shirt they make with its rarity title, a tap beside it goes on to the summary,
// which a composition does not keep, and the bag lists the shirt in place of the pieces.
TEST(ItemsEndToEndTest, APieceReadyToComposeIsTurnedIntoItsItemThroughTheResultScreen) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ItemProxy* store = ProxyManager::GetProxy<ItemProxy>();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return store->GetItemCount(120002) == 5; }, 5));
    std::string out =
        e2e.Run("step 1\nclick bag\nstep 1.5\nclick bagView/Viewport/Content/MultiDataItem0/1/btn\nstep 0.5");
    ASSERT_NE(out.find(std::string(kRows) + "ItemDetailItem/itemName \"相框碎片\""), std::string::npos) << out;
    out = e2e.Run("click bagView/Viewport/Content/ItemDetailItem/itemUseBtn");
    ASSERT_TRUE(e2e.StepUntilOpen("DrawCardResultPanel", 2)) << out << e2e.Run("screens");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PComposeItem::Tag), 1u);
    out = e2e.Run("step 1\nshow");
    EXPECT_NE(out.find("DrawCardResultPanel/once/item/item_name \"衬衫\""), std::string::npos) << out;
    auto* result = UIMgr::GetPanel<DrawCardResultPanel>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->rate->sprite(), "Draw_img_r") << "the shirt's rarity";
    EXPECT_FALSE(result->btn_skip->gameObject()->activeSelf()) << "nothing to skip with one entry";
    EXPECT_EQ(e2e.ExpectAllReachable("DrawCardResultPanel"), 1u) << "the tap that goes on";
    out = e2e.Run("click btn_continue\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<DrawCardResultPanel>(), nullptr) << out;
    EXPECT_NE(out.find("screen BagPanel"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return store->GetItemCount(120002) == 0; }, 2));
    EXPECT_EQ(store->GetItemCount(110001), 1);
}

}  // namespace
}  // namespace Norvane::App
