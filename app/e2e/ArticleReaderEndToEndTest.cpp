// The article reader in the running program: the player is in the middle of card 3201 (the
// server's player record names it in reading_article_id), so the main screen offers to resume it; the reader opens on the saved reading, a scan with the scan
// bonus reveals the crack block's events (the picture pop-up closes by itself), the cliff's
// choice takes the second branch, and the ending button finishes the reading with the server's
// two sample items; the reader hands them to deep diving's result page, which opens. A save whose
// reading in progress is of a card that cannot be read is not offered to resume it.
#include "app/testing/EndToEnd.h"

#include "articles/reader/DreamArticlePanel.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "localserver/LocalServerState.h"
#include "localserver/StoryCards.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/PExitReadArticle.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PReadArticleBranch.h"
#include "protocol/SprotoType/PReadArticleScan.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Norvane::App {
namespace {

using Norvane::DreamArticlePanel;

std::vector<int> ReaderRequests(const Norvane::LocalGameServer& server) {
    std::vector<int> out;
    for (const auto& r : server.Received())
        if (r.tag >= Protocol::PReadArticle::Tag && r.tag <= Protocol::PExitReadArticle::Tag) out.push_back(r.tag);
    return out;
}

bool Shows(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

TEST(ArticleReaderEndToEndTest, TheMainScreenResumesTheSampleArticleWhichIsReadThroughItsChoiceToTheEnd) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.server().WithState([](Norvane::LocalServerState& s) {
        s.player->set_reading_article_id(3201);
        return true;
    }));
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = e2e.Run("step 2");
    ASSERT_TRUE(Shows(out, "screen MessageBox")) << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 2");
    ASSERT_TRUE(Shows(out, "screen DreamArticlePanel")) << out;
    auto* reader = Norvane::UIMgr::GetPanel<DreamArticlePanel>();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->IsOpeningFinish()) << "resuming skips the loading screen";
    EXPECT_TRUE(Shows(out, "top_title \"第一章 林夜·1\"")) << out;
    EXPECT_TRUE(Shows(out, "action_bar/value \"6/6\"")) << out;
    EXPECT_TRUE(Shows(out, "total_text \"0/3\"")) << out;
    EXPECT_EQ(reader->count, 3) << "the walk stops at the cliff";
    auto* articles = Norvane::ProxyManager::GetProxy<Norvane::ArticleProxy>();

    // A scan of the crack block: with the scan bonus every event of the block is revealed.
    out = e2e.Run("click scan/search_start\nclick scroll/viewport/content/2/m_text\nstep 3.5");
    // The event's picture may already be the top screen, so the bar is read from the reader.
    Engine::GameObject* actionValue = e2e.Find("UIRoot/Canvas/Level1/DreamArticlePanel/action_bar/value");
    ASSERT_NE(actionValue, nullptr);
    ASSERT_NE(actionValue->GetComponent<Engine::Text>(), nullptr);
    EXPECT_EQ(actionValue->GetComponent<Engine::Text>()->text(), "5/6") << out;
    EXPECT_TRUE(Shows(out, "screen DreamArticleEventPanel")) << "the picture of the ticket shows";
    auto scan = e2e.server().LastRequest<SprotoType::PReadArticleScan>();
    ASSERT_TRUE(scan && scan->events());
    EXPECT_EQ(*scan->events(), (std::vector<std::int32_t>{201, 202, 203}));
    out = e2e.Run("step 6");
    EXPECT_TRUE(Shows(out, "screen DreamArticlePanel")) << "the reader closes the first picture itself: " << out;
    EXPECT_TRUE(Shows(out, "total_text \"3/3\"")) << out;

    // The side bar that showed the found events slides back and its cover fades; then the player
    // drags the text up past its end, and the cliff's button comes out. It opens the choice.
    const std::string cliff = "UIRoot/Canvas/Level1/DreamArticlePanel/scroll/viewport/content/function_block/btnCliff";
    EXPECT_FALSE(e2e.Find(cliff)->activeInHierarchy());
    out = e2e.Run("step 3\ndrag scroll top_title\nstep 1");
    EXPECT_TRUE(e2e.Find(cliff)->activeInHierarchy()) << out;
    out = e2e.Run("step 0.5\nclick scroll/viewport/content/function_block/btnCliff\nstep 1.5");
    ASSERT_TRUE(Shows(out, "screen DreamArticleEventPanel")) << out;
    EXPECT_TRUE(Shows(out, "branchObj/branchText \"明天还会来吗？\"")) << out;
    out = e2e.Run("click maskBtn\nstep 0.5");
    EXPECT_TRUE(Shows(out, "screen DreamArticleEventPanel")) << "the mask does not close a choice: " << out;
    out = e2e.Run("click branchObj/branches/1\nstep 1.5");
    ASSERT_TRUE(Shows(out, "screen DreamArticlePanel")) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PReadArticleBranch>()->block(), 4);
    EXPECT_EQ(reader->cliffMarks, (std::vector<std::string>{"2"}));

    // The ending button finishes the reading; the two sample items come back for the settlement.
    out = e2e.Run("click scroll/viewport/content/function_block/btnEnd\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return articles->ArticleIsComplete(3201); }, 5));
    auto finish = e2e.server().LastRequest<SprotoType::PFinishArticle>();
    ASSERT_TRUE(finish && finish->data());
    EXPECT_EQ(finish->data()->id(), 3201);
    EXPECT_EQ(*finish->data()->blocks(), (std::vector<std::int32_t>{0, 1, 2, 4}));
    EXPECT_EQ(*finish->data()->events(), (std::vector<std::int32_t>{201, 202, 203, 204}));
    EXPECT_EQ(finish->data()->ending_id(), 1);
    EXPECT_EQ(ReaderRequests(e2e.server()),
              (std::vector<int>{Protocol::PReadArticle::Tag, Protocol::PReadArticleScan::Tag,
                                Protocol::PReadArticleBranch::Tag, Protocol::PFinishArticle::Tag}));
    // The reader's ending opens deep diving's result page with the reply's items, and what the
    // reading collected: the ending, four of the five blocks, the three events of the text.
    out = e2e.Run("step 1");
    EXPECT_TRUE(Shows(out, "screen DeepDivingSettlementPanel")) << out;
    EXPECT_TRUE(Shows(out, "ending_count \"1/1\"")) << out;
    EXPECT_TRUE(Shows(out, "branch_count \"80%\"")) << out;
    EXPECT_TRUE(Shows(out, "event_count \"3/3\"")) << out;
}

