// The article service's questions, badges and reading state, on records put in place directly
// (the wire road is ArticleProxyNetTest's).
#include "articles/service/ArticleProxy.h"

#include "articles/LotteryCards.h"
#include "articles/ArticleTestSupport.h"
#include "articles/ArticlesFeature.h"
#include "player/PlayerFeature.h"
#include "articles/service/ArticleCardProxy.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "core/services/MainRedPointData.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/ArticleData.h"
#include "tables/CharEnum.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>


namespace Norvane {
namespace {

std::shared_ptr<SprotoType::ArticleData> ArticleRec(int id, int chr, int state) {
    auto r = std::make_shared<SprotoType::ArticleData>();
    r->set_id(id);
    r->set_chr_id(chr);
    r->set_state(state);
    return r;
}

class ArticleProxyTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Cards of character 1: now 3101, ancient 3103, people 3104; character 2: now 3201.
        articletest::WriteTable(world, "ArticleAttrTable", R"(
            {"id":3101,"chr":1,"type":1,"articleID":3101,"chp":1,"comsume":2,"isNowVersion":true},
            {"id":3103,"chr":1,"type":2,"articleID":3103,"chp":1,"isNowVersion":true},
            {"id":3104,"chr":1,"type":3,"articleID":3104,"isNowVersion":true,"includeDS":"11;x;12"},
            {"id":3201,"chr":2,"type":1,"articleID":3201,"chp":1,"isNowVersion":true})");
        articletest::WriteTable(world, "ConstDataTable", R"({"id":1022,"valueInt":3})");
        articletest::WriteTable(world, "AncestorsTable", R"({"id":50,"chr":1,"type":3},{"id":51,"chr":2,"type":3})");
        // The deep-diving page badges 60005 to 60007 are leaves the article service decides.
        articletest::WriteTable(world, "RedPointTable", R"(
            {"id":60005,"window":"MainPanel","path":"a","prefab":"-1","proxy":"ArticleProxy","child":"-1"},
            {"id":60006,"window":"MainPanel","path":"a","prefab":"-1","proxy":"ArticleProxy","child":"-1"},
            {"id":60007,"window":"MainPanel","path":"a","prefab":"-1","proxy":"ArticleProxy","child":"-1"})");
        PlayerFeature::Install();
        ArticlesFeature::Install();
        ProxyManager::Instance()->Init();
        proxy = ProxyManager::GetProxy<ArticleProxy>();
        ASSERT_NE(proxy, nullptr);
        articletest::SetCharacters({{1, {0, 0, 1}}, {2, {-1, 0, 0}}});
        SetLevel(5);
    }
    static void SetLevel(int level) { ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->set_level(level); }
    // The server marks exactly these (module, id) of the card and family-tree modules as new.
    static void Mark(std::vector<std::pair<int, int>> marks) {
        CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
        for (int module : {ArticleProxy::ArticleModule, ArticleProxy::AncestorsModule}) common->redPoints.modules[module]->clear();
        for (auto [module, id] : marks) common->redPoints.modules[module]->push_back(id);
    }
    // The main screen's badge context of the deep-diving page of that character.
    static BadgeContext Diving(int chr) { return MainRedPointData{0, 0, chr}; }

    ArticleProxy* proxy = nullptr;
};

TEST_F(ArticleProxyTest, TheServicesTakeTheirSlots) {
    EXPECT_EQ(ProxyManager::GetProxy("ArticleProxy"), proxy);
    EXPECT_EQ(proxy->ProxyName(), "ArticleProxy");
    auto* card = ProxyManager::GetProxy<ArticleCardProxy>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ProxyManager::GetProxy("ArticleCardProxy"), card);
    // Until a reading, the article is an empty one, kept as the service's Data.
    ASSERT_NE(proxy->SData(), nullptr);
    EXPECT_TRUE(proxy->SData()->BlockNodes.empty());
    EXPECT_EQ(std::any_cast<std::shared_ptr<Article>>(proxy->Data), proxy->SData());
}

