// The story cards installed over the player feature: the services in their slots, the player's
// answers behind the cards' questions, and the card records behind the player layer's card lists.
#include "articles/ArticlesFeature.h"

#include "articles/ArticleTestSupport.h"
#include "articles/reader/DreamBgView.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/CommonProxy.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Preferences.h"
#include "engine/Template.h"
#include "engine/render/Camera.h"
#include "player/PlayerFeature.h"
#include "player/ArticleFacts.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/WorldTest.h"
#include "ui/widgets/ArticleFinish.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Each test starts from one level 4 character and an empty card list, and adds the records it
// needs itself.
class ArticlesFeatureTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Two cards of character 1 with different types: 3101 is the one the test later finds as
        // the last NOW card, and 3104 only serves as a stored reading id.
        articletest::WriteTable(world, "ArticleAttrTable",
                                R"({"id":3101,"chr":1,"type":1,"articleID":3101,"chp":1,"isNowVersion":true},
                                   {"id":3104,"chr":1,"type":3,"articleID":3104,"isNowVersion":true})");
        // Badge 60005 decides itself (a leaf asked of the article service); 60006 and 60007 too.
        articletest::WriteTable(world, "RedPointTable", R"(
            {"id":60005,"window":"MainPanel","path":"a","prefab":"-1","proxy":"ArticleProxy","child":"-1"},
            {"id":60006,"window":"MainPanel","path":"a","prefab":"-1","proxy":"ArticleProxy","child":"-1"},
            {"id":60007,"window":"MainPanel","path":"a","prefab":"-1","proxy":"ArticleProxy","child":"-1"})");
        // The level that the ancient cards' badge asks for: the player starts at 4, below it, and
        // the test later raises the level to exactly 10, which is enough.
        articletest::WriteTable(world, "ConstDataTable", R"({"id":1022,"valueInt":10})");
        // The player feature goes in first because the story cards are installed over it. The
        // proxies can be fetched only after Init, and a failed assertion in SetUp keeps the test
        // body from running.
        PlayerFeature::Install();
        ArticlesFeature::Install();
        ArticlesFeature::Install();  // idempotent
        ProxyManager::Instance()->Init();
        articles = ProxyManager::GetProxy<ArticleProxy>();
        ASSERT_NE(articles, nullptr);

        auto player = std::make_shared<SprotoType::PlayerData>();
        player->set_level(4);
        auto chr = std::make_shared<SprotoType::CharacterData>();
        chr->set_id(1);
        chr->set_rp(120);
        chr->set_state(1);
        chr->set_branch_state(0);
        // The vector constructor with a count of 1 makes a list holding this one character.
        player->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(1, chr));
        ProxyManager::GetProxy<PlayerInfoProxy>()->SetPlayerInfo(player);
    }
    // Builds a record with a fixed date, so that a test can compare the text that comes out behind
    // the port.
    static std::shared_ptr<SprotoType::ArticleData> Rec(int id, int chr, int state) {
        auto r = std::make_shared<SprotoType::ArticleData>();
        r->set_id(id);
        r->set_chr_id(chr);
        r->set_state(state);
        r->set_dt("2024-05-01 10:00:00");
        return r;
    }

    // Not owned: the proxy manager holds the service, and SetUp fetches it again for each test.
    ArticleProxy* articles = nullptr;
};

TEST_F(ArticlesFeatureTest, TheCardsReadThePlayerAndThePlayerReadsTheCards) {
    // The player's records behind the cards' questions: level 4 is below the ancient cards' 10.
    MainRedPointData context;
    EXPECT_FALSE(articles->GetRedPoint({60006, context}));
    // Only the level changes between the two questions, so the badge's answer must come from the
    // player's current data and not from a value kept at Init.
    ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->set_level(10);
    EXPECT_TRUE(articles->GetRedPoint({60006, context}));
    // Back to 4, or the level alone could light the badge checked at the end of this test.
    ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->set_level(4);

    // The card records behind the player layer's card lists.
    auto* progress = Ports::Find<ArticleFacts>();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->RecordOf(3101));
    // The record goes straight into the service's own list, so the next RecordOf finds it only if
    // the port reads that list live.
    articles->ArticleData->push_back(Rec(3101, 1, 0));
    auto card = progress->RecordOf(3101);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->state, 0);
    EXPECT_EQ(card->dt, "2024-05-01 10:00:00");
    const ArticleAttr* last = ArticleAttrModel::Instance().GetLastArticleAttrByCharAndType(1, ArticleType::NOW);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id, 3101);
    // With nothing stored the answer is -1. The preference key ends in the character id, so the
    // value written below counts for character 1 alone.
    EXPECT_EQ(progress->LastReadingId(1), -1);
    Engine::Preferences::SetInt("LAST_READING_ID_PREFIX_1", 3104);
    EXPECT_EQ(progress->LastReadingId(1), 3104);

    // The badges: the server's red points and the badge system over the deep-diving rows.
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    ASSERT_NE(common, nullptr);
    EXPECT_FALSE(articles->GetRedPoint({180001, 1}));
    // The server's red points are lists of ids by module. Putting 3101 into the article module's
    // list is enough to turn the answer from false to true.
    common->redPoints.modules[ArticleProxy::ArticleModule]->push_back(3101);
    EXPECT_TRUE(articles->GetRedPoint({180001, 1}));
    // 60001: the open now card of character 1 lights the deep-diving page of that character.
    EXPECT_TRUE(articles->GetRedPoint({60001, {}}));
    // The assignment inside the braces both changes context and passes its new value to the
    // question.
    EXPECT_TRUE(articles->GetRedPoint({60005, context = MainRedPointData{0, 0, 1}}));
    (*articles->ArticleData)[0]->set_state(1);
    // State 1 takes the card out of the open ones, and level 4 is under 10, so neither reason to
    // light the badge is left.
    EXPECT_FALSE(articles->GetRedPoint({60001, {}})) << "completed; the level is below constant 1022";
}

TEST_F(ArticlesFeatureTest, TheFrameworksCardEntriesAreInstalled) {
    EXPECT_NE(Ports::Find<ArticleFinish>(), nullptr);
    // This lookup goes by the service's name instead of its type, so the card service must be
    // registered under exactly this text.
    EXPECT_TRUE(ProxyManager::GetProxy("ArticleCardProxy"));
}

TEST_F(ArticlesFeatureTest, TheReaderBackgroundKeepsItsCamerasColourFromItsCreation) {
    // The view gets no colour of its own here, so the value checked below can only come from the
    // camera beside it.
    auto made = Engine::Template::Parse(R"({"name":"bg","components":[
        {"type":"Camera","backgroundColor":[0.2,0.4,0.6,1]},{"type":"DreamBgView"}]})");
    ASSERT_NE(made, nullptr);
    Engine::GameObject* bg = Engine::Instantiate(*made);
    auto* view = bg->GetComponent<DreamBgView>();
    ASSERT_NE(view, nullptr) << "a template type";
    EXPECT_EQ(view->cameraColor, Engine::Color(0.2f, 0.4f, 0.6f, 1));
    // Turning the camera red after creation tells a colour copied once from one that is read from
    // the camera on each use.
    bg->GetComponent<Engine::Camera>()->SetBackgroundColor(Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(view->cameraColor, Engine::Color(0.2f, 0.4f, 0.6f, 1)) << "kept, not followed";
}

}  // namespace
}  // namespace Norvane
