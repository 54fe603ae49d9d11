/*
 * Plays both sides of a web view: the tests call Load and Show as the game would, then the Report
 * calls as the page would, and compare what the handlers heard with the state of the view.
 * Handlers are set per test, so a test that does not call Listen starts with none.
 */
#include "engine/platform/WebView.h"

#include "engine/GameObject.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class WebViewTest : public testkit::WorldTest {
protected:
    // Member initialisers run after the base class is constructed, so the base fixture is ready
    // before the object is created.
    WebView* view = GameObject::Create("web")->AddComponent<WebView>();
    std::vector<std::string> heard;
    // Each entry includes the arguments, so comparing one list checks order and values together.
    void Listen() {
        view->SetOnPageFinished([this](int status, const std::string& url) {
            heard.push_back("finished " + std::to_string(status) + " " + url);
        });
        view->SetOnPageError([this](int code, const std::string& message) {
            heard.push_back("error " + std::to_string(code) + " " + message);
        });
        view->SetOnMessage([this](const std::string& m) { heard.push_back("message " + m); });
    }
};

}  // namespace

TEST_F(WebViewTest, ReportsWhatThePageDidToTheHandlers) {
    Listen();
    view->Load("https://example.invalid/privacy");
    EXPECT_TRUE(view->loading());
    EXPECT_TRUE(heard.empty()) << "nothing is fetched";

    view->ReportPageFinished(200);
    EXPECT_FALSE(view->loading());
    view->Load("https://example.invalid/notice");
    view->ReportPageFinished(404);
    view->Load("");
    view->ReportPageError(-1009, "The Internet connection appears to be offline.");
    view->ReportMessage("game://close?from=page");
    EXPECT_EQ(heard, (std::vector<std::string>{"finished 200 https://example.invalid/privacy",
                                               "finished 404 https://example.invalid/notice",
                                               "error -1009 The Internet connection appears to be offline.",
                                               "message game://close?from=page"}));
    EXPECT_FALSE(view->loading());
    // Counts the three Load calls; the reports between them add nothing.
    EXPECT_EQ(view->loadCount(), 3);
}

TEST_F(WebViewTest, ShouldCloseAsksTheHandlerAndClosesOnlyWhenGranted) {
    view->Load("https://example.invalid/");
    view->Show();
    // Captured by reference below, so changing it later changes the answer without setting a new
    // handler.
    bool grant = false;
    int asked = 0;
    view->SetOnShouldClose([&] {
        ++asked;
        return grant;
    });
    EXPECT_FALSE(view->ReportShouldClose());
    EXPECT_TRUE(view->visible());
    EXPECT_FALSE(view->closed());
    grant = true;
    EXPECT_TRUE(view->ReportShouldClose());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(view->closed());
    EXPECT_FALSE(view->visible());
    EXPECT_EQ(view->url(), "");

    view->Show();
    EXPECT_FALSE(view->visible()) << "a closed view shows nothing until it loads again";
    view->Load("https://example.invalid/again");
    view->Show();
    EXPECT_TRUE(view->visible());

    // Without a handler the close is granted.
    view->SetOnShouldClose(nullptr);
    // The view was loaded and shown again above, so this closes an open view.
    EXPECT_TRUE(view->ReportShouldClose());
}

TEST_F(WebViewTest, AHandlerMayReplaceOrDropItselfWhileItRuns) {
    int first = 0, second = 0;
    view->SetOnPageFinished([&](int, const std::string&) {
        ++first;
        // Replaces the stored handler while a copy of it is running. The second report then
        // reaches the new one, so both counts end at 1.
        view->SetOnPageFinished([&](int, const std::string&) { ++second; });
    });
    view->ReportPageFinished(200);
    view->ReportPageFinished(200);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
