// The web-view screen as its openers use it, and the forum page button.
#include "account/WebViewPanel.h"

#include "account/AccountFeature.h"
#include "account/ForumPageButton.h"
#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "engine/platform/ExternalBrowser.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/login/OpenWebPage.h"
#include "net/login/UserAgreementPanel.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Drives the panel through the web view's Report calls, which stand for the platform's page
// results, so no network is needed. GoogleTest builds a new fixture for each test, so closed
// starts at 0 every time.
class WebViewPanelTest : public testkit::WorldTest {
protected:
    void SetUp() override { AccountFeature::Install(); }

    // Opens a page as the login flow does, counting its close callback.
    WebViewPanel* OpenPage(const std::string& url) {
        // The page is opened through the port and not through UIMgr, so the handler behind
        // OpenWebPage is tested as well. The callback counts into the fixture, which outlives the
        // panel's use in the test.
        EXPECT_TRUE(Ports::Call(OpenWebPage{"系统公告", url, [this] { ++closed; }}));
        world.StepFrames(1);
        return UIMgr::GetPanel<WebViewPanel>();
    }
    // Null reads as not shown, so a true answer also proves that the part was found. activeSelf is
    // the object's own flag and says nothing about its parents.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }

    int closed = 0;
};

// One panel goes through 404, reload, error, reload and 200 in a row. Each step starts from the
// parts the step before left visible, so the order matters.
TEST_F(WebViewPanelTest, APageThatLoadsIsShownAndOneThatFailsOffersAReload) {
    WebViewPanel* panel = OpenPage("https://notice.example/system");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiLevel(), UILevel::Level2);
    EXPECT_EQ(panel->title()->text(), "系统公告");
    Engine::WebView* view = panel->webView();
    EXPECT_EQ(view->url(), "https://notice.example/system");
    EXPECT_TRUE(Shown(panel->loadingCricle()));
    // The address is already loaded here, but the view stays invisible until OnPageFinished gets a
    // 200.
    EXPECT_FALSE(view->visible());

    // 404: the reload button, no error text.
    view->ReportPageFinished(404);
    EXPECT_FALSE(Shown(panel->loadingCricle()));
    EXPECT_TRUE(Shown(panel->reloadBtn()));
    EXPECT_FALSE(Shown(panel->errMsg()));
    EXPECT_FALSE(Shown(panel->content()));

    // Reload: the same address again, the loading indicator until the next result.
    panel->reloadBtn()->onClick.Invoke();
    // One load from OnShow and one from the reload button make 2.
    EXPECT_EQ(view->loadCount(), 2);
    EXPECT_EQ(view->url(), "https://notice.example/system");
    EXPECT_FALSE(Shown(panel->reloadBtn()));
    EXPECT_TRUE(Shown(panel->loadingCricle()));

    // An error of any code: its message and the reload button.
    view->ReportPageError(-999, "net::ERR_NAME_NOT_RESOLVED");
    EXPECT_TRUE(Shown(panel->errMsg()));
    EXPECT_EQ(panel->errMsg()->text(), "net::ERR_NAME_NOT_RESOLVED");
    EXPECT_TRUE(Shown(panel->reloadBtn()));
    EXPECT_FALSE(Shown(panel->loadingCricle()));
    // Calls the handler directly, where the first reload went through the button's click; both
    // take the same path.
    panel->OnReloadBtnClick();
    // The reload itself hides the old message, before any new result arrives.
    EXPECT_FALSE(Shown(panel->errMsg()));
    EXPECT_FALSE(Shown(panel->reloadBtn()));

    // 200: the page.
    view->ReportPageFinished(200);
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(Shown(panel->content()));
    EXPECT_FALSE(Shown(panel->loadingCricle()));
    // Neither failures nor reloads count as closing, so the callback has not run.
    EXPECT_EQ(closed, 0);
}

TEST_F(WebViewPanelTest, BackCleansTheCacheAndRunsTheCloseCallbackOnce) {
    WebViewPanel* panel = OpenPage("https://notice.example/system");
    ASSERT_NE(panel, nullptr);
    panel->backBtn()->onClick.Invoke();
    panel->backBtn()->onClick.Invoke();  // a second tap before the screen has gone
    EXPECT_EQ(closed, 1);
    // The cache is cleaned before the closing check: two taps give 2 cleanings but 1 callback. The
    // panel can still be read here because no frame has passed since the taps.
    EXPECT_EQ(panel->webView()->cacheCleanCount(), 2);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<WebViewPanel>(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(WebViewPanelTest, ThePageAskingToCloseRunsTheCallbackAndIsGranted) {
    WebViewPanel* panel = OpenPage("");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->webView()->url(), "") << "an empty address goes to the view as it is";
    // The returned value is OnShouldClose's answer passed back through the view; true lets the
    // page close.
    EXPECT_TRUE(panel->webView()->ReportShouldClose());
    EXPECT_EQ(closed, 1);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<WebViewPanel>(), nullptr);

    // The maker's pages open without a callback.
    UserAgreementPanel::makerSite = "https://maker.example";
    UserAgreementPanel::OpenMakerPage("用户协议", "/user-policy");
    UserAgreementPanel::makerSite.clear();
    world.StepFrames(1);
    panel = UIMgr::GetPanel<WebViewPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title()->text(), "用户协议");
    EXPECT_EQ(panel->webView()->url(), "https://maker.example/user-policy");
    panel->OnBackBtnClick();
    // Still 1 from the first page: with no CloseCallback in the record, CloseWithCallback goes
    // straight on to CloseSelf.
    EXPECT_EQ(closed, 1);
}

TEST_F(WebViewPanelTest, TheForumButtonShowsOnTheStoreChannelAloneAndOpensItsAddress) {
    auto* gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    auto makeButton = [](const std::string& url) {
        auto* go = Engine::GameObject::Create("forum");
        go->AddComponent<Engine::RectTransform>();
        auto* button = go->AddComponent<Engine::Button>();
        // The object is inactive while the component is added, so forumUrl is already filled in
        // when SetActive(true) brings it to life.
        go->SetActive(false);
        auto* forum = go->AddComponent<ForumPageButton>();
        forum->forumUrl = url;
        go->SetActive(true);
        return std::make_pair(button, forum);
    };
    for (auto [channel, shown] : {std::pair{ChannelType::StoreChannel3, true}, std::pair{ChannelType::Norvane, false},
                                  std::pair{ChannelType::HuaWei, false}}) {
        // The channel is set before the button is made, because its visibility is checked right
        // after activation, with no frame in between.
        gpm->channelType = channel;
        auto [button, forum] = makeButton("https://forum.example/game");
        EXPECT_EQ(button->gameObject()->activeSelf(), shown) << static_cast<int>(channel);
    }
    gpm->channelType = ChannelType::StoreChannel3;
    auto [button, forum] = makeButton("https://forum.example/game");
    button->onClick.Invoke();
    // The whole list is compared: the buttons made in the loop were never clicked, so this one
    // click must be the only entry.
    EXPECT_EQ(Engine::ExternalBrowser::opened(), (std::vector<std::string>{"https://forum.example/game"}));
    forum->forumUrl.clear();
    button->onClick.Invoke();
    EXPECT_EQ(Engine::ExternalBrowser::opened().size(), 1u) << "an empty address opens nothing";
    // Destroyed, the component takes its click away from the button.
    Engine::Destroy(forum);
    world.StepFrames(1);
    // The button outlives the forum component, so a listener left behind would call into a
    // destroyed object.
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

}  // namespace
}  // namespace Norvane
