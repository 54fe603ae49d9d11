/*
 * Runs the bench in a test world with simulated input and a local HTTP server, and judges it
 * mostly by the lines it logs. The fixture creates the bench and steps frames until it has
 * started; the helpers then feed input and step further frames so that the streams deliver. Since
 * starting a test also echoes its key, the checks look at the last lines or count one given text.
 */
#include "devtools/DevtoolsFeature.h"
#include "devtools/framework/reactivetest/TestReactive.h"
#include "devtools/framework/reactivetest/UITestReactive.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "testkit/HttpTestServer.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace Norvane {
namespace {

class TestReactiveTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Installed before the bench is added, and the frames stepped afterwards let its Start run
        // and open the panel.
        DevtoolsFeature::Install();
        bench = Engine::GameObject::Create("Bench")->AddComponent<TestReactive>();
        world.StepFrames(2);
    }
    void TearDown() override { Engine::HttpClient::Dispose(); }

    // Types the text in one frame and lets its keys go up again.
    void Type(std::string_view text) {
        Engine::Input::TypeText(text);
        world.StepFrames(2);
    }
    // A left click on an empty corner of the screen.
    void Click() {
        Engine::Input::Tap({5, 5});
        world.StepFrames(2);
    }
    void Press(Engine::KeyCode key) {
        Engine::Input::PressKey(key);
        world.StepFrames(2);
    }
    // The bench's log lines, in order, without the logger's name.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        // Entries of the logger "L Log" start with this prefix: "[L Log]z" becomes "z". Lines from
        // elsewhere, such as the panel's, are left out.
        const std::string prefix = "[L Log]";
        for (const auto& e : world.Logs())
            if (e.text.compare(0, prefix.size(), prefix) == 0) out.push_back(e.text.substr(prefix.size()));
        return out;
    }
    int Count(std::string_view line) const {
        int n = 0;
        for (const auto& l : Lines())
            if (l == line) ++n;
        return n;
    }
    // Waits for work that takes real time, such as a fetch. It steps short frames and sleeps
    // between them, and gives up with false after 20 real seconds.
    bool WaitFor(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.StepFrames(1, 0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    TestReactive* bench = nullptr;
    // Stopped after the client (TearDown), so no kept-alive connection holds the stop.
    testkit::HttpTestServer server;
};

TEST_F(TestReactiveTest, OpensItsPanelAndKnowsItsSixKeys) {
    EXPECT_TRUE(UIMgr::GetPanel<UITestReactive>());
    std::vector<std::string> keys;
    for (const auto& [key, test] : bench->keyTable()) keys.push_back(key);
    // The table is a sorted map, so the keys come out in alphabetical order, not in the order
    // Start lists them.
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "d", "f", "g", "h", "s"}));
}

TEST_F(TestReactiveTest, DoubleClickCountsPressesGroupedByAQuarterSecondOfQuiet) {
    Type("a");
    Click();
    world.Step(0.1);
    Click();
    world.Step(0.2);
    EXPECT_EQ(Count("在检测"), 0) << "0.2 s after the second press the group is still open";
    // Brings the quiet to a little over 0.3 s, past the 0.25 s that closes the group.
    world.Step(0.1);
    std::vector<std::string> lines = Lines();
    // The echoed "a" and the two lines of the group.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "在检测");
    EXPECT_EQ(lines.back(), "按下次数2");

    Click();
    world.Step(0.5);
    EXPECT_EQ(Count("在检测"), 2);
    EXPECT_EQ(Count("按下次数2"), 1);
    EXPECT_EQ(Lines().back(), "在检测") << "a single press logs no count";
}

TEST_F(TestReactiveTest, OtherTextIsOnlyEchoedAndKeepsTheCurrentTest) {
    Type("d");
    // Holds the subscription itself, so the comparison below shows that the same test is still
    // running, not a new one of its kind.
    const Rx::DisposablePtr current = bench->CurrentSub;
    ASSERT_TRUE(current);
    Type("z");
    EXPECT_EQ(Lines().back(), "z");
    EXPECT_EQ(bench->CurrentSub, current);
    Press(Engine::KeyCode::T);
    // One line for the value at subscription and one for the flip by T.
    EXPECT_EQ(Count("值改变"), 2) << "the property test still runs";
    Type(" ");
    EXPECT_EQ(Lines().back(), "值改变") << "a single space is not echoed";
}

TEST_F(TestReactiveTest, ANewKeyEndsThePropertyTestSoTNoLongerFlipsIt) {
    Type("d");
    EXPECT_EQ(Count("值改变"), 1) << "the value at once";
    Press(Engine::KeyCode::T);
    Press(Engine::KeyCode::T);
    EXPECT_EQ(Count("值改变"), 3);
    Type("a");
    Press(Engine::KeyCode::T);
    // One line at the start plus two flips make 3; the third T adds none.
    EXPECT_EQ(Count("值改变"), 3);
}

