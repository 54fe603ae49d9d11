/*
 * Checks how the dandelion records are fetched, updated by pushes and re-signed, with a fake game
 * server in place of the real one. A test installs a reply or sends a push, waits until the
 * traffic has been handled, and then reads the list held in common. Replies are installed before
 * the request goes out, because the handler supplies the result the code under test reacts to.
 */
#include "bonds/BondsTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "protocol/SprotoType/PDandelionReSign.h"
#include "protocol/SprotoType/PGetDandelionData.h"
#include "protocol/SprotoType/PUpdateDandelion.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace bondstest;

class CommonDandelionTest : public BondsTest {
protected:
    // The server answers the fetch with these records and this result.
    void AnswerFetch(int result, std::vector<std::shared_ptr<SprotoType::DandelionData>> records, bool withList = true) {
        // The lambda copies result, records and withList, since it runs after AnswerFetch has
        // returned.
        server.SetHandler(Protocol::PGetDandelionData::Tag, [=](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetDandelionData::response>();
            rsp->set_result(result);
            // With withList false the data field is left unset, which differs from sending an
            // empty list.
            if (withList)
                rsp->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::DandelionData>>>(records));
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    void Push(std::shared_ptr<SprotoType::DandelionData> record) {
        auto push = std::make_shared<SprotoType::PUpdateDandelion::request>();
        push->set_data(std::move(record));
        server.Push(Protocol::PUpdateDandelion::Tag, push);
    }
    // Packs character and day count into one number, so a single comparison checks content and
    // order: character 2 with 5 days gives 205. The values stay unambiguous while day counts are
    // below 100.
    std::vector<int> HeldDays() const {
        std::vector<int> out;
        for (const auto& d : common->_DandelionData) out.push_back(d->chr() * 100 + d->dandelion_a());
        return out;
    }
};

TEST_F(CommonDandelionTest, TheLoginFetchFillsTheListAndARefusedOneKeepsIt) {
    AnswerFetch(0, {Dandelion(1, 3), Dandelion(2, 5)});
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(ServerGot(Protocol::PGetDandelionData::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(HeldDays(), (std::vector<int>{103, 205}));
    EXPECT_EQ(CommonDandelion::GetDandelionByChrId(2)->dandelion_a(), 5);
    EXPECT_EQ(CommonDandelion::GetDandelionByChrId(3), nullptr);

    // A refused reply, even one carrying a list, leaves the held records as they were.
    AnswerFetch(7, {Dandelion(4, 1)});
    CommonDandelion::RequestDandelionData(*common);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(HeldDays(), (std::vector<int>{103, 205}));
    EXPECT_EQ(LogCount("PGetDandelionData error"), 1);

    // A successful reply without a list leaves none.
    AnswerFetch(0, {}, false);
    CommonDandelion::RequestDandelionData(*common);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(common->_DandelionData.empty());
}

TEST_F(CommonDandelionTest, APushReplacesTheHeldRecordOrAppendsAndPostsTheUpdate) {
    int heard = 0;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnDandelionDataUpdate, [&](int, const EventArgs&) { ++heard; });
    common->_DandelionData = {Dandelion(1, 3)};
    Push(Dandelion(2, 1));
    ASSERT_TRUE(PumpUntil([&] { return heard == 1; }));
    EXPECT_EQ(HeldDays(), (std::vector<int>{103, 201}));
    Push(Dandelion(1, 4));
    // Sent without waiting after the previous push, so both may be pending together. The count
    // must still reach 3, one event per push, and the record for character 1 keeps its first place
    // in the list.
    Push(Dandelion(1, 6));
    ASSERT_TRUE(PumpUntil([&] { return heard == 3; }));
    EXPECT_EQ(HeldDays(), (std::vector<int>{106, 201})) << "two pushes for one character leave the later record";
}

TEST_F(CommonDandelionTest, AReSignCallsBackOnlyWhenTheServerAccepts) {
    for (const int result : {0, 5}) {
        SCOPED_TRACE(result);
        server.SetHandler(Protocol::PDandelionReSign::Tag, [result](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PDandelionReSign::response>();
            rsp->set_result(result);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
        // Clears the requests of the previous pass; otherwise the count below would be 2 on the
        // second pass.
        server.ClearReceived();
        bool called = false;
        CommonDandelion::RequestDandelionResign(3, [&] { called = true; });
        ASSERT_TRUE(Settled());
        ASSERT_EQ(server.CountOf(Protocol::PDandelionReSign::Tag), 1u);
        auto sent = std::dynamic_pointer_cast<SprotoType::PDandelionReSign::request>(server.Received().back().record);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->chr(), 3);
        // Result 0 must run the callback and result 5 must not, though the request is sent in both
        // cases.
        EXPECT_EQ(called, result == 0);
    }
}

}  // namespace
}  // namespace Norvane
