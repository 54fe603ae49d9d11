// The action-point refill pop-up: the price against the player's gold, the refill request and
// what a success or a refusal does.
#include "storymodes/detective/DetectiveTestSupport.h"

#include "articles/ArticlesFeature.h"
#include "articles/reader/OpenActionPointRefill.h"
#include "articles/service/ArticleProxy.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PRecoverActionPoints.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/deepdiving/DeepDivingRecoverActionPoint.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace detectivetest;

// Runs the pop-up against a fake server and small hand-written tables, so the price, gold and
// server's answer are numbers the tests choose. Each test sets the gold first and then calls Open.
class DeepDivingRecoverActionPointTest : public DetectiveTest {
protected:
    void InstallFeatures() override {
        DetectiveTest::InstallFeatures();
        ArticlesFeature::Install();
    }
    void SetUp() override {
        DetectiveTest::SetUp();
        CopyShipped("Blueprints/UI/DeepDivingRecoverActionPoint.json");
        // The price from the constants table goes into {0} of text 221, so 600 reads 消耗600金币.
        WriteTable("DocTable", R"({"id":221,"content":"消耗{0}金币"},{"id":223,"content":"金币不足"},)"
                               R"({"id":230,"content":"已恢复"})");
        WriteTable("ConstDataTable", R"({"id":1017,"type":1,"valueInt":600})");
        // The handler reads refillResult when a request arrives, not when it is set up, so a test
        // can change the answer between two requests.
        server.SetHandler(Protocol::PRecoverActionPoints::Tag, [this](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PRecoverActionPoints::response>();
            rsp->set_result(refillResult);
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
        articles = ProxyManager::GetProxy<ArticleProxy>();
        ASSERT_NE(articles, nullptr);
        // With 1 point left of 8, a refill is visible as a jump to 8 and a refusal as an unchanged
        // 1.
        articles->MaxActionPoint = 8;
        articles->CurActionPoint = 1;
    }
    // Replaces the whole player record and sends no event. A pop-up that is already open learns of
    // the new gold only once the test sends OnPlayerDataUpdate itself.
    void SetGold(long long gold) {
        auto p = std::make_shared<SprotoType::PlayerData>();
        p->set_gold(gold);
        player->playerInfo = p;
    }
    DeepDivingRecoverActionPoint* Open() {
        // The reader's way in: its entry.
        Ports::Call(OpenActionPointRefill{});
        world.StepFrames(2);
        return UIMgr::GetPanel<DeepDivingRecoverActionPoint>();
    }
    // The count is exact, not a minimum: a second request sent by mistake would keep this from
    // holding. It counts from the last ClearReceived.
    bool WaitForRefill(std::size_t count) {
        return PumpUntil([&] { return CountOf(Protocol::PRecoverActionPoints::Tag) == count && Settled(); });
    }

    ArticleProxy* articles = nullptr;
    int refillResult = 0;
};

TEST_F(DeepDivingRecoverActionPointTest, ThePriceIsWeighedAgainstTheGoldAndFollowsAPush) {
    // 599 and later 600 sit on either side of the price of 600, which shows that gold equal to the
    // price is enough.
    SetGold(599);
    DeepDivingRecoverActionPoint* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->moneyRecoverText()->text(), "消耗600金币");
    EXPECT_EQ(panel->moneyNum()->text(), "599");
    EXPECT_TRUE(panel->moneyRecoverDisable()->activeSelf());
    EXPECT_FALSE(panel->moneyRecoverUse()->activeSelf());
    // Green tells the two colours apart clearly: 59/255, about 0.23, in the warning colour against
    // 1.0 in white. Red would be 236/255, about 0.93, against 1.0.
    EXPECT_EQ(panel->moneyNum()->color().g, DeepDivingRecoverActionPoint::kWarning.g);

    // One gold short: the toast, nothing sent, the pop-up stays.
    panel->moneyRecover()->onClick.Invoke();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"金币不足"});
    EXPECT_EQ(CountOf(Protocol::PRecoverActionPoints::Tag), 0u);
    EXPECT_NE(UIMgr::GetPanel<DeepDivingRecoverActionPoint>(), nullptr);

    // Gold arriving while the pop-up is open switches the marks at once.
    SetGold(600);
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate, EventArgs{});
    EXPECT_EQ(panel->moneyNum()->text(), "600");
    EXPECT_FALSE(panel->moneyRecoverDisable()->activeSelf());
    EXPECT_TRUE(panel->moneyRecoverUse()->activeSelf());
    EXPECT_EQ(panel->moneyNum()->color().g, 1.0f);
}

TEST_F(DeepDivingRecoverActionPointTest, ASuccessRefillsAndClosesARefusalLeavesThePopUpOpen) {
    SetGold(600);
    // The refusal goes first and leaves the pop-up open, so the second pass calls Open while it is
    // still there. Result 0 is the success.
    for (auto [result, refilled] : {std::pair{5, false}, {0, true}}) {
        refillResult = result;
        articles->CurActionPoint = 1;
        // Without this the first pass's request would still be counted, and waiting for exactly 1
        // in the second pass would fail.
        server.ClearReceived();
        DeepDivingRecoverActionPoint* panel = Open();
        ASSERT_NE(panel, nullptr);
        panel->moneyRecover()->onClick.Invoke();
        ASSERT_TRUE(WaitForRefill(1)) << result;
        auto req = Last<SprotoType::PRecoverActionPoints::request>(Protocol::PRecoverActionPoints::Tag);
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->clean_type(), 1);
        const auto toasts = Toasts();
        EXPECT_EQ(articles->CurActionPoint, refilled ? 8 : 1) << result;
        EXPECT_EQ(std::find(toasts.begin(), toasts.end(), "已恢复") != toasts.end(), refilled) << result;
        // The close is given a few frames to finish before the panel is looked up.
        world.StepFrames(3);
        EXPECT_EQ(UIMgr::GetPanel<DeepDivingRecoverActionPoint>() == nullptr, refilled) << result;
    }
}

TEST_F(DeepDivingRecoverActionPointTest, CoverAndCancelCloseWithoutSending) {
    // Far more gold than the price, so that the zero requests at the end are owed to the buttons
    // and not to a lack of gold.
    SetGold(9999);
    for (int which = 0; which < 2; ++which) {
        DeepDivingRecoverActionPoint* panel = Open();
        ASSERT_NE(panel, nullptr);
        if (which == 0) panel->cancel()->onClick.Invoke();
        else Engine::Find<Engine::Button>(panel->gameObject(), "cover")->onClick.Invoke();
        world.Step(1);
        EXPECT_EQ(UIMgr::GetPanel<DeepDivingRecoverActionPoint>(), nullptr) << which;
    }
    EXPECT_EQ(CountOf(Protocol::PRecoverActionPoints::Tag), 0u);
    EXPECT_EQ(articles->CurActionPoint, 1);
}

}  // namespace
}  // namespace Norvane