TEST_F(TestReactiveTest, SpaceEndsThePictureFetchButNotTheCurrentTest) {
    // The server holds this answer back, so the fetch is still pending while the keys are tried.
    server.Delay("/slow.png");
    bench->pictureUrl = server.Url("/slow.png");
    Type("s");
    // Makes sure the request has reached the server before the pending count is read.
    ASSERT_TRUE(server.WaitForRequests("/slow.png", 1));
    EXPECT_EQ(bench->disposables->Count(), 1u);
    Type("d");
    EXPECT_EQ(Engine::HttpClient::Instance().Pending(), 1u) << "a key ends the current test, not the fetch";
    Type(" ");
    EXPECT_EQ(bench->disposables->Count(), 0u);
    EXPECT_EQ(Engine::HttpClient::Instance().Pending(), 0u);
    Press(Engine::KeyCode::T);
    EXPECT_EQ(Count("值改变"), 2) << "the property test goes on";
    // The late answer is let go and given ten frames, to show that the cancelled fetch reports no
    // failure.
    server.ReleaseDelayed();
    world.StepFrames(10);
    EXPECT_EQ(Count("请求错误"), 0);
}

TEST_F(TestReactiveTest, ThePictureFetchShowsThePictureOrLogsTheFailure) {
    // The picture goes to the image of the bench's screen.
    Engine::Texture2D picture(6, 3);
    const auto png = picture.EncodeToPNG();
    server.Body("/photos/sky.png", std::string(png.begin(), png.end()), "image/png");
    bench->pictureUrl = server.Url("/photos/sky.png");
    UITestReactive* panel = UIMgr::GetPanel<UITestReactive>();
    ASSERT_TRUE(panel);
    Engine::Image* image = panel->gameObject()->GetComponent<Engine::Image>();
    ASSERT_TRUE(image);
    Type("s");
    ASSERT_TRUE(WaitFor([&] { return image->spriteTexture() != nullptr; }));
    // The name comes from the last part of the URL, without its extension.
    EXPECT_EQ(Lines().back(), "sky");
    EXPECT_EQ(image->spriteSize(), (Engine::Vector2{6, 3}));
    EXPECT_EQ(image->spritePivot(), (Engine::Vector2{0, 0}));

    bench->pictureUrl = server.Url("/photos/none.png");
    Type("s");
    ASSERT_TRUE(WaitFor([&] { return Count("请求错误") == 1; }));
    EXPECT_EQ(image->sprite(), "sky") << "a failure keeps the picture shown";
}

TEST_F(TestReactiveTest, TheListTestLogsItsChangesInANewSetThatBecomesTheCurrentTest) {
    // This copy of the pointer keeps the old set alive after the bench lets go of it, so its state
    // can still be asked.
    const auto old = bench->disposables;
    Type("g");
    EXPECT_NE(bench->disposables, old);
    EXPECT_FALSE(old->IsDisposed()) << "the old set is dropped, not disposed";
    EXPECT_EQ(bench->CurrentSub, bench->disposables);
    std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    // The count observer subscribes first, yet its line follows the add or remove line: the order
    // comes from the collection, not from the subscriptions.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"add Index:0 Value:1", "1", "remove Index:0 Value:1", "0"}));
}

TEST_F(TestReactiveTest, TheTransformTestLogsEachNewPositionAndTheDispatcherTestLogsTheDriver) {
    Type("h");
    EXPECT_EQ(Lines().back(), "(0.0, 0.0, 0.0)");
    bench->transform()->SetPosition({1, 2, 3});
    world.StepFrames(2);
    EXPECT_EQ(Lines().back(), "(1.0, 2.0, 3.0)");
    // Logged once although several frames passed at this position.
    EXPECT_EQ(Count("(1.0, 2.0, 3.0)"), 1);
    Type("f");
    EXPECT_NE(Lines().back().find("MainThreadDispatcher"), std::string::npos);
    bench->transform()->SetPosition({4, 4, 4});
    world.StepFrames(2);
    EXPECT_EQ(Count("(4.0, 4.0, 4.0)"), 0) << "the transform test ended with the new key";
}

TEST_F(TestReactiveTest, ThePanelsToggleGatesTheButtonAndTheTextFollowsTheInput) {
    auto* panel = UIMgr::GetPanel<UITestReactive>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->toggle()->isOn());
    panel->button()->Press();
    // The panel does not log through "L Log", so the whole world log is searched.
    EXPECT_TRUE(world.LogContains("按下按钮"));
    world.ClearLogs();
    panel->toggle()->SetIsOn(false);
    EXPECT_FALSE(panel->button()->interactable());
    panel->button()->Press();
    EXPECT_FALSE(world.LogContains("按下按钮"));

    std::vector<std::string> seen;
    // Added after the panel's own binding, so each call already finds the new text copied: "h",
    // then "hi".
    panel->inputField()->onValueChanged.AddListener([&](const std::string&) { seen.push_back(panel->text()->text()); });
    panel->inputField()->SetText("h");
    panel->inputField()->SetText("hi");
    EXPECT_EQ(seen, (std::vector<std::string>{"h", "hi"}));
    EXPECT_EQ(panel->text()->text(), "hi");
}

}  // namespace
}  // namespace Norvane