TEST_F(ArticleProxyTest, QuestionsAboutTheRecords) {
    auto done = ArticleRec(3101, 1, 2);
    auto waiting = ArticleRec(3103, 1, 0);
    waiting->set_max_lv(1);
    auto all = ArticleRec(3201, 2, -1);
    all->set_all_dlg(1);
    proxy->ArticleData = std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>(std::vector<std::shared_ptr<SprotoType::ArticleData>>{done, waiting, all, ArticleRec(3101, 1, 0)});
    EXPECT_EQ(proxy->GetArticleById(3101), done) << "the first record of an id";
    EXPECT_EQ(proxy->GetArticleById(1), nullptr);
    EXPECT_TRUE(proxy->ArticleIsComplete(3101));
    EXPECT_FALSE(proxy->ArticleIsComplete(3103));
    EXPECT_TRUE(proxy->HasLevelReward(3103));
    EXPECT_FALSE(proxy->HasLevelReward(3201)) << "all_dlg is not a level reward";
    EXPECT_TRUE(proxy->HasAllGetReward(3201));
    EXPECT_TRUE(proxy->HasRedPoint(3201));
    EXPECT_TRUE(proxy->HasRedPoint(3103));
    EXPECT_FALSE(proxy->HasRedPoint(3101));
    EXPECT_FALSE(proxy->isArticleTypeLock(CharEnum::Tavin, ArticleType::NOW));
    EXPECT_TRUE(proxy->isArticleTypeLock(CharEnum::Quen, ArticleType::NOW)) << "its only card is locked (-1)";
    EXPECT_TRUE(proxy->isArticleTypeLock(CharEnum::Tavin, ArticleType::PEOPLE));

    // Every lottery card held; no lottery rewards at all counts as all held.
    struct Pool final : LotteryCards {
        std::vector<int> ids;
        std::vector<int> CardIds() override { return ids; }
    };
    auto pool = std::make_shared<Pool>();
    Ports::Stand<LotteryCards>(pool);
    EXPECT_TRUE(proxy->HasGetAllCard());
    pool->ids = {3101, 3201};
    EXPECT_TRUE(proxy->HasGetAllCard());
    pool->ids = {3101, 3104};
    EXPECT_FALSE(proxy->HasGetAllCard());
}

