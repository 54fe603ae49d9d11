// Deep diving in the running program: after a guest login the main screen's deep diving button
// opens the section page; character 1 is chosen and its now section shows the chapter the player
// is at; the section opens the loading screen with a line for the character, which leaves after
// its fixed time and leaves the chapter map of character 1's now chapters; the first chapter's
// detail opens after the camera's flight and its start button opens the reader, which the player
// reads to its end by taps and a drag; the finished reading's result page continues past the
// reader. In another reading the player scans the crack block until no action point is left; the
// next tap on scan opens the refill pop-up, which pays the local server in gold and refills the
// reading's points.
#include "app/testing/EndToEnd.h"
#include "localserver/LocalServerState.h"
#include "testkit/TempDir.h"

#include "articles/service/ArticleProxy.h"
#include "core/services/ProxyManager.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PRecoverActionPoints.h"
#include "protocol/SprotoType/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PReadArticleScan.h"
#include "storymodes/deepdiving/ChapterDetailView.h"
#include "storymodes/deepdiving/ChapterItemControl.h"
#include "storymodes/deepdiving/DeepDivingChapterPanel.h"
#include "storymodes/deepdiving/DeepDivingLoadingPanel.h"
#include "storymodes/deepdiving/DeepDivingSettlementPanel.h"
#include "storymodes/deepdiving/DeepDivingRecoverActionPoint.h"
#include "storymodes/deepdiving/DeepDivingSectionPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(DeepDivingEndToEndTest, TheMainScreenLeadsThroughTheSectionPageToTheLoadingScreen) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    std::string out = e2e.Run("click deepdiving\nstep 1");
    EXPECT_NE(out.find("screen DeepDivingSectionPanel"), std::string::npos) << out;
    // Sections before a character is chosen do nothing.
    out = e2e.Run("click now\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<DeepDivingLoadingPanel>(), nullptr) << out;

    out = e2e.Run("click role_1/button\nstep 1");
    auto* section = UIMgr::GetPanel<DeepDivingSectionPanel>();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->curCharacter(), 1) << out;
    EXPECT_FALSE(section->section(1).locked->activeSelf()) << out;

    out = e2e.Run("click now\nstep 1");
    EXPECT_NE(out.find("screen DeepDivingLoadingPanel"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<DeepDivingLoadingPanel>() == nullptr; }, 5))
        << e2e.Transcript();

    // The chapter map: the sample player holds chapter 3101 of character 1's now chapters.
    auto* page = UIMgr::GetPanel<DeepDivingChapterPanel>();
    ASSERT_NE(page, nullptr) << e2e.Transcript();
    ASSERT_EQ(page->items().size(), 1u);
    EXPECT_EQ(page->items()[0]->data->id, 3101);
    out = e2e.Run("step 1\nclick UIRoot/Canvas/Level1/DeepDivingChapterPanel/scroll/chapter_content/3101/button\nstep 4");
    ASSERT_NE(page->selectedArticle(), nullptr) << out;
    EXPECT_TRUE(page->detailArea()->activeInHierarchy()) << out;
    EXPECT_EQ(page->detailView()->title->text(), "第一章 沈川·1");
    out = e2e.Run("click UIRoot/Canvas/Level1/DeepDivingChapterPanel/detail/ok\nstep 1");
    EXPECT_NE(out.find("screen DreamArticlePanel"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PReadArticle>() == 1; }, 5)) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PReadArticle>()->id(), 3101);

    // The player reads it to its end: the loading screen's continue, the titles, a pull past the
    // end of the text for the cliff's button, the choice's first branch, and the ending button.
    // The server's finish reply goes to the result page as the reader hands it over.
    out = e2e.Run("step 6\nclick loading/loading_continue\nstep 12\ndrag scroll top_title\nstep 1");
    out = e2e.Run("click scroll/viewport/content/function_block/btnCliff\nstep 1.5");
    ASSERT_NE(out.find("screen DreamArticleEventPanel"), std::string::npos) << out;
    out = e2e.Run("click branchObj/branches/0\nstep 1.5\nclick scroll/viewport/content/function_block/btnEnd\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PFinishArticle>() == 1; }, 5)) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PFinishArticle>()->data()->id(), 3101);
    out = e2e.Run("step 0.5");
    EXPECT_NE(out.find("screen DeepDivingSettlementPanel"), std::string::npos) << out;
    auto* result = UIMgr::GetPanel<DeepDivingSettlementPanel>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->rewards().others.size(), 2u) << "the sample rewards are shown as items";
    e2e.ExpectAllReachable("DeepDivingSettlementPanel");
    out = e2e.Run("step 1\nclick UIRoot/Canvas/Level1/DeepDivingSettlementPanel/btn_next\nstep 1.5");
    EXPECT_TRUE(result->btnContinue()->gameObject()->activeInHierarchy()) << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/DeepDivingSettlementPanel/btn_continue\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<DeepDivingSettlementPanel>(), nullptr) << out;
    EXPECT_EQ(UIMgr::GetPanel("DreamArticlePanel"), nullptr) << "the reader closes with the result page";
}

