// The start, end to end: splash, start-up, agreement, guest login against the local server,
// enter, the main scene behind the loading screen, the main screen, PClientLoaded.
#include "app/testing/EndToEnd.h"
#include "app/ConsoleFrontEnd.h"
#include "ui/panels/UIPanel.h"

#include "account/WebViewPanel.h"
#include "core/boot/GamePlayManager.h"
#include "engine/platform/WebView.h"
#include "ui/panels/UIMgr.h"
#include "net/login/LoginBGModel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/Runtime.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PlayerData.h"
#include "localserver/LocalServerState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace Norvane::App {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "; ";
    return out;
}

TEST(StartupEndToEndTest, ReachesTheMainSceneAgainstTheLocalServer) {
    EndToEnd e2e;
    // The unattended run presses the buttons: a listener of each button's onClick hears it.
    std::map<std::string, int> pressed;
    const int listen = e2e.world().runtime().AddFrameService([&] {
        for (const char* path : {"UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn", "UIRoot/Canvas/Level1/LoginPanel/guestBtn",
                                 "UIRoot/Canvas/Level1/LoginPanel/enterButton"}) {
            Engine::GameObject* go = e2e.world().Find(path);
            auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
            if (!button || pressed.count(path)) continue;
            pressed[path] = 0;
            button->onClick.AddListener([&pressed, p = std::string(path)] { ++pressed[p]; });
        }
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << Joined(e2e.steps());
    e2e.world().runtime().RemoveHook(listen);
    EXPECT_EQ(pressed, (std::map<std::string, int>{{"UIRoot/Canvas/Level1/LoginPanel/enterButton", 1},
                                                   {"UIRoot/Canvas/Level1/LoginPanel/guestBtn", 1},
                                                   {"UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn", 1}}));
    auto& server = e2e.server();
    EXPECT_EQ(server.CountOf(Protocol::PGetCipher::Tag), 1u);
    EXPECT_EQ(server.CountOf(Protocol::PLogin::Tag), 1u);
    EXPECT_EQ(server.CountOf(Protocol::PReceivedAllLoginData::Tag), 1u);
    ASSERT_EQ(server.CountOf(Protocol::PClientLoaded::Tag), 1u);
    for (const auto& r : server.Received()) {
        if (r.tag == Protocol::PClientLoaded::Tag) {
            EXPECT_TRUE(r.headerOnly);
        }
        if (r.tag > 0 && r.tag != Protocol::PGetCipher::Tag) {
            EXPECT_TRUE(r.enciphered) << r.tag;
        }
    }
    EXPECT_EQ(server.LastRequest<SprotoType::PLogin>()->login_data()->login_type(), 2);
    EXPECT_EQ(server.HttpCount(Norvane::LocalGameServer::kServerListPath), 1u);

    const std::vector<std::string> expected{"splash", "user agreement accepted", "guest login", "login complete",
                                            "enter the game", "scene loaded: Main", "main screen shown",
                                            "PClientLoaded sent"};
    EXPECT_EQ(e2e.steps(), expected);
    EXPECT_EQ(Norvane::LoginBGModel::Instance().SData.TableData.size(), 2u) << "the shipped login backgrounds";
    EXPECT_EQ(Engine::Preferences::GetInt("UserAgree", 0), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("lastlogintype", -1), 2);

    // Every request of the road has its handler, and every file the road reads is shipped (a
    // hot patch is optional: its absence is not a warning).
    static constexpr const char* kMissing[] = {"no handler for", "Can not find file", "is missing", "does not exist",
                                               "has no scene", "No find ", "can't found res", "not found"};
    for (const auto& line : e2e.world().Logs()) {
        if (line.level < Engine::LogLevel::Warn) continue;
        for (const char* missing : kMissing)
            EXPECT_EQ(line.text.find(missing), std::string::npos) << line.text;
    }
}

// The README's unattended run shows the steps this run reports, in this order.
TEST(StartupEndToEndTest, TheReadmeShowsTheStepsOfTheStart) {
    std::ifstream readme(std::string(NORVANE_SOURCE_DIR) + "/README.md");
    std::vector<std::string> shown;
    bool inBlock = false;
    for (std::string line; std::getline(readme, line);) {
        if (line == "    $ scripts/run") {
            inBlock = true;
            continue;
        }
        if (!inBlock) continue;
        if (line.rfind("    ", 0) != 0) break;
        if (line.rfind("    [", 0) == 0 && line.find("] ") != std::string::npos) shown.push_back(line.substr(line.find("] ") + 2));
    }
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << Joined(e2e.steps());
    EXPECT_EQ(shown, e2e.steps());
}

// A server list that names an announcement page: the start shows the page and waits until it is
// closed. The unattended run closes it by its back button, as a player would, and goes on.
TEST(StartupEndToEndTest, TheUnattendedRunClosesTheAnnouncementAndReachesTheGame) {
    EndToEnd::Options options;
    options.noticeUrl = "http://127.0.0.1:1/notice/today.html";
    EndToEnd e2e(options);
    std::string shownUrl;
    int backPressed = 0;
    Engine::Ref<Norvane::WebViewPanel> seen;
    const int watch = e2e.world().runtime().AddFrameService([&] {
        auto* page = Norvane::UIMgr::GetPanel<Norvane::WebViewPanel>();
        if (!page || seen.Get() == page || !page->webView()) return;
        seen = page;
        shownUrl = page->webView()->url();
        page->backBtn()->onClick.AddListener([&backPressed] { ++backPressed; });
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << Joined(e2e.steps());
    e2e.world().runtime().RemoveHook(watch);
    EXPECT_EQ(shownUrl, options.noticeUrl);
    EXPECT_EQ(backPressed, 1);
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::WebViewPanel>(), nullptr);
    const std::vector<std::string> expected{"splash", "announcement closed", "user agreement accepted", "guest login",
                                            "login complete", "enter the game", "scene loaded: Main",
                                            "main screen shown", "PClientLoaded sent"};
    EXPECT_EQ(e2e.steps(), expected);
}

// The start as a player taps it: the agreement, the login screen, the guest login behind the
// wait mask, the enter button, the main scene behind the loading screen. A finger reaches every
// control of each screen on the way while it shows.
TEST(StartupEndToEndTest, APlayerTapsThroughTheStartAndEachScreenOnTheWayTakesTheTaps) {
    EndToEnd e2e;
    auto onTop = [](const char* screen) {
        return [screen] {
            const Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
            return top && top->ClassName() == screen;
        };
    };
    std::string out = e2e.Run("step 1\nclick UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn\nstep 1");
    ASSERT_TRUE(onTop("LoginPanel")()) << out;
    EXPECT_GE(e2e.ExpectAllReachable("LoginPanel"), 2u) << "the guest and enter buttons at least";

    // The guest login: the connection behind the login's own mask, the requests behind the wait
    // mask; neither has anything to tap.
    out = e2e.Run("click guestBtn");
    ASSERT_TRUE(e2e.StepUntilOpen("LoginLoadingPanel", 3)) << out;
    EXPECT_EQ(e2e.ExpectAllReachable("LoginLoadingPanel"), 0u);
    ASSERT_TRUE(e2e.StepUntil(onTop("NetWaitMaskPanel"), 3)) << e2e.Transcript();
    EXPECT_EQ(e2e.ExpectAllReachable("NetWaitMaskPanel"), 0u);
    auto loggedIn = [&] { return !e2e.steps().empty() && e2e.steps().back() == "login complete"; };
    ASSERT_TRUE(e2e.StepUntil([&] { return onTop("LoginPanel")() && loggedIn(); }, 10)) << Joined(e2e.steps());

    // Enter: the main scene loads behind the loading screen, then the main screen shows.
    out = e2e.Run("step 1\nclick enterButton");
    ASSERT_TRUE(e2e.StepUntil(onTop("LoadingPanel"), 3)) << out;
    e2e.ExpectAllReachable("LoadingPanel");
    ASSERT_TRUE(e2e.StepUntil(onTop("MainPanel"), 20)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PLogin::Tag), 1u);
}

// A restart while the login waits for its reply brings up a new login screen; the unattended
// run plays it again instead of waiting there.
TEST(StartupEndToEndTest, PlaysTheLoginAgainAfterARestart) {
    EndToEnd e2e;
    e2e.server().Handle<SprotoType::PLogin>([](const SprotoType::PLogin::request&, Norvane::LocalServerCall& call) {
        SprotoType::PLogin::response rsp;
        if (call.state().Get<int>()++ == 0) {
            call.NoReply();  // the first login is never answered
            return rsp;
        }
        rsp.set_result(0);
        rsp.set_data(call.state().player);
        return rsp;
    });
    bool restarted = false;
    const int service = e2e.world().runtime().AddFrameService([&] {
        if (restarted || e2e.server().CountOf(Protocol::PLogin::Tag) == 0) return;
        restarted = true;
        Norvane::GamePlayManager::Instance()->Reload();
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << Joined(e2e.steps());
    e2e.world().runtime().RemoveHook(service);
    EXPECT_TRUE(restarted);
    EXPECT_EQ(e2e.server().CountOf(Protocol::PLogin::Tag), 2u);
    EXPECT_EQ(std::count(e2e.steps().begin(), e2e.steps().end(), "guest login"), 2) << Joined(e2e.steps());
}

}  // namespace
}  // namespace Norvane::App
