// The story data in the running program: after a guest login against the in-process server, the
// dream-scene service fetches the dream scenes, the sweet dreams and the dialogue records, in that
// order, and the story services hold the bundled sample dialogue.
#include "app/ClientBootstrap.h"

#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/HttpClient.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "story/eds/EDSProxy.h"
#include "story/spd/SPDialogProxy.h"
#include "testkit/FakeGameServer.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace norvane {
namespace {

class StoryEndToEndTest : public testkit::WorldTest {
protected:
    // Logs in as a guest and enters the main scene, as the program does on its own.
    bool ReachTheMainScene(LocalWorld& local) {
        if (!local.Start()) return false;
        ClientBootstrap::Install({{}, 0, local.serverListUrl()}, nullptr);
        bool inGame = false;
        ClientBootstrap::AutoPlay([&] { inGame = true; });
        int service = world.runtime().AddFrameService([] { ClientBootstrap::AutoPlayStep(); });
        ClientBootstrap::Start();
        for (int i = 0; i < 20000 && !(inGame && local.game().CountOf(Protocol::PClientLoaded::Tag) > 0); ++i) {
            if (Norvane::NetSender::PendingCount() > 0) {
                world.StepFrames(1, 0.001);
                std::this_thread::yield();
                continue;
            }
            world.Step(0.05);
            std::this_thread::yield();
        }
        world.runtime().RemoveHook(service);
        return inGame;
    }
    // The story requests the server received, in order.
    static std::vector<int> StoryRequests(const testkit::FakeGameServer& server) {
        std::vector<int> out;
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PGetEDS::Tag || r.tag == Protocol::PGetDreams::Tag ||
                r.tag == Protocol::PGetSPDialogs::Tag || r.tag == Protocol::PGetSPDialogData::Tag)
                out.push_back(r.tag);
        return out;
    }
};

TEST_F(StoryEndToEndTest, AfterTheGuestLoginTheStoryRecordsAreFetchedInOrder) {
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    LocalWorld local;
    ASSERT_TRUE(ReachTheMainScene(local));
    EXPECT_EQ(StoryRequests(local.game()),
              (std::vector<int>{Protocol::PGetEDS::Tag, Protocol::PGetDreams::Tag, Protocol::PGetSPDialogs::Tag}));

    auto* eds = Norvane::ProxyManager::GetProxy<Norvane::EDSProxy>();
    ASSERT_NE(eds, nullptr);
    EXPECT_EQ(eds->GetAllSpDialog().size(), 10u);  // the dialogue fetch was answered
    EXPECT_EQ(eds->GetAllVideoSpDialog().size(), 5u);

    // The standing-picture service plays the bundled sample dialogue.
    auto* spd = Norvane::ProxyManager::GetProxy<Norvane::SPDialogProxy>();
    ASSERT_NE(spd, nullptr);
    spd->LoadData(1);
    ASSERT_TRUE(spd->HasDocument());
    ASSERT_NE(spd->GetNodeById(0), nullptr);
    Engine::HttpClient::Dispose();
}

}  // namespace
}  // namespace norvane