TEST(DeepDivingEndToEndTest, ScansSpendTheActionPointsUntilTheScanOpensTheRefillWhichIsPaidWithGold) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_TRUE(player && player->playerInfo);
    const long long gold = player->playerInfo->gold();

    std::string out = e2e.Run("click deepdiving\nstep 1\nclick role_1/button\nstep 1\nclick now\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<DeepDivingLoadingPanel>() == nullptr; }, 5)) << e2e.Transcript();
    out = e2e.Run("step 1\nclick UIRoot/Canvas/Level1/DeepDivingChapterPanel/scroll/chapter_content/3101/button\nstep 4\n"
                  "click UIRoot/Canvas/Level1/DeepDivingChapterPanel/detail/ok\nstep 6\nclick loading/loading_continue\nstep 12");
    ASSERT_NE(out.find("action_bar/value \"6/6\""), std::string::npos) << out;

    // Each scan of the crack block costs a point, found or not; the block keeps its crack while
    // one of its events is still hidden.
    for (int left = 5; left >= 0; --left) {
        out = e2e.Run("click scan/search_start\nclick scroll/viewport/content/2/m_text\nstep 12");
        ASSERT_NE(out.find("action_bar/value \"" + std::to_string(left) + "/6\""), std::string::npos) << out;
    }
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PReadArticleScan>(), 6u);

    // With no point left the scan button opens the refill instead of a scan.
    out = e2e.Run("click scan/search_start\nstep 1");
    ASSERT_NE(out.find("screen DeepDivingRecoverActionPoint"), std::string::npos) << out;
    out = e2e.Run("click money_recover\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<DeepDivingRecoverActionPoint>() == nullptr; }, 5))
        << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PRecoverActionPoints>(), 1u);
    ASSERT_TRUE(e2e.StepUntil([&] { return player->playerInfo->gold() == gold - 600; }, 5)) << "the gold push";
    out = e2e.Run("step 1");
    EXPECT_NE(out.find("action_bar/value \"6/6\""), std::string::npos) << out;
}

// A chapter whose article the content lacks (a copy of the shipped content without the file of
// 3101) is refused with a toast before the reader opens: the server is not asked, so the energy,
// the scan bonus and the reading in progress stay as they were, and the chapter page stays.
TEST(DeepDivingEndToEndTest, AChapterWithoutItsArticleIsRefusedAndCostsNothing) {
    testkit::TempDir content("norvane-no-article-content");
    std::filesystem::copy(NORVANE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(content.path() / "Data/Article/1/3101.json");
    // The road's one content problem is the missing file itself.
    EndToEnd::CollectedProblems problems;
    {
        EndToEnd::Options options;
        options.content = content.path().string();
        EndToEnd e2e(options);
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        struct Held {
            long long energy = -1;
            int reading = -1;
            int scanBuff = -1;
        };
        const auto held = [&] {
            Held h;
            e2e.server().WithState([&](Norvane::LocalServerState& s) {
                h.energy = s.player->cur_hp();
                h.reading = s.player->reading_article_id();
                h.scanBuff = s.player->had_scan_buff();
                return true;
            });
            return h;
        };
        const Held before = held();
        ASSERT_EQ(before.reading, 0);

        std::string out = e2e.Run("click deepdiving\nstep 1\nclick role_1/button\nstep 1\nclick now\nstep 1");
        ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<DeepDivingLoadingPanel>() == nullptr; }, 5)) << e2e.Transcript();
        out = e2e.Run("step 1\nclick UIRoot/Canvas/Level1/DeepDivingChapterPanel/scroll/chapter_content/3101/button\nstep 4\n"
                      "click UIRoot/Canvas/Level1/DeepDivingChapterPanel/detail/ok\nstep 0.5");
        EXPECT_NE(out.find(ArticleProxy::NoArticleText), std::string::npos) << out;
        e2e.Step(2);
        EXPECT_EQ(UIMgr::GetPanel("DreamArticlePanel"), nullptr) << out;
        EXPECT_NE(UIMgr::GetPanel<DeepDivingChapterPanel>(), nullptr) << "the chapter page stays";
        EXPECT_EQ(e2e.server().CountOf<SprotoType::PReadArticle>(), 0u);
        const Held after = held();
        EXPECT_EQ(after.energy, before.energy);
        EXPECT_EQ(after.reading, 0) << "no reading in progress";
        EXPECT_EQ(after.scanBuff, before.scanBuff);
    }
    ASSERT_FALSE(problems.found().empty());
    for (const std::string& p : problems.found()) EXPECT_NE(p.find("Data/Article/1/3101"), std::string::npos) << p;
}

}  // namespace
}  // namespace Norvane::App
