// The words panel on its own: without a continuation it closes after its four seconds; its
// sequential display shows the texts one after another until the panel's time is over.
#include "story/spd/SayWordsPanel.h"
#include "story/spd/SayWordsPanelData.h"

#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "story/StoryFeature.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

class SayWordsPanelTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        StoryFeature::Install();
        auto screen = Engine::Resources::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Blueprints/UI/SayWordsPanel.json");
        ASSERT_TRUE(screen);
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Blueprints/UI/SayWordsPanel.json", *screen);
    }
    SayWordsPanel* Open(std::vector<std::string> texts, std::function<void()> callback) {
        auto data = std::make_shared<SayWordsPanelData>();
        data->contents = std::move(texts);
        data->callback = std::move(callback);
        return UIMgr::OpenPanel<SayWordsPanel>(UILevel::Level2, data, false);
    }
};

TEST_F(SayWordsPanelTest, WithoutAContinuationItClosesAfterFourSeconds) {
    SayWordsPanel* panel = Open({"一段话"}, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->contentCanvas()->sortingOrder(), panel->RootCanvas()->sortingOrder());
    world.Step(3.9);
    EXPECT_NE(UIMgr::GetPanel<SayWordsPanel>(), nullptr);
    world.Step(0.2);
    EXPECT_EQ(UIMgr::GetPanel<SayWordsPanel>(), nullptr);
}

TEST_F(SayWordsPanelTest, TheSequentialDisplayShowsTheTextsOneAfterAnotherUntilThePanelEnds) {
    int calls = 0;
    SayWordsPanel* panel = Open({"第一", "第二"}, [&] { ++calls; });
    ASSERT_NE(panel, nullptr);
    panel->ShowVoiceOver();
    EXPECT_EQ(panel->content()->text(), "第一");
    EXPECT_EQ(panel->count, 1);
    world.Step(1.5 + 1.5 + 0.8 + 0.05);
    EXPECT_EQ(panel->content()->text(), "第二");
    EXPECT_EQ(panel->count, 2);
    // The panel's four seconds end it during the second text; the display calls back no more.
    world.Step(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UIMgr::GetPanel<SayWordsPanel>(), nullptr);
    world.Step(5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Norvane
