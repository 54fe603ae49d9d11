// The story cards in the running program: after a guest login against the local server the
// article service holds the sample card records; the sample card's article loads through
// LoadData with the action points of its character's resonance, is walked as the reader walks it
// (blocks read, a scan of the crack block's events, the first branch of the cliff, the ending)
// and finished: the server's two reward items come back, with no dialogue to follow, and the
// card's record comes back completed.
#include "app/testing/EndToEnd.h"

#include "articles/service/ArticleProxy.h"
#include "articles/service/CommonArticleReading.h"
#include "core/services/ProxyManager.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PReadArticleBranch.h"
#include "protocol/SprotoType/PReadArticleScan.h"

#include <gtest/gtest.h>

#include <vector>

namespace Norvane::App {
namespace {

using Norvane::ArticleProxy;

// The reading requests the server received, in order.
std::vector<int> ReadingRequests(const Norvane::LocalGameServer& server) {
    std::vector<int> out;
    for (const auto& r : server.Received())
        if (r.tag >= Protocol::PReadArticle::Tag && r.tag <= Protocol::PExitReadArticle::Tag) out.push_back(r.tag);
    return out;
}

TEST(ArticlesEndToEndTest, TheSampleCardIsReadAndFinishedWithTheServersRewards) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* articles = Norvane::ProxyManager::GetProxy<ArticleProxy>();
    ASSERT_NE(articles, nullptr);
    // The sample records, with the two people cards the card collection raises.
    ASSERT_TRUE(e2e.StepUntil([&] { return articles->ArticleData->size() == 7; }, 5));
    EXPECT_FALSE(articles->ArticleIsComplete(3101));
    EXPECT_TRUE(articles->ArticleIsComplete(3301));
    EXPECT_TRUE(articles->HasLevelReward(3301));

    // Open the reading: the article file, the first block, 6 points for a resonance of 100.
    articles->LoadData(3101, false);
    ASSERT_NE(articles->SData(), nullptr);
    ASSERT_TRUE(articles->CurNode.has_value());
    EXPECT_EQ(articles->CurNode->ID, 0);
    EXPECT_EQ(articles->MaxActionPoint, 6);
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PReadArticle>() == 1 &&
                                           Norvane::NetSender::PendingCount() == 0; }, 5));
    EXPECT_EQ(articles->CurActionPoint, 6) << "no scans made before";
    EXPECT_TRUE(articles->events.empty());

    // Walk: each block read is noted; the crack block's events are revealed by one scan; the
    // cliff takes its first branch; the branch's block leads to the ending.
    const Norvane::Article& article = *articles->SData();
    auto next = [&](int port) {
        articles->blocks.push_back(articles->CurNode->ID);
        articles->CurNode = *article.GetNodeById(articles->CurNode->linkPort.at(static_cast<std::size_t>(port)).outBlock);
    };
    next(0);
    ASSERT_EQ(articles->CurNode->GetBlockType(), Norvane::BlockType::MEMORY_CRACK);
    ASSERT_TRUE(articles->ChangeActionPoint());
    std::vector<int> revealed;
    const Engine::RichText crackText = Engine::RichText::Parse(articles->CurNode->text);
    for (const Engine::RichStory& s : crackText.Stories())
        if (articles->GetEventData(s.id)) revealed.push_back(s.id);
    for (int id : revealed) articles->SetEventState(id, 2);
    Norvane::CommonArticleReading::RequestReadArticleScan(3101, revealed);
    next(0);
    ASSERT_EQ(articles->CurNode->GetBlockType(), Norvane::BlockType::MEMORY_CLIFF);
    const Norvane::ArticleEvent* choice = articles->GetEventData(articles->CurNode->blockEventId);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->Branch.size(), 2u);
    const int branch = choice->Branch[0].BranchIndex;
    next(branch - 1);
    Norvane::CommonArticleReading::RequestReadArticleBranch(3101, articles->CurNode->ID);
    articles->blocks.push_back(articles->CurNode->ID);
    articles->AddEnding();
    EXPECT_EQ(articles->ending_id, 1);

    std::vector<int> items;
    int spId = -1;
    articles->FinishArticle([&](const ArticleProxy::Items& got, int sp) {
        for (const auto& item : *got) items.push_back(item->item_id());
        spId = sp;
    });
    ASSERT_TRUE(e2e.StepUntil([&] { return !items.empty() && articles->ArticleIsComplete(3101); }, 5));
    EXPECT_EQ(items, (std::vector<int>{2, 120001}));
    EXPECT_EQ(spId, 0);
    EXPECT_EQ(articles->CurActionPoint, 5);
    EXPECT_EQ(ReadingRequests(e2e.server()),
              (std::vector<int>{Protocol::PReadArticle::Tag, Protocol::PReadArticleScan::Tag,
                                Protocol::PReadArticleBranch::Tag, Protocol::PFinishArticle::Tag}));
    auto report = e2e.server().LastRequest<SprotoType::PFinishArticle>();
    ASSERT_TRUE(report && report->data());
    EXPECT_EQ(report->data()->id(), 3101);
    EXPECT_EQ(*report->data()->blocks(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(*report->data()->events(), (std::vector<std::int32_t>{101, 102, 103}));
    EXPECT_EQ(report->data()->ending_id(), 1);
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PReadArticleBranch>()->block(), 3);
    // Four of the article's five blocks, its three events and its one ending: 8 of 9 collected.
    EXPECT_EQ(articles->GetArticleById(3101)->progress(), 88);
}

}  // namespace
}  // namespace Norvane::App
