// The relationship page in the running program: after a guest login the local server's check-in
// records are held; the main screen's name plate opens the page of character 1 with its day
// count and the re-sign offer; the re-sign spends the sample bag's re-sign item, the server's push
// brings the new day count onto the page and withdraws the offer. The road map of the sample steps
// opens folded with its spring-back row, expands over the profile and folds back onto the last
// reached step; a step out of reach says what it needs.
#include "app/testing/EndToEnd.h"

#include "bonds/relationship/ChrOpinionPanel.h"
#include "bonds/relationship/CommonDandelion.h"
#include "bonds/relationship/RPRewardPanel.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/store/ItemProxy.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/PDandelionReSign.h"
#include "protocol/SprotoType/PGetDandelionData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(BondsEndToEndTest, TheNamePlateOpensThePageAndAReSignShowsThePushedDayCount) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetDandelionData::Tag), 1u) << "the check-in is fetched at login";
    ASSERT_TRUE(e2e.StepUntil([] { return CommonDandelion::GetDandelionByChrId(4) != nullptr; }, 5));

    std::string out = e2e.Run("step 1\nclick name_bg\nstep 2");
    EXPECT_NE(out.find("screen RPRewardPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("dandelionDays \"2天\""), std::string::npos) << out;
    RPRewardPanel* page = UIMgr::GetPanel<RPRewardPanel>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->chrId(), 1);
    EXPECT_TRUE(page->resignBtn()->gameObject()->activeInHierarchy());

    out = e2e.Run("click resignBtn\nstep 0.5");
    EXPECT_NE(out.find("是否消耗1张补签卡补签？可补签1天"), std::string::npos) << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PDandelionReSign::Tag) == 1; }, 5)) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PDandelionReSign>()->chr(), 1);
    ASSERT_TRUE(e2e.StepUntil([] { return CommonDandelion::GetDandelionByChrId(1)->dandelion_a() == 3; }, 5))
        << e2e.Transcript();
    out = e2e.Run("step 0.5");
    EXPECT_NE(out.find("\"补签成功\""), std::string::npos) << out;
    EXPECT_EQ(page->dandelionDays()->text(), "3天");
    EXPECT_FALSE(page->resignBtn()->gameObject()->activeInHierarchy()) << "the offer is withdrawn";
    EXPECT_EQ(ProxyManager::GetProxy<ItemProxy>()->GetItemCount(CommonDandelion::kResignItem), 0);

    // The road map: character 1 has RP 100 of the steps 0 .. 1200; the first step out of reach
    // (300) and two more are held, the last of them as the collapsed spring-back row.
    EXPECT_EQ(page->roadMap().count(), 5);
    EXPECT_EQ(page->roadMap().springBack, 1);
    Engine::LoopListView* list = page->rpRewardListView();
    ASSERT_EQ(list->itemCount(), 4);
    EXPECT_FALSE(page->isExpand());
    out = e2e.Run("click UIRoot/Canvas/Level1/RPRewardPanel/switchBtn\nstep 0.5");
    EXPECT_TRUE(page->isExpand()) << out;
    EXPECT_FLOAT_EQ(list->GetComponent<Engine::RectTransform>()->anchoredPosition().y, RPRewardPanel::kExpandedY);
    out = e2e.Run("click UIRoot/Canvas/Level1/RPRewardPanel/switchBtn\nstep 0.5");
    EXPECT_FALSE(page->isExpand()) << out;
    EXPECT_FLOAT_EQ(list->GetComponent<Engine::RectTransform>()->anchoredPosition().y, RPRewardPanel::kFoldedY);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.f) << "the last reached step's row opens the view";
    // Step 500 needs more RP and player level 30 (the guest is level 2); its row lies below the
    // folded view, so the player opens the road map and taps it.
    out = e2e.Run("click UIRoot/Canvas/Level1/RPRewardPanel/switchBtn\nstep 0.5\n"
                  "click UIRoot/Canvas/Level1/RPRewardPanel/rpRewardListView/Content/RPRewardItem#3/itemBtn");
    EXPECT_TRUE(page->isExpand()) << out;
    for (int i = 0; i < 8; ++i) out += e2e.Run("step 0.25");  // the toasts come one after the other
    EXPECT_NE(out.find("共鸣度需达到500"), std::string::npos) << out;
    EXPECT_NE(out.find("目标卡需达到30"), std::string::npos) << out;

    // Back closes the page onto the main screen.
    out = e2e.Run("click UIRoot/Canvas/Level1/RPRewardPanel/topRoot/backBtn\nstep 1.5");
    EXPECT_EQ(UIMgr::GetPanel<RPRewardPanel>(), nullptr) << out;
}

// The page's own buttons by taps: the opinion history opens over the page and its backdrop closes
// it by a tap beside the history; the help explains the main character; on the page of a second
// character (the main screen slid on) the main-character button makes it the main one and is then
// spent.
TEST(BondsEndToEndTest, ThePageOpensTheOpinionHistoryTheHelpAndMakesASecondCharacterTheMainOne) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = e2e.Run("step 1\nclick name_bg\nstep 2\nclick opinionHistoryBtn\nstep 1");
    EXPECT_NE(out.find("screen ChrOpinionPanel"), std::string::npos) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/ChrOpinionPanel/mask\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<ChrOpinionPanel>(), nullptr) << out;
    EXPECT_NE(out.find("screen RPRewardPanel"), std::string::npos) << out;
    out = e2e.Run("click mainChrHelpBtn\nstep 0.5");
    EXPECT_NE(out.find("\"设为主角后，主界面将展示该角色\""), std::string::npos) << out;
    // The tip comes over the page within the tap's frames or a little later (the pop-up queue looks
    // at its own pace), so the page's button is read on the page.
    ASSERT_NE(UIMgr::GetPanel<RPRewardPanel>(), nullptr) << out;
    EXPECT_FALSE(UIMgr::GetPanel<RPRewardPanel>()->mainChrBtn()->IsInteractable()) << "character 1 is the main one: " << out;

    out = e2e.Run("step 2\nclick topRoot/backBtn\nstep 1.5\nclick slide_right\nstep 1\nclick name_bg\nstep 2");
    RPRewardPanel* page = UIMgr::GetPanel<RPRewardPanel>();
    ASSERT_NE(page, nullptr) << out;
    const int second = page->chrId();
    EXPECT_NE(second, 1) << out;
    EXPECT_TRUE(page->mainChrBtn()->IsInteractable()) << out;
    out = e2e.Run("click mainChrBtn\nstep 0.5");
    EXPECT_NE(out.find("\"已设为主角\""), std::string::npos) << out;
    EXPECT_EQ(ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->main_chr(), second);
    EXPECT_FALSE(page->mainChrBtn()->IsInteractable()) << out;
}

}  // namespace
}  // namespace Norvane::App
