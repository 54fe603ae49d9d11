/*
 * Drives the UI walk-through and the image loader demo in a test world, mostly as a user would see
 * them. The first fixture installs the devtools feature and then wakes an Example, so its tests
 * begin with the menu open. They fetch panels from UIMgr by type, and a frame is stepped after a
 * press before a closed panel is expected to be gone. The second fixture serves pictures from a
 * local HTTP server and mixes real waiting for the network with stepped game time for the demo's
 * pauses.
 */
#include "devtools/DevtoolsFeature.h"
#include "devtools/framework/uiexample/Example.h"
#include "devtools/framework/uiexample/ImageLoaderExample.h"
#include "devtools/framework/uiexample/UIEventID.h"
#include "devtools/framework/uiexample/UIGamePanel.h"
#include "devtools/framework/uiexample/UIMenuPanel.h"
#include "devtools/framework/uiexample/UISectionPanel.h"
#include "devtools/framework/uiexample/UISettingPanel.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "testkit/HttpTestServer.h"
#include "testkit/WorldTest.h"
#include "ui/atlas/ColorHelp.h"
#include "ui/panels/QMsg.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/ResLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace Norvane {
namespace {

// Climbs from the object to its root and puts each parent's name in front, so the play button's
// path ends in "UIMenuPanel/BtnPlay". The object must not be null.
std::string PathOf(const Engine::GameObject* go) {
    std::string path;
    for (const Engine::Transform* t = go->transform(); t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

class UIExampleTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        DevtoolsFeature::Install();
        Engine::GameObject::Create("UIExample")->AddComponent<Example>();
        world.StepFrames(2);
    }
    // A real tap on the button's centre.
    void Tap(Engine::Button* button) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(button);
        ASSERT_TRUE(world.Click(PathOf(button->gameObject()))) << PathOf(button->gameObject());
        world.StepFrames(1);
    }
    // A closed panel, for which UIMgr returns null, counts as not shown, just like one hidden by
    // itself or through a parent.
    static bool Shown(UIPanel* panel) { return panel && panel->gameObject()->activeInHierarchy(); }
};

