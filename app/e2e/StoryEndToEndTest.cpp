// The story data in the running program: after a guest login against the local server the
// dream-scene service fetches the dream scenes, the sweet dreams and the dialogue records, in that
// order, and holds the server's samples; a finished dream scene comes back played, with its reward
// toast; the standing-picture service plays the bundled sample dialogue.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/DreamData.h"
#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/PFinishDream.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/eds/EDSProxy.h"
#include "story/spd/SPDialogProxy.h"

#include <gtest/gtest.h>

#include <vector>

namespace Norvane::App {
namespace {

using Norvane::EDSProxy;

// The story requests the server received, in order.
std::vector<int> StoryRequests(const Norvane::LocalGameServer& server) {
    std::vector<int> out;
    for (const auto& r : server.Received())
        if (r.tag == Protocol::PGetEDS::Tag || r.tag == Protocol::PGetDreams::Tag || r.tag == Protocol::PGetSPDialogs::Tag)
            out.push_back(r.tag);
    return out;
}

std::vector<int> Ids(const std::vector<EDSProxy::SPRecord>& list) {
    std::vector<int> out;
    for (const auto& r : list) out.push_back(r->id());
    return out;
}

TEST(StoryEndToEndTest, AfterTheGuestLoginTheStoryRecordsArriveAndAFinishedSceneComesBackPlayed) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(StoryRequests(e2e.server()),
              (std::vector<int>{Protocol::PGetEDS::Tag, Protocol::PGetDreams::Tag, Protocol::PGetSPDialogs::Tag}));

    auto* eds = Norvane::ProxyManager::GetProxy<EDSProxy>();
    ASSERT_NE(eds, nullptr);
    // Dialogue 1 and the type-2 dialogue of character 2 are on the replay list.
    const auto video = eds->GetAllVideoSpDialog();
    EXPECT_EQ(Ids(video.at(1)), (std::vector<int>{1}));
    EXPECT_EQ(Ids(video.at(2)), (std::vector<int>{4002}));
    EXPECT_EQ(eds->GetSweetDream().size(), 2u);
    // The sample scene of character 2 is not played yet: its badge is on.
    EXPECT_TRUE(eds->GetRedPoint({EDSProxy::kSceneBadge, 2}));

    std::vector<int> fetched;
    eds->RequestSpdialog(4002, [&](const EDSProxy::SPRecord& r) { fetched.push_back(r->id()); });
    eds->RequestSpdialog(999, [&](const EDSProxy::SPRecord& r) { fetched.push_back(r->id()); });  // none
    eds->RequestFinishDream(1);
    auto report = std::make_shared<SprotoType::EDSReqData>();
    report->set_id(201);
    report->set_data("0");
    eds->RequestFinishEDS(report);
    ASSERT_TRUE(e2e.StepUntil([&] { return !eds->GetRedPoint({EDSProxy::kSceneBadge, 2}); }, 5));
    EXPECT_EQ(fetched, (std::vector<int>{4002}));
    EXPECT_EQ(eds->allEDSDic.at(201)->data(), "0");
    EXPECT_EQ(eds->GetSweetDream().at(0)->state(), 1);
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PFinishDream>(), 1u);
    e2e.Step(0.5);
    const std::string shown = e2e.Run("screens\n");
    EXPECT_NE(shown.find("MessageTips"), std::string::npos) << shown;  // the reward toast

    // The standing-picture service plays the bundled sample dialogue.
    auto* spd = Norvane::ProxyManager::GetProxy<Norvane::SPDialogProxy>();
    ASSERT_NE(spd, nullptr);
    spd->LoadData(1);
    ASSERT_TRUE(spd->HasDocument());
    EXPECT_NE(spd->GetNodeById(0), nullptr);
}

}  // namespace
}  // namespace Norvane::App
