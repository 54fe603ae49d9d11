// A dream scene in the running program. A player reaches the sample of character 2 by taps: the
// map's dream place, the dream page's sweet-dream button, the episode and its confirmation; the
// loading screen loads the scene the episode's row names and the dream-scene player plays on it.
// In the console the narration types out while the scene's camera timeline runs (its light and
// speech bubble tracks act), taps go on, an option is chosen, and the finish reports the sweet
// dream to the local server. The sweet-dream page is the only screen of the program that opens
// a dream scene (a room opens none: its entry events play standing-picture dialogues), so the
// finish as from a room is a case of the player's own test (DialogueStoryPanelTest).
#include "app/testing/EndToEnd.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PFinishDream.h"
#include "story/eds/DialogueStoryPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane::App {
namespace {

using Norvane::DialogueStoryPanel;

constexpr const char* kPanel = "UIRoot/Canvas/Level1/DialogueStoryPanel";

class DreamSceneEndToEndTest : public ::testing::Test {
protected:
    // An object of the sample scene by its path from a root ("Stage/Lamp").
    Engine::GameObject* InScene(const std::string& path) const {
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName("Dream_201");
        const auto slash = path.find('/');
        Engine::GameObject* root = scene ? scene->FindRoot(path.substr(0, slash)) : nullptr;
        if (!root || slash == std::string::npos) return root;
        Engine::Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    static std::string Path(const std::string& below) { return std::string(kPanel) + "/" + below; }
    // From the main screen to the first sweet dream (the sample's episode) by taps.
    std::string PlayTheFirstSweetDream() {
        std::string out = e2e.Run("click map\nstep 6\nclick BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1019/sceneBtn\n"
                                  "step 1\nclick sweet_dream\nstep 2\n");
        out += e2e.Run("click sweetDreamLoopList/Content/SweetDreamItem\nstep 1\n");
        return out + e2e.Run("click Views/MessageBoxNormal/OKBtn\n");
    }

    EndToEnd e2e;
};

TEST_F(DreamSceneEndToEndTest, TheSampleSweetDreamIsReachedByTapsAndPlaysOverItsOwnScene) {
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = PlayTheFirstSweetDream();
    ASSERT_TRUE(e2e.StepUntil([] { return Engine::SceneManager::GetSceneByName("Dream_201") != nullptr; }, 10)) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return Norvane::UIMgr::GetPanel<DialogueStoryPanel>() != nullptr; }, 10)) << out;
    auto* lamp = InScene("Stage/Lamp")->GetComponent<Engine::Light>();
    const Engine::Color own = lamp->color();

    // Node 0: narration at camera point 1, which plays "Timeline_Rain_01" at once.
    out = e2e.Run("step 0.5\n");
    EXPECT_NE(out.find("screen DialogueStoryPanel (" + std::string(kPanel) + ")"), std::string::npos) << out;
    EXPECT_NE(lamp->color(), own) << "the light track blends the lamp";
    EXPECT_TRUE(InScene("Stage/Speech")->activeSelf()) << "the speech bubble shows";
    EXPECT_EQ(InScene("Stage/Speech")->transform()->Find("Bubble/Text")->gameObject()->GetComponent<Engine::Text>()->text(),
              "……");
    out = e2e.Run("step 3\n");
    EXPECT_NE(out.find("text   " + Path("content/asideDialog/asideDlgText") + " \"窗外的雨一直没有停。\""),
              std::string::npos)
        << out;
    EXPECT_FALSE(InScene("Stage/Speech")->activeSelf()) << "the bubble's clip is over";

    // Node 1: two lines of the character, each after a tap.
    out = e2e.Run("click " + Path("content/EmptyButton") + "\nstep 3\n");
    EXPECT_NE(out.find("text   " + Path("content/aIDialog/aIName") + " \"林夜\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"这么晚了，还没睡吗？\""), std::string::npos) << out;
    e2e.ExpectAllReachable("DialogueStoryPanel");

    // The menu toggle unfolds the backlog and leave buttons below it; the backlog holds the
    // lines so far and closes by its back button.
    out = e2e.Run("click " + Path("content/btnToggle") + "\nstep 0.5\n");
    e2e.ExpectAllReachable("DialogueStoryPanel");
    out = e2e.Run("click " + Path("content/toggleMenu/chatLogBtn") + "\nstep 0.5\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    EXPECT_NE(out.find("button " + Path("ChatLog/ChatLogBackBtn")), std::string::npos) << out;
    EXPECT_NE(out.find("/mContent \"这么晚了，还没睡吗？\""), std::string::npos) << "the backlog's line\n" << out;
    out = e2e.Run("click " + Path("ChatLog/ChatLogBackBtn") + "\nstep 0.5\n");
    EXPECT_EQ(out.find("button " + Path("ChatLog/ChatLogBackBtn")), std::string::npos) << out;
    out = e2e.Run("click " + Path("content/btnToggle") + "\nstep 0.5\n");

    out = e2e.Run("click " + Path("content/EmptyButton") + "\nstep 3\n");
    EXPECT_NE(out.find("\"要不要出来走走？\""), std::string::npos) << out;

    // Node 2: the options; the first is chosen.
    out = e2e.Run("click " + Path("content/EmptyButton") + "\nstep 0.5\n");
    EXPECT_NE(out.find("button " + Path("content/optionDialog/PlayerSelection0") + " \"好，我马上下来。\""),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("button " + Path("content/optionDialog/PlayerSelection1") + " \"今天太累了，改天吧。\""),
              std::string::npos)
        << out;
    e2e.ExpectAllReachable("DialogueStoryPanel");
    out = e2e.Run("click " + Path("content/optionDialog/PlayerSelection0") + "\nstep 3\n");
    EXPECT_NE(out.find("\"那我在楼下等你。\""), std::string::npos) << out;
    EXPECT_EQ(out.find("button " + Path("content/optionDialog")), std::string::npos) << "the options are gone";

    // The end: a fade to black, then the first play of the sweet dream is reported and the main
    // scene loads.
    out = e2e.Run("click " + Path("content/EmptyButton") + "\nstep 3\nscreens\n");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PFinishDream::Tag) == 1; }, 10)) << out;
    EXPECT_EQ(out.substr(out.find("> screens")).find("DialogueStoryPanel"), std::string::npos) << out;
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Main");
}

}  // namespace
}  // namespace Norvane::App
