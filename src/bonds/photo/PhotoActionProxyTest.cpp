/*
 * Checks the owned-pose proxy through the fake server: the login fetch, the push that patches the
 * list, the badge answer and the photo report. Requests and pushes take time to travel, so the
 * tests pump the world until the effect shows before comparing lists.
 */
#include "bonds/photo/PhotoTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "protocol/SprotoType/PGetPhotoAction.h"
#include "protocol/SprotoType/PTakePhotoAction.h"
#include "protocol/SprotoType/PUpdatePhotoActionData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace phototest;
using testkit::FakeGameServer;

class PhotoActionProxyTest : public PhotoTest {
protected:
    std::vector<int> OwnedIds() const {
        std::vector<int> ids;
        for (const auto& p : *photos->GetPhotoActionData()) ids.push_back(p->id());
        return ids;
    }
    // Fills the list whatever the result code is. A refused reply thus carries poses as well, and
    // the test can tell that the result decides and not a missing list.
    void AnswerFetch(int result, std::vector<int> ids) {
        server.SetHandler(Protocol::PGetPhotoAction::Tag, [result, ids](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetPhotoAction::response>();
            rsp->set_result(result);
            auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::PhotoActionData>>>();
            for (int id : ids) list->push_back(Owned(id));
            rsp->set_data(list);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
};

TEST_F(PhotoActionProxyTest, TheLoginFetchReplacesTheListAndARefusalKeepsIt) {
    AnswerFetch(0, {11, 13});
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(ServerGot(Protocol::PGetPhotoAction::Tag, 1));
    // The request having reached the server does not mean its reply was handled, so the test waits
    // for that too before reading the list.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(OwnedIds(), (std::vector<int>{11, 13}));
    EXPECT_NE(photos->GetPhotoActionData(13), nullptr);
    EXPECT_EQ(photos->GetPhotoActionData(12), nullptr);

    // Result 5 comes with pose 12; had the reply been applied, the list would be {12}.
    AnswerFetch(5, {12});
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(ServerGot(Protocol::PGetPhotoAction::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(OwnedIds(), (std::vector<int>{11, 13}));
}

TEST_F(PhotoActionProxyTest, APushedIdMovesToTheEndAndTwoOfOneIdKeepTheLater) {
    Own({11, 12, 13});
    auto push = std::make_shared<SprotoType::PUpdatePhotoActionData::request>();
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::PhotoActionData>>>();
    // Pose 11 is already held and 21 is new and sent twice. From {11, 12, 13}, 11 leaves the front
    // and goes to the end, then 21 follows once: {12, 13, 11, 21}.
    list->push_back(Owned(11));
    list->push_back(Owned(21));
    list->push_back(Owned(21));
    push->set_data(list);
    server.Push(Protocol::PUpdatePhotoActionData::Tag, push);
    // Both conditions are needed to see the push: the size grows from 3 to 4 and 12 becomes the
    // first id.
    ASSERT_TRUE(PumpUntil([&] { return OwnedIds().size() == 4 && OwnedIds().front() == 12; }));
    EXPECT_EQ(OwnedIds(), (std::vector<int>{12, 13, 11, 21}));
}

TEST_F(PhotoActionProxyTest, BadgeFollowsServerBadgesOfTheCharactersPosesUnlessThePhotoIsClosed) {
    *common->redPoints.modules[11] = {13};
    struct Case {
        int chr;
        int cameraState;
        int badgeId;
        bool lit;
    };
    // Pose 13 belongs to character 1, so only the first case lights. The others change one thing
    // each: the photo closed by a negative camera_state, a character without that pose, and a
    // badge id the proxy does not answer.
    for (const Case& c : {Case{1, 0, 40003, true}, Case{1, -1, 40003, false}, Case{2, 0, 40003, false},
                          Case{1, 0, 40004, false}}) {
        SCOPED_TRACE(testing::Message() << c.chr << " " << c.cameraState << " " << c.badgeId);
        // Set afresh in each case, because the second one leaves character 1 at -1.
        player->GetCharacterInfoById(c.chr)->set_camera_state(c.cameraState);
        MainRedPointData context;
        context.mainChrId = c.chr;
        EXPECT_EQ(photos->GetRedPoint({c.badgeId, context}), c.lit);
    }
}

TEST_F(PhotoActionProxyTest, APhotoReportCarriesTheCharacterAndWaitsForNothing) {
    PhotoActionProxy::RequestTakePhotoAction(2);
    ASSERT_TRUE(ServerGot(Protocol::PTakePhotoAction::Tag, 1));
    const auto got = server.Received().back();
    auto req = std::dynamic_pointer_cast<SprotoType::PTakePhotoAction::request>(got.record);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->chr(), 2);
    // A request sent without a reply handler must not be counted as pending.
    EXPECT_EQ(NetSender::PendingCount(), 0u);
}

}  // namespace
}  // namespace Norvane