TEST_F(UIExampleTest, TheWalkThroughGoesFromTheMenuToASectionAndBack) {
    auto* menu = UIMgr::GetPanel<UIMenuPanel>();
    ASSERT_TRUE(Shown(menu));
    EXPECT_EQ(menu->gameObject()->name(), "UIMenuPanel");
    EXPECT_EQ(menu->imageBg()->color(), (Engine::Color{1, 1, 1, 1}));

    Tap(menu->btnPlay());
    EXPECT_TRUE(world.LogContains("on btn play clicked"));
    auto* sections = UIMgr::GetPanel<UISectionPanel>();
    ASSERT_TRUE(Shown(sections));
    EXPECT_FALSE(Shown(menu)) << "the menu is hidden, not closed";
    // The same pointer as before shows that the menu was kept rather than made anew.
    EXPECT_EQ(UIMgr::GetPanel<UIMenuPanel>(), menu);

    // Exactly four section buttons, named and labelled Section1 to Section4, beside the template.
    Engine::GameObject* row = sections->sectionButton(0)->gameObject()->transform()->parent()->gameObject();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < row->transform()->childCount(); ++i) {
        Engine::GameObject* child = row->transform()->GetChild(i)->gameObject();
        // The inactive SectionBtn pattern is a child of the same row, so only active children are
        // counted.
        if (child->activeSelf()) names.push_back(child->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Section1", "Section2", "Section3", "Section4"}));
    EXPECT_EQ(sections->sectionButton(2)->GetComponentsInChildren<Engine::Text>().front()->text(), "Section3");
    // Indices run from 0 to 3 for the four sections; one past the end gives null.
    EXPECT_FALSE(sections->sectionButton(4));

    // Index 2 is the third button, hence "Section 3" in the greeting below.
    Tap(sections->sectionButton(2));
    auto* game = UIMgr::GetPanel<UIGamePanel>();
    ASSERT_TRUE(Shown(game));
    EXPECT_EQ(game->text()->text(), "Hello,You are in Section 3");
    EXPECT_FALSE(Shown(sections));

    Tap(game->backButton());
    world.StepFrames(1);
    EXPECT_FALSE(UIMgr::GetPanel<UIGamePanel>());
    // The chooser was only hidden while the game panel was open, so coming back must show the same
    // object.
    ASSERT_EQ(UIMgr::GetPanel<UISectionPanel>(), sections);
    EXPECT_TRUE(Shown(sections));
    names.clear();
    for (std::size_t i = 0; i < row->transform()->childCount(); ++i)
        if (row->transform()->GetChild(i)->gameObject()->activeSelf()) names.push_back(row->transform()->GetChild(i)->name());
    EXPECT_EQ(names.size(), 4u) << "showing the chooser again makes no more buttons";

    Tap(sections->backButton());
    world.StepFrames(1);
    EXPECT_FALSE(UIMgr::GetPanel<UISectionPanel>());
    // Closing the chooser brings the hidden menu back into view.
    EXPECT_TRUE(Shown(UIMgr::GetPanel<UIMenuPanel>()));
}

TEST_F(UIExampleTest, TheSettingsMessageTintsOnlyTheMenu) {
    auto* menu = UIMgr::GetPanel<UIMenuPanel>();
    ASSERT_TRUE(menu);
    // A message of another id only logs "Process".
    world.ClearLogs();
    // 3002 lies right after ChangeMenuColor (3001), the id the menu reacts to. The message is
    // handed straight to the panel, so no dispatch is involved.
    auto other = QMsg::Allocate(3002);
    menu->ProcessMsg(3002, other.get());
    EXPECT_TRUE(world.LogContains("Process"));
    EXPECT_FALSE(world.LogContains("Process EventId"));
    EXPECT_EQ(menu->imageBg()->color(), (Engine::Color{1, 1, 1, 1}));

    UIMgr::OpenPanel<UISettingPanel>(UILevel::Level2, nullptr, "", "Resources/UISettingPanel");
    world.StepFrames(1);
    auto* settings = UIMgr::GetPanel<UISettingPanel>();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(world.LogContains("[ UISettingPanel:]show"));
    // Press runs the click without a pointer, and no frame is stepped before the checks, so the
    // message must reach the menu within this call.
    settings->eventButton()->Press();
    EXPECT_TRUE(world.LogContains("UIMenuPanel:Process EventId 3001"));
    // The shared parser reads "#RRGGBBAA".
    EXPECT_EQ(menu->imageBg()->color(), ColorHelp::HtmlStringToColor("#00FFFFFF"));
    // White is the colour the menu starts with, so this proves that a tint took place.
    EXPECT_NE(menu->imageBg()->color(), (Engine::Color{1, 1, 1, 1}));

    // The other screens take no framework messages.
    world.ClearLogs();
    settings->ProcessMsg(3001, nullptr);
    EXPECT_TRUE(world.LogContains("[ UISettingPanel:]3001"));
    EXPECT_TRUE(world.LogContains("[ UISettingPanel:]ProcessMsg 3001 is not implemented"));
    settings->backButton()->Press();
    world.StepFrames(1);
    EXPECT_FALSE(UIMgr::GetPanel<UISettingPanel>());
}

TEST_F(UIExampleTest, TheMenuOpensTheSettingsPopUpAboveItself) {
    auto* menu = UIMgr::GetPanel<UIMenuPanel>();
    ASSERT_TRUE(menu);
    menu->btnSetting()->Press();
    world.StepFrames(1);
    EXPECT_TRUE(world.LogContains("on btn setting clicked"));
    auto* settings = UIMgr::GetPanel<UISettingPanel>();
    ASSERT_TRUE(Shown(settings));
    EXPECT_EQ(settings->uiLevel(), UILevel::Level2);
    // A pop-up on Level2 leaves the menu visible, whereas opening the chooser hides it.
    EXPECT_TRUE(Shown(menu));
}

// Gives the file bytes of a picture whose pixels are never set; the tests tell pictures apart by
// size alone.
std::string Png(int w, int h) {
    Engine::Texture2D t(w, h);
    const auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

class ImageLoaderExampleTest : public testkit::WorldTest {
protected:
    // TearDown runs before the fixture's members are destroyed, so the client is shut down while
    // the server still exists.
    void TearDown() override { Engine::HttpClient::Dispose(); }
    ImageLoaderExample* Make(const std::string& url) {
        auto* go = Engine::GameObject::Create("Loader");
        image = Engine::GameObject::Create("Image", go)->AddComponent<Engine::Image>();
        // The placeholder's name and its 1 x 1 size let a test see whether the demo replaced it.
        image->SetSprite("before", {1, 1});
        auto* demo = go->AddComponent<ImageLoaderExample>();
        // No frame has been stepped since the component was added, so the address is in place
        // before Start reads it.
        demo->imageUrl = url;
        return demo;
    }
    // Frames of a millisecond while a fetch is on the wire, so game time barely moves.
    bool WaitFor(const std::function<bool()>& done) {
        // The limit is wall-clock time, because the fetch does not follow the world's clock; after
        // 20 s the wait gives up and the test fails.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.StepFrames(1, 0.001);
            // Real time for the fetch to proceed between the checks.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void WriteLocalPicture(int w, int h) {
        // The folder and name must match ImageLoaderExample::kLocalPicture, or the demo finds no
        // file.
        const auto file = std::filesystem::path(world.persistentPath()) / "Workspaces" / "lM1wmsLQtfzRQc6fsdEU.jpg";
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the demo reads it. The bytes are PNG despite the .jpg name.
        std::ofstream(file, std::ios::binary) << Png(w, h);
    }
    // Counts exact matches only, so other error lines do not disturb the count of the demo's
    // "true" and "false".
    int ErrorLines(std::string_view text) {
        int n = 0;
        for (const auto& e : world.Logs())
            if (e.level == Engine::LogLevel::Error && e.text == text) ++n;
        return n;
    }
    testkit::HttpTestServer server;
    Engine::Image* image = nullptr;
};

TEST_F(ImageLoaderExampleTest, ShowsTheNetworkPictureThenTheLocalOne) {
    server.Body("/demo/picture.png", Png(16, 8), "image/png");
    // 4 x 2 here against 16 x 8 from the network, so the size tells which picture is showing.
    WriteLocalPicture(4, 2);
    auto* demo = Make(server.Url("/demo/picture.png"));
    ASSERT_TRUE(WaitFor([&] { return image->sprite() != "before"; }));
    EXPECT_EQ(ErrorLines("true"), 1);
    // The sprite is named after the last part of the address without its extension.
    EXPECT_EQ(image->sprite(), "picture");
    EXPECT_EQ(image->spriteSize(), (Engine::Vector2{16, 8}));
    EXPECT_EQ(image->spriteRect(), Engine::Rect(0, 0, 16, 8));
    EXPECT_EQ(image->spritePivot(), (Engine::Vector2{0.5f, 0.5f}));
    // This copy keeps the loader reachable after the demo has let go of it, so that its recycled
    // state can be checked.
    auto first = demo->loader();
    ASSERT_TRUE(first);

    // Just over the 5 s wait that follows the start of the load; the 1 s step after it also covers
    // the pause before the second load.
    world.Step(5.1);
    EXPECT_FALSE(demo->loader()) << "the first loader went back to the pool after 5 s";
    EXPECT_TRUE(first->IsRecycled());
    world.Step(1);
    EXPECT_EQ(image->sprite(), "lM1wmsLQtfzRQc6fsdEU");
    EXPECT_EQ(image->spriteSize(), (Engine::Vector2{4, 2}));
    EXPECT_EQ(ErrorLines("true"), 2);
    // The second loader is held for 5 s as well.
    world.Step(5.1);
    EXPECT_FALSE(demo->loader());
}

TEST_F(ImageLoaderExampleTest, AFailedLoadLogsFalseAndLeavesTheImageAsItWas) {
    Make(server.Url("/demo/none.png"));
    ASSERT_TRUE(WaitFor([&] { return ErrorLines("false") == 1; }));
    EXPECT_EQ(image->sprite(), "before");
    // No local picture either.
    world.Step(6.1);
    // The 6.1 s cover the first loader's 5 s and the 1 s pause, so by now the second load has
    // failed too and logged its own line.
    EXPECT_EQ(ErrorLines("false"), 2);
    EXPECT_EQ(image->sprite(), "before");
    EXPECT_EQ(image->spriteSize(), (Engine::Vector2{1, 1}));
}

}  // namespace
}  // namespace Norvane