// A save from before cards without their article were refused: the player holds card 3203, whose
// article file the content lacks, with a reading in progress on the scan bonus. The client leaves
// that reading at the login, the server lets it go, and the main screen offers nothing, charges
// nothing and, after the program starts again, still offers nothing.
TEST(ArticleReaderEndToEndTest, AReadingOfACardThatCannotBeReadIsNotOfferedAndIsLetGo) {
    // The road's content problem is the card's missing article, which the client looks for.
    EndToEnd::CollectedProblems problems;

    {
    EndToEnd e2e;
    struct Held {
        long long energy = -1;
        long long gold = -1;
        int scanBuff = -1;
        int reading = -1;
    };
    const auto held = [&] {
        Held h;
        e2e.server().WithState([&](Norvane::LocalServerState& s) {
            h.energy = s.player->cur_hp();
            h.gold = s.player->gold();
            h.scanBuff = s.player->had_scan_buff();
            h.reading = s.player->reading_article_id();
            return true;
        });
        return h;
    };
    ASSERT_TRUE(e2e.server().WithState([](Norvane::LocalServerState& s) {
        auto card = std::make_shared<SprotoType::ArticleData>();
        card->set_id(3203);
        card->set_chr_id(2);
        card->set_state(0);
        card->set_using_scan_buff(1);
        card->set_reading_blocks(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{0, 1}));
        s.Get<Norvane::StoryCards>().cards->push_back(card);
        s.player->set_reading_article_id(3203);
        return true;
    }));
    const Held before = held();

    const auto offersNothing = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        const std::string out = e2e.Run("step 3");
        EXPECT_FALSE(Shows(e2e.Transcript(), "即将跳转到未完成的深潜")) << out;
        EXPECT_FALSE(Shows(e2e.Transcript(), Norvane::ArticleProxy::NoArticleText)) << out;
        EXPECT_EQ(Norvane::UIMgr::GetPanel<DreamArticlePanel>(), nullptr);
        EXPECT_EQ(e2e.server().CountOf<SprotoType::PReadArticle>(), 0u);
        const auto* player = Norvane::ProxyManager::GetProxy<Norvane::PlayerInfoProxy>();
        ASSERT_TRUE(player && player->playerInfo);
        EXPECT_EQ(player->playerInfo->reading_article_id(), 0) << "the client's record too";
        const Held after = held();
        EXPECT_EQ(after.reading, 0) << "the reading is let go";
        EXPECT_EQ(after.energy, before.energy);
        EXPECT_EQ(after.gold, before.gold);
        EXPECT_EQ(after.scanBuff, before.scanBuff);
    };
    offersNothing("the first login");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PExitReadArticle>(), 1u);
    ASSERT_TRUE(e2e.RestartProgram());
    offersNothing("after a restart");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PExitReadArticle>(), 1u) << "nothing more is left";
    }
    ASSERT_FALSE(problems.found().empty());
    for (const std::string& p : problems.found()) EXPECT_NE(p.find("Data/Article/2/3203"), std::string::npos) << p;
}

}  // namespace
}  // namespace Norvane::App
