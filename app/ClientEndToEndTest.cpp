#include "net/NetSender.h"
#include "app/ClientBootstrap.h"

#include "engine/HttpClient.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "protocol/Protocol.h"
#include "testkit/FakeGameServer.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <thread>

namespace norvane {
namespace {

class ClientEndToEndTest : public testkit::WorldTest {};

// The whole road on the manual clock: splash, start-up, agreement, guest login against the
// in-process server, enter, main scene behind the loading screen, PClientLoaded.
TEST_F(ClientEndToEndTest, StartsLogsInAndReachesTheMainScene) {
    LocalWorld local;
    ASSERT_TRUE(local.Start());
    std::vector<std::string> steps;
    ClientBootstrap::Install({{}, 0, local.serverListUrl()}, [&](const std::string& s) { steps.push_back(s); });
    bool inGame = false;
    ClientBootstrap::AutoPlay([&] { inGame = true; });
    int service = world.runtime().AddFrameService([] { ClientBootstrap::AutoPlayStep(); });
    ClientBootstrap::Start();
    for (int i = 0; i < 20000 && !(inGame && local.game().CountOf(Protocol::PClientLoaded::Tag) > 0); ++i) {
        // While a request waits for its reply, game time barely moves: the server answers on real
        // threads, and a loaded machine must not let the request watchdog fire first.
        if (Norvane::NetSender::PendingCount() > 0) {
            world.StepFrames(1, 0.001);
            std::this_thread::yield();
            continue;
        }
        world.Step(0.05);
        std::this_thread::yield();
    }
    world.runtime().RemoveHook(service);
    std::string trace;
    for (const auto& s : steps) trace += s + "; ";
    EXPECT_TRUE(inGame) << trace;
    ASSERT_EQ(local.game().CountOf(Protocol::PLogin::Tag), 1u);
    EXPECT_EQ(local.game().CountOf(Protocol::PReceivedAllLoginData::Tag), 1u);
    EXPECT_EQ(local.game().CountOf(Protocol::PClientLoaded::Tag), 1u);
    for (const auto& r : local.game().Received()) {
        if (r.tag == Protocol::PClientLoaded::Tag) {
            EXPECT_TRUE(r.headerOnly);
        }
    }
    auto* scene = Engine::SceneManager::GetActiveScene();
    ASSERT_TRUE(scene);
    EXPECT_NE(scene->name().find("Main"), std::string::npos);
    const std::vector<std::string> expected{"splash", "user agreement accepted", "guest login", "login complete",
                                            "enter the game"};
    std::size_t at = 0;
    for (const auto& s : steps)
        if (at < expected.size() && s == expected[at]) ++at;
    EXPECT_EQ(at, expected.size());
    EXPECT_EQ(Engine::Preferences::GetInt("UserAgree", 0), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("lastlogintype", -1), 2);
    // The client closes its kept-alive connections before the local server stops (which would
    // otherwise wait for them to time out).
    Engine::HttpClient::Dispose();
}

}  // namespace
}  // namespace norvane
