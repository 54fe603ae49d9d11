/*
 * Runs the change requests against a scripted server and follows each reply to the caller, the bag
 * and the connection's error box. The request tests set a handler, send, wait in Settled and then
 * compare what the server received with what the callbacks recorded. The last test goes the other
 * way: the server pushes texts unasked, and the marquee has to open by itself.
 */
#include "account/PlayerChanges.h"

#include "account/AccountTestSupport.h"
#include "account/BagOperations.h"
#include "account/ServerNoticePanel.h"
#include "protocol/ItemDataOps.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PChangeHeadID.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "protocol/SprotoType/PRedeemCode.h"
#include "protocol/SprotoType/PUpdateServerNoticeData.h"
#include "protocol/SprotoType/ServerNoticeData.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

using accounttest::Answer;
using Items = sproto::RecordList<SprotoType::ItemData>;

std::shared_ptr<SprotoType::ItemData> Item(std::int64_t uid, int id, int count) {
    auto item = std::make_shared<SprotoType::ItemData>();
    item->set_item_uid(uid);
    item->set_item_id(id);
    item->set_count(count);
    return item;
}

// Wraps an item in an operation; the tests below use op 1 for an item the bag lacks and op 0 for
// one it already holds.
std::shared_ptr<SprotoType::ItemDataOp> Op(int op, std::shared_ptr<SprotoType::ItemData> data) {
    auto o = std::make_shared<SprotoType::ItemDataOp>();
    o->set_op(op);
    o->set_data(std::move(data));
    return o;
}

class PlayerChangesTest : public accounttest::AccountTest {};

TEST_F(PlayerChangesTest, NameAndHeadRequestsCarryTheirFieldsAndHandTheReplyOnWhateverItsResult) {
    server.SetHandler(Protocol::PChangeNickName::Tag, Answer<SprotoType::PChangeNickName>(150));
    server.SetHandler(Protocol::PChangeHeadID::Tag, Answer<SprotoType::PChangeHeadID>(0));
    std::vector<int> results;
    auto keep = [&](const RecordPtr& reply) {
        auto rsp = std::dynamic_pointer_cast<SprotoType::PChangeNickName::response>(reply);
        // A reply that is null or of the wrong type is recorded as -1, which cannot be mistaken
        // for the expected 150 or 0.
        results.push_back(rsp ? rsp->result() : -1);
    };
    PlayerChanges::RequestChangeNickName(Common(), "Anna ", true, keep);
    PlayerChanges::RequestChangeHeadID(Common(), 3, [&](const RecordPtr& reply) {
        auto rsp = std::dynamic_pointer_cast<SprotoType::PChangeHeadID::response>(reply);
        results.push_back(rsp ? rsp->result() : -1);
    });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(results, (std::vector<int>{150, 0}));
    auto name = LastSent<SprotoType::PChangeNickName>();
    ASSERT_TRUE(name);
    // The trailing space must reach the server untouched, since to the server "Anna " is not the
    // same name as "Anna".
    EXPECT_EQ(name->nick_name(), "Anna ");
    EXPECT_TRUE(name->free());
    ASSERT_TRUE(LastSent<SprotoType::PChangeHeadID>());
    EXPECT_EQ(LastSent<SprotoType::PChangeHeadID>()->head_id(), 3);
    // Two requests but one box: result 150 raises it, result 0 does not.
    EXPECT_EQ(box->boxes.size(), 1u) << "the refusal is also the connection's error box";
}