TEST_F(ArticleProxyTest, BadgesOfTheDeepDivingPages) {
    proxy->ArticleData = std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>(std::vector<std::shared_ptr<SprotoType::ArticleData>>{ArticleRec(3101, 1, 0), ArticleRec(3103, 1, 1), ArticleRec(3104, 1, 0), ArticleRec(3201, 2, 0)});
    struct Case { int id; BadgeContext data; bool expected; } cases[] = {
        {60005, Diving(1), true},    // the last readable now card is open
        {60005, Diving(2), false},   // character 2 is not available
        {60005, Diving(0), false},
        {60005, {}, false},
        {60005, 1, false},  // a context that is not the main screen's names no character
        {60006, Diving(1), false},   // the last ancient card is completed
        {60006, Diving(0), true},    // no character: the level alone
        {60007, Diving(1), true},    // branch open and an open people card
        {60007, Diving(2), false},
        {60001, {}, true},
        {60002, {}, false},  // not available
        {60003, {}, false},  // available (the empty record), but its badges are not active
        {59999, {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(proxy->GetRedPoint({c.id, c.data}), c.expected) << c.id;
    SetLevel(2);
    EXPECT_FALSE(proxy->GetRedPoint({60006, Diving(0)})) << "below the level of constant 1022";
    (*proxy->ArticleData)[0]->set_state(1);
    EXPECT_FALSE(proxy->GetRedPoint({60005, Diving(1)}));
    // The character's page follows its three badges: the open people card still lights it.
    EXPECT_TRUE(proxy->GetRedPoint({60001, {}}));
    (*proxy->ArticleData)[2]->set_state(1);
    EXPECT_FALSE(proxy->GetRedPoint({60007, Diving(1)}));
    EXPECT_FALSE(proxy->GetRedPoint({60001, {}}));
}

TEST_F(ArticleProxyTest, BadgesOfTheCardsAndTheFamilyTree) {
    auto now = ArticleRec(3101, 1, 0);
    auto people = ArticleRec(3104, 1, 0);
    proxy->ArticleData = std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>(std::vector<std::shared_ptr<SprotoType::ArticleData>>{now, people, ArticleRec(3201, 2, 0)});
    // Nothing waits yet.
    for (int id : {170001, 180001, 180002, 180003, 180004, 190001, 190002, 190003})
        EXPECT_FALSE(proxy->GetRedPoint({id, 1})) << id;
    // A server red point of a now card: the now page; of a people card: the people page and the card list.
    Mark({{ArticleProxy::ArticleModule, 3101}});
    EXPECT_TRUE(proxy->GetRedPoint({180001, 1}));
    EXPECT_FALSE(proxy->GetRedPoint({170001, {}})) << "a now card's red point is not the list's";
    Mark({{ArticleProxy::ArticleModule, 3104}});
    EXPECT_TRUE(proxy->GetRedPoint({180003, 1}));
    EXPECT_TRUE(proxy->GetRedPoint({170001, {}}));
    EXPECT_FALSE(proxy->GetRedPoint({180003, 2}));
    // A family-tree entry's red point.
    Mark({{ArticleProxy::AncestorsModule, 50}});
    EXPECT_TRUE(proxy->GetRedPoint({180004, 1}));
    EXPECT_TRUE(proxy->GetRedPoint({180003, 1}));
    EXPECT_FALSE(proxy->GetRedPoint({180004, 2}));
    // Reward flags.
    Mark({});
    now->set_star_3(1);
    EXPECT_TRUE(proxy->GetRedPoint({180001, 1}));
    EXPECT_TRUE(proxy->GetRedPoint({170001, {}}));
    EXPECT_FALSE(proxy->GetRedPoint({170002, {}})) << "character 2 is not available";
    EXPECT_TRUE(proxy->GetRedPoint({190002, 3101}));
    EXPECT_FALSE(proxy->GetRedPoint({190001, 3101}));
    people->set_all_dlg(1);
    EXPECT_TRUE(proxy->GetRedPoint({190001, 3104}));
    EXPECT_TRUE(proxy->GetRedPoint({190003, 3104}));
    // A card badge asked with something other than a number asks about card 0.
    EXPECT_FALSE(proxy->GetRedPoint({190002, {}}));
    proxy->ArticleData->push_back(ArticleRec(0, 1, 0));
    proxy->ArticleData->back()->set_star_1(1);
    EXPECT_TRUE(proxy->GetRedPoint({190002, {}}));
}

TEST_F(ArticleProxyTest, EventsPointsAndTheEnding) {
    // Events: a state given is not kept, an event is noted once.
    proxy->SetEventState(101, 0);
    proxy->SetEventState(101, 2);
    EXPECT_EQ(proxy->GetEventState(101), 1);
    EXPECT_EQ(proxy->GetEventState(102), 0);
    EXPECT_EQ(proxy->GetEventIds(), (std::vector<int>{101}));

    // Points: the card's scan cost each time, a toast when short.
    PopWndManager::Instance()->PausePop(true);
    proxy->CurArticleAttr = *ArticleAttrModel::Instance().GetArticleAttrById(3101);  // cost 2
    proxy->MaxActionPoint = 5;
    proxy->CurActionPoint = 3;
    EXPECT_TRUE(proxy->ChangeActionPoint());
    EXPECT_EQ(proxy->CurActionPoint, 1);
    EXPECT_FALSE(proxy->ChangeActionPoint());
    EXPECT_EQ(proxy->CurActionPoint, 1);
    EXPECT_EQ(articletest::ToastsWaiting("集中力不足"), 1);
    proxy->ResetActionPoint();
    EXPECT_EQ(proxy->CurActionPoint, 5);

    // The ending the current block leads to; none found, nothing changes.
    auto article = std::make_shared<Article>();
    article->EndingNodes = {{1, 900, 0}, {2, 901, 0}};
    proxy->SetSData(article);
    BlockNode end;
    end.linkPort = {{-1, 2}};
    proxy->CurNode = end;
    proxy->AddEnding();
    EXPECT_EQ(proxy->ending_id, 2);
    EXPECT_EQ(proxy->ending_doc_id, 901);
    proxy->CurNode->linkPort[0].outEnding = 7;
    proxy->AddEnding();
    EXPECT_EQ(proxy->ending_id, 2);
    proxy->CurNode->linkPort.clear();
    proxy->AddEnding();
    EXPECT_EQ(proxy->ending_doc_id, 901);

    // Events of the article; none below 1 and none without an article.
    article->Events.push_back(ArticleEvent{});
    article->Events.back().ID = 101;
    EXPECT_NE(proxy->GetEventData(101), nullptr);
    EXPECT_EQ(proxy->GetEventData(0), nullptr);
    proxy->SetSData(nullptr);
    EXPECT_EQ(proxy->GetEventData(101), nullptr);
    proxy->AddEnding();  // no article: nothing
}

TEST_F(ArticleProxyTest, TheCardListsSeeTheRecords) {
    const ArticleAttrModel& cards = ArticleAttrModel::Instance();
    EXPECT_EQ(cards.GetLastArticleAttrByCharAndType(1, ArticleType::NOW), nullptr) << "no records yet";
    proxy->ArticleData = std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>(std::vector<std::shared_ptr<SprotoType::ArticleData>>{ArticleRec(3101, 1, 0), ArticleRec(3201, 2, -1)});
    ASSERT_NE(cards.GetLastArticleAttrByCharAndType(1, ArticleType::NOW), nullptr);
    EXPECT_EQ(cards.GetLastArticleAttrByCharAndType(1, ArticleType::NOW)->id, 3101);
    EXPECT_EQ(cards.GetLastArticleAttrByCharAndType(2, ArticleType::NOW), nullptr) << "a locked card is not held";
}

TEST_F(ArticleProxyTest, TopicsOfACardAreItsDialoguesStillInStateZero) {
    auto* card = ProxyManager::GetProxy<ArticleCardProxy>();
    ASSERT_NE(card, nullptr);
    std::vector<int> ids;
    for (const DialogueInfo& d : card->GetTheTopicOfTheLastStory(3104)) ids.push_back(d.dialogId);
    EXPECT_EQ(ids, (std::vector<int>{11, 12})) << "a part that is not a number is skipped";
    EXPECT_TRUE(card->GetTheTopicOfTheLastStory(3101).empty()) << "no dialogues listed";
    EXPECT_TRUE(card->GetTheTopicOfTheLastStory(1).empty()) << "not in the table";
    EXPECT_FALSE(card->UnlcokDialogue(11));
    EXPECT_FALSE(card->MarkDialogueReaded(11));
}

}  // namespace
}  // namespace Norvane
