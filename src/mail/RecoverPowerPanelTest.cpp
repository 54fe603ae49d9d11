/*
 * Checks the refill screen against written tables, a player record set by hand, a stand for the
 * bag and a test server that accepts or refuses. Tables, record and bag are set before the screen
 * opens, because opening reads them once. Later changes to the record show only after a player
 * data event. Clicks are judged by two traces: the toasts that were added and the requests the
 * server received.
 */
#include "mail/RecoverPowerPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mail/MailTestSupport.h"
#include "protocol/SprotoType/PRecoverHp.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

using namespace mailtest;

// Must equal the valueInt of constant 1060 written in SetUp. If the two differ, the stand has no
// count for the item the screen asks about and every case reads 0 items.
constexpr int kEnergyItem = 9917002;

class RecoverPowerPanelTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        // Five purchases, each at twice the price of the one before, so a price off by one row
        // shows up at once.
        WriteTable("EnergyRecoverTable", R"({"id":1,"LimitNum":1,"DiamondNum":10},{"id":2,"LimitNum":2,"DiamondNum":20},
            {"id":3,"LimitNum":3,"DiamondNum":40},{"id":4,"LimitNum":4,"DiamondNum":80},{"id":5,"LimitNum":5,"DiamondNum":160})");
        WriteTable("ConstDataTable", R"({"id":1060,"type":1,"valueInt":9917002})");
        // Short texts with the placeholders kept, so the tests can compare whole strings such as
        // "cost 40" or "energy 40/100".
        WriteTable("DocTable", R"({"id":231,"content":"cost {0}"},{"id":232,"content":"left "},{"id":252,"content":"use"},
                                  {"id":251,"content":"tips"},{"id":25101,"content":"energy {0}/{1}"})");
        PauseQueue();
    }
    // Writes into the record without sending an event, so a screen that is already open keeps its
    // old values.
    void SetPlayer(int times, int diamond) {
        player->playerInfo->set_recover_hp_times(times);
        player->playerInfo->set_diamond(diamond);
    }
    // An empty count stands for a bag that cannot tell; the screen has to show that as 0. Any item
    // other than the energy item gets the same answer, so asking for the wrong id would be
    // noticed.
    void SetBag(std::optional<std::int64_t> count) {
        auto bag = std::make_shared<MailCellsStand>();
        bag->count = [count](int itemId) -> std::optional<std::int64_t> {
            return itemId == kEnergyItem ? count : std::nullopt;
        };
        Ports::Stand<MailItemCells>(bag);
    }
    RecoverPowerPanel* Open(std::function<void()> callback = {}) {
        auto data = std::make_shared<RecoverPowerPanelData>();
        data->callback = std::move(callback);
        UIMgr::OpenPanel<RecoverPowerPanel>(UILevel::Level2, data);
        return UIMgr::GetPanel<RecoverPowerPanel>();
    }
};

TEST_F(RecoverPowerPanelTest, PricesCountsAndOverlaysFollowTheRecordAndTheBag) {
    // The expected values of one opening: first what the record and bag hold, then texts, colours
    // and overlays, then the toast of each button.
    struct Case {
        int times, diamond;
        std::optional<std::int64_t> items;
        int price;
        const char* count;
        bool countRed, diamondRed, diamondOverlay;
        const char* itemNum;
        bool itemRed, itemOverlay;
        const char* diamondToast;  // null: the request goes out
        const char* itemToast;
    };
    // With 5 purchases made the price stays at 160. With 1000 diamonds the limit message appears
    // (doc 236), but with 5 diamonds the same limit gives way to the diamond message (doc 324),
    // since diamonds are checked first.
    const Case cases[] = {
        {0, 100, 2, 10, "left 5/5", false, false, false, "2", false, false, nullptr, nullptr},
        {2, 100, 1, 40, "left 3/5", false, false, false, "1", false, false, nullptr, nullptr},
        {5, 1000, 0, 160, "left 0/5", true, false, true, "0", true, true, "doc 236", "doc 233"},
        {1, 5, std::nullopt, 20, "left 4/5", false, true, true, "0", true, true, "doc 324", "doc 233"},
        {5, 5, std::nullopt, 160, "left 0/5", true, true, true, "0", true, true, "doc 324", "doc 233"},
    };
    // Refused by the server: only the gates of the screen speak here.
    server.SetHandler(Protocol::PRecoverHp::Tag, Answer<SprotoType::PRecoverHp>(8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times * 10000 + c.diamond);
        // Record and bag have to be in place before Open, which draws the screen from them.
        SetPlayer(c.times, c.diamond);
        SetBag(c.items);
        RecoverPowerPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->needDiamond, c.price);
        EXPECT_EQ(panel->diamond_recover_text()->text(), "cost " + std::to_string(c.price));
        EXPECT_EQ(panel->diamond_recover_time()->text(), c.count);
        EXPECT_EQ(panel->diamond_recover_time()->color(), c.countRed ? RecoverPowerPanel::kWarning : RecoverPowerPanel::kCountColour);
        EXPECT_EQ(panel->diamond_num()->text(), std::to_string(c.diamond));
        EXPECT_EQ(panel->diamond_num()->color(), c.diamondRed ? RecoverPowerPanel::kWarning : Engine::Color::white());
        EXPECT_EQ(panel->diamond_recover_disable()->activeSelf(), c.diamondOverlay);
        EXPECT_EQ(panel->item_num()->text(), c.itemNum);
        EXPECT_EQ(panel->item_num()->color(), c.itemRed ? RecoverPowerPanel::kWarning : Engine::Color::white());
        EXPECT_EQ(panel->item_recover_disable()->activeSelf(), c.itemOverlay);
        EXPECT_EQ(panel->item_recover_text()->text(), "use");
        EXPECT_EQ(panel->label_1()->text(), "tips");

        server.ClearReceived();
        // Toasts pile up over the cases, so the number so far is noted and only those added after
        // it are compared.
        const std::size_t toasts = Toasts().size();
        // Invoking onClick runs the handler even where the overlay is shown, so the checks in the
        // handlers are tested and not just the picture.
        panel->diamond_recover()->onClick.Invoke();
        panel->item_recover()->onClick.Invoke();
        ASSERT_TRUE(Settled());
        std::vector<std::string> expected;
        if (c.diamondToast) expected.push_back(c.diamondToast);
        if (c.itemToast) expected.push_back(c.itemToast);
        const std::vector<std::string> all = Toasts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(toasts), all.end()), expected);
        std::vector<int> sent;
        for (const auto& r : server.Received())
            if (auto req = std::dynamic_pointer_cast<SprotoType::PRecoverHp::request>(r.record))
                sent.push_back(req->recover_type());
        // A button without an expected toast must have sent its request: type 1 for diamonds, then
        // type 2 for the item. The first two cases send both, the other three send nothing.
        std::vector<int> wanted;
        if (!c.diamondToast) wanted.push_back(1);
        if (!c.itemToast) wanted.push_back(2);
        EXPECT_EQ(sent, wanted);
        // The refused requests leave the screen open, so it is closed by hand and the next case
        // starts with a new one.
        UIMgr::ClosePanel<RecoverPowerPanel>();
        world.StepFrames(1);
    }
}