TEST_F(PlayerChangesTest, ARedeemedCodeAppliesEveryItemOperationToTheBagBeforeTheCallerGetsTheItems) {
    Items bag = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    bag->push_back(Item(7, 120001, 1));
    int applied = 0;
    // Holds references, so the test reads the very list and counter that Apply changes.
    struct Bag final : BagOperations {
        Bag(Items& bag, int& applied) : bag(bag), applied(applied) {}
        void Apply(const sproto::RecordList<SprotoType::ItemDataOp>& ops) override {
            ++applied;
            ItemDataOps::Apply(bag, ops);
        }
        Items& bag;
        int& applied;
    };
    Ports::Stand<BagOperations>(std::make_shared<Bag>(bag, applied));
    server.SetHandler(Protocol::PRedeemCode::Tag, Answer<SprotoType::PRedeemCode>(0, [](auto& rsp) {
        rsp.set_items(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(
            std::vector<std::shared_ptr<SprotoType::ItemData>>{Item(8, 130001, 1), Item(7, 120001, 3)}));
        // Operation 1 brings in uid 8 and operation 0 sets uid 7 to its new count, so the bag goes
        // from one entry to two and uid 7 from 1 to 3.
        rsp.set_item_op(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemDataOp>>>(
            std::vector<std::shared_ptr<SprotoType::ItemDataOp>>{Op(1, Item(8, 130001, 1)), Op(0, Item(7, 120001, 3))}));
        rsp.set_name("gift");
    }));
    std::vector<std::pair<std::size_t, int>> seen;  // bag size and count of uid 7 when called
    PlayerChanges::RequestRedeemCode(Common(), "CODE-1", [&](const Items& items) {
        // Recorded inside the callback to prove the order: {2, 3} means the bag was already
        // changed, while a callback that ran first would have seen {1, 1}.
        seen.emplace_back(bag->size(), bag->front()->count());
        EXPECT_EQ(items ? items->size() : 0u, 2u);
    });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent<SprotoType::PRedeemCode>()->code(), "CODE-1");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, int>>{{2u, 3}}));

    // A refused code: the bag and the caller hear nothing; the connection shows the code.
    server.SetHandler(Protocol::PRedeemCode::Tag, Answer<SprotoType::PRedeemCode>(151));
    // If this callback ran it would add {0, 0}, so a size still at 1 shows that a refusal never
    // reaches the caller.
    PlayerChanges::RequestRedeemCode(Common(), "CODE-1", [&](const Items&) { seen.emplace_back(0, 0); });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(bag->size(), 2u);
    EXPECT_EQ(box->boxes.size(), 1u);
}

TEST_F(PlayerChangesTest, WithoutABagTheOperationsAreReportedAndTheCallerStillGetsTheItems) {
    server.SetHandler(Protocol::PRedeemCode::Tag, Answer<SprotoType::PRedeemCode>(0, [](auto& rsp) {
        // The reply holds one item and one operation, which is the 1 expected in the warning.
        rsp.set_items(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(1, Item(9, 1, 1)));
        rsp.set_item_op(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemDataOp>>>(1, Op(1, Item(9, 1, 1))));
    }));
    int calls = 0;
    // No bag has been put in place in this test, so the operations can only be logged, yet the
    // items must still be handed over.
    PlayerChanges::RequestRedeemCode(Common(), "X", [&](const Items&) { ++calls; });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(world.LogContains("no bag: 1 item operations not applied"));
}

TEST_F(PlayerChangesTest, AServerNoticeOpensTheMarqueeOnceAndHandsItTheText) {
    std::vector<std::string> texts;
    // Listens beside the panel, so the test sees each text as it is announced and in which order.
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnUpdateServerNoticeData, [&](int, const EventArgs& a) {
        if (const auto* t = EventArg::Get<std::string>(a, 0)) texts.push_back(*t);
    });
    for (const char* text : {"维护通知", "活动开始"}) {
        SprotoType::PUpdateServerNoticeData::request push;
        auto data = std::make_shared<SprotoType::ServerNoticeData>();
        data->set_content(text);
        data->set_priority(9);
        push.set_data(data);
        server.Push(Protocol::PUpdateServerNoticeData::Tag, std::make_shared<SprotoType::PUpdateServerNoticeData::request>(push));
    }
    // Waits for both texts, since pushes arrive while the connection is pumped and not at the call
    // to Push.
    ASSERT_TRUE(PumpUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts, (std::vector<std::string>{"维护通知", "活动开始"}));
    auto* panel = UIMgr::GetPanel<ServerNoticePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiLevel(), UILevel::AlwayTop);
    // The marquee heard both texts: the first scrolls once the bar has faded in, the second waits.
    world.Step(1.0);
    // One second is past the 0.3 s fade. The first text has left the queue and is on the bar, so
    // only the second still waits.
    EXPECT_EQ(panel->notice()->text(), "维护通知");
    EXPECT_EQ(panel->noticeList, (std::deque<std::string>{"活动开始"}));
}

}  // namespace
}  // namespace Norvane
