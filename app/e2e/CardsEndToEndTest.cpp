// The card collection in the running program: from the main screen's card button the character
// choice, the collection of character 1 on its people tab, the level page of a people card, and
// the one-key level-up, which the local server answers and follows with the card's raised level
// and the bag's spent items; the bar and the pages follow the pushed record.
#include "app/testing/EndToEnd.h"

#include "articles/service/ArticleProxy.h"
#include "cards/collection/CardsDetailPanel.h"
#include "cards/collection/CardsPanel.h"
#include "cards/collection/ExpBarController.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "items/store/ItemProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardLevelUpOne.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(CardsEndToEndTest, OneKeyLevelUpFromTheMainScreensCardButton) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    ASSERT_NE(articles, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return articles->GetArticleById(3104) != nullptr; }, 5));
    EXPECT_EQ(articles->GetArticleById(3104)->card_lv(), 2);

    // The card button: the character choice, then character 1's collection on the people tab.
    std::string out = e2e.Run("step 1\nclick card\nstep 1.5");
    EXPECT_NE(out.find("screen CardsSelectionPanel"), std::string::npos) << out;
    out = e2e.Run("click role_1\nstep 1");
    EXPECT_NE(out.find("screen CardsPanel"), std::string::npos) << out;
    CardsPanel* collection = UIMgr::GetPanel<CardsPanel>();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->articleType, 3);
    EXPECT_NE(out.find("button UIRoot/Canvas/Level1/CardsPanel/content/group_list/1/card_content/3104/button"),
              std::string::npos) << out;

    // The card: its detail screen, then the level tab.
    out = e2e.Run("click content/group_list/1/card_content/3104/button\nstep 1.5");
    EXPECT_NE(out.find("screen CardsDetailPanel"), std::string::npos) << out;
    out = e2e.Run("click except_card_layer/function_tags/tab2\nstep 0.5");
    CardsDetailPanel* detail = UIMgr::GetPanel<CardsDetailPanel>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->exp_bar->level_label->text(), " 2/5");
    EXPECT_EQ(detail->exp_bar->exp_label->text(), "40/150");
    EXPECT_NE(out.find("button UIRoot/Canvas/Level1/CardsDetailPanel/except_card_layer/level_page/level_up/one_level_up"),
              std::string::npos) << out;

    // One-key: 110 to go, two of the 100-point items; the server answers and raises the level.
    out = e2e.Run("click except_card_layer/level_page/level_up/one_level_up\nstep 2");
    ASSERT_EQ(e2e.server().CountOf(Protocol::PCardLevelUpOne::Tag), 1u);
    auto sent = e2e.server().LastRequest<SprotoType::PCardLevelUpOne>();
    ASSERT_TRUE(sent && sent->data());
    ASSERT_EQ(sent->data()->size(), 1u);
    EXPECT_EQ(sent->data()->at(0)->item_id(), 501);
    EXPECT_EQ(sent->data()->at(0)->count(), 2);
    ASSERT_TRUE(e2e.StepUntil([&] { return articles->GetArticleById(3104)->card_lv() == 3; }, 5)) << out;
    EXPECT_EQ(articles->GetArticleById(3104)->card_exp(), 90);
    ItemProxy* store = ProxyManager::GetProxy<ItemProxy>();
    EXPECT_EQ(store->GetItemCount(501), 1);
    // The bar ended its animation on the pushed record; the level page shows the new resonance.
    e2e.Step(1);
    EXPECT_EQ(detail->exp_bar->level_label->text(), " 3/5");
    EXPECT_EQ(detail->exp_bar->exp_label->text(), "90/200");
    EXPECT_EQ(detail->level_up_rp_grown->text(), "共鸣度+20");
    EXPECT_EQ(detail->GetCardRp(), 25);
}

// The modern and ancient tabs of character 1's collection, as the sample player has them: the
// modern card of chapter 1 (3101; chapter 2's 3102 is still locked) as a chapter row, every
// control of the tab in reach of a tap, and a tap on the row opens that card's detail; no
// ancient card yet, so that tab says so.
TEST(CardsEndToEndTest, ModernAndAncientTabsListTheHeldCardsInReachAndATapOpensTheCard) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return articles->GetArticleById(3101) != nullptr; }, 5));

    std::string out = e2e.Run("step 1\nclick card\nstep 1.5\nclick role_1\nstep 1");
    ASSERT_NE(out.find("screen CardsPanel"), std::string::npos) << out;
    CardsPanel* collection = UIMgr::GetPanel<CardsPanel>();
    ASSERT_NE(collection, nullptr);

    out = e2e.Run("click tag_group/now\nstep 1");
    EXPECT_EQ(collection->articleType, 1);
    const std::string rows = "button UIRoot/Canvas/Level1/CardsPanel/content/main_list/";
    EXPECT_NE(out.find(rows + "3101/button"), std::string::npos) << out;
    EXPECT_EQ(out.find(rows + "3102/"), std::string::npos) << out;
    EXPECT_GT(e2e.ExpectAllReachable("CardsPanel"), 0u);

    out = e2e.Run("click tag_group/ancient\nstep 1");
    EXPECT_EQ(collection->articleType, 2);
    EXPECT_EQ(out.find(rows), std::string::npos) << out;
    EXPECT_TRUE(collection->nothing->activeInHierarchy());
    e2e.ExpectAllReachable("CardsPanel");

    out = e2e.Run("click tag_group/now\nstep 1\nclick content/main_list/3101/button\nstep 1.5");
    EXPECT_NE(out.find("screen CardsDetailPanel"), std::string::npos) << out;
    CardsDetailPanel* detail = UIMgr::GetPanel<CardsDetailPanel>();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->data, nullptr);
    EXPECT_EQ(detail->data->id, 3101);
    e2e.ExpectAllReachable("CardsDetailPanel");
}

}  // namespace
}  // namespace Norvane::App