TEST_F(RecoverPowerPanelTest, AProfilePushRefreshesTheOpenScreen) {
    // 15 diamonds cover the first price of 10 but not the second of 20, so a single purchase is
    // enough to turn the overlay on.
    SetPlayer(0, 15);
    player->playerInfo->set_cur_hp(40);
    player->playerInfo->set_max_hp(100);
    RecoverPowerPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->diamond_recover_disable()->activeSelf());
    EXPECT_EQ(panel->power_num()->text(), "energy 40/100");
    SetPlayer(1, 15);
    player->playerInfo->set_cur_hp(100);
    // No frame is stepped before the checks below, so the screen has to refresh while the event is
    // being sent.
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate, EventArgs{player->playerInfo});
    EXPECT_EQ(panel->needDiamond, 20);
    EXPECT_EQ(panel->diamond_recover_time()->text(), "left 4/5");
    EXPECT_TRUE(panel->diamond_recover_disable()->activeSelf());
    EXPECT_EQ(panel->power_num()->text(), "energy 100/100");
}

TEST_F(RecoverPowerPanelTest, ASuccessfulRefillCallsTheOpenerBackBeforeTheScreenCloses) {
    SetPlayer(0, 100);
    bool openWhenCalled = false;
    int calls = 0;
    RecoverPowerPanel* panel = Open([&] {
        ++calls;
        // Asks the panel manager during the callback, which shows whether the callback really runs
        // before the close.
        openWhenCalled = UIMgr::GetPanel<RecoverPowerPanel>() != nullptr;
    });
    ASSERT_NE(panel, nullptr);
    // The screen takes any result other than 0 as a refusal.
    server.SetHandler(Protocol::PRecoverHp::Tag, Answer<SprotoType::PRecoverHp>(8));
    panel->diamond_recover()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    // Half a second gives a wrong callback or a late close the time to show itself.
    world.Step(0.5);
    EXPECT_EQ(calls, 0) << "a refused refill leaves the screen as it is";
    ASSERT_NE(UIMgr::GetPanel<RecoverPowerPanel>(), nullptr);

    server.SetHandler(Protocol::PRecoverHp::Tag, Answer<SprotoType::PRecoverHp>(0));
    // The same panel can be clicked again: the refusal left it open, and the record still has 0
    // purchases and 100 diamonds.
    panel->diamond_recover()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openWhenCalled);
    EXPECT_EQ(Toasts().back(), "doc 234");
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<RecoverPowerPanel>(), nullptr);
}

TEST_F(RecoverPowerPanelTest, AMissingPriceRowSendsNothing) {
    // The table has a gap: after one purchase the screen asks for the row of the second, and only
    // the first and third exist.
    WriteTable("EnergyRecoverTable", R"({"id":1,"LimitNum":1,"DiamondNum":10},{"id":2,"LimitNum":3,"DiamondNum":40})");
    SetPlayer(1, 100);
    RecoverPowerPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->priceKnown());
    EXPECT_TRUE(panel->diamond_recover_disable()->activeSelf());
    server.ClearReceived();
    panel->diamond_recover()->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PRecoverHp::Tag), 0u);
}

}  // namespace
}  // namespace Norvane
