/*
 * Tests the scene screens and steps against a running world: lookup of screens by name, the block
 * cover opened and closed by an action list, the door's registration and the tuning panel's
 * switches. Objects that need references or values are built inactive, filled in and then
 * activated, so their start-up code finds everything in place. Checks that depend on something
 * being destroyed or closed come after a stepped frame.
 */
#include "rooms/GardenScenePanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "rooms/ActionsAction.h"
#include "rooms/BlockPanel.h"
#include "rooms/Indoor_02.h"
#include "rooms/Player8ScenePanel.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "rooms/RoomTest.h"
#include "rooms/RoomsTestSupport.h"
#include "rooms/SceneActions.h"
#include "rooms/ShowActions.h"

namespace Norvane {
namespace {

using namespace roomstest;

class SceneScreensTest : public RoomsTest {};

TEST_F(SceneScreensTest, SceneScreensAreFoundByNameExactlyWhileTheirSceneObjectLives) {
    // The second pass shows that the name can be taken again after the first scene is gone, and
    // that the lookup returns the new panel rather than the old one.
    for (int load = 0; load < 2; ++load) {
        Engine::GameObject* scene = Engine::GameObject::Create("Garden");
        Engine::GameObject* ui = Engine::GameObject::Create("GardenScenePanel", scene);
        ui->SetActive(false);
        auto* panel = ui->AddComponent<GardenScenePanel>();
        ui->SetActive(true);
        EXPECT_EQ(UIMgr::GetPanel("GardenScenePanel"), panel) << "load " << load;
        Engine::Destroy(scene);
        // The lookup is checked a frame after Destroy, not straight after the call.
        world.StepFrames(1);
        EXPECT_EQ(UIMgr::GetPanel("GardenScenePanel"), nullptr) << "load " << load;
    }

    // Room 8's twin: registered the same way; its two buttons do nothing.
    Engine::GameObject* room = Engine::GameObject::Create("Player8ScenePanel");
    room->SetActive(false);
    auto* twin = room->AddComponent<Player8ScenePanel>();
    twin->item1 = Engine::GameObject::Create("item1", room)->AddComponent<Engine::Button>();
    twin->item2 = Engine::GameObject::Create("item2", room)->AddComponent<Engine::Button>();
    room->SetActive(true);
    EXPECT_EQ(UIMgr::GetPanel("Player8ScenePanel"), twin);
    // Comparing the whole list catches a press that opens a Level1 screen as well as one that
    // closes or reorders them.
    const std::vector<UIPanel*> before = UIMgr::GetPanels(UILevel::Level1);
    twin->item1->Press();
    twin->item2->Press();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanels(UILevel::Level1), before);
}

TEST_F(SceneScreensTest, TheBlockCoverIsOneScreenClosedByNameOnce) {
    CopyContent("Blueprints/UI/BlockPanel.json");
    // Two block steps and one close step, as a scene's list would run them.
    auto* list = Engine::GameObject::Create("list")->AddComponent<ActionsAction>();
    // Both steps keep their default level, Level3, and ask for the same panel name, so the count
    // of 1 below shows that the second request adds no second cover.
    for (int i = 0; i < 2; ++i)
        list->actions.emplace_back(Engine::GameObject::Create("block", list->gameObject())->AddComponent<BlockAction>());
    list->Execute(list->gameObject(), {});
    auto* cover = UIMgr::GetPanel<BlockPanel>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->uiLevel(), UILevel::Level3);
    EXPECT_EQ(UIMgr::GetPanels(UILevel::Level3).size(), 1u);
    auto* close = Engine::GameObject::Create("close", list->gameObject())->AddComponent<ClosePanelAction>();
    close->panelName = "BlockPanel";
    // Replaces the two block steps, so the next run only closes. One close is enough after two
    // opens: requests for the cover are not counted.
    list->actions = {close};
    list->Execute(list->gameObject(), {});
    world.StepFrames(1);
    EXPECT_EQ(UIMgr::GetPanel<BlockPanel>(), nullptr);
    EXPECT_TRUE(UIMgr::GetPanels(UILevel::Level3).empty());
}

TEST_F(SceneScreensTest, RoomTwosDoorRunsTheDoorSetUp) {
    Engine::GameObject* go = Engine::GameObject::Create("Door");
    go->SetActive(false);
    auto* door = go->AddComponent<Indoor_02>();
    // Set before activation, so the door's start-up code already sees the character id.
    door->ChrId = 2;
    go->SetActive(true);
    // The instance is asked of PlayerDoor, not Indoor_02, which shows that activating the room's
    // own door type runs the shared registration.
    EXPECT_EQ(PlayerDoor::Instance(), door);
}

TEST_F(SceneScreensTest, TheTuningPanelSwitchesTheLightItsShadowsAndTheQualityLevel) {
    Engine::GameObject* go = Engine::GameObject::Create("RoomTest");
    go->SetActive(false);
    auto* tuning = go->AddComponent<RoomTest>();
    tuning->QualityLevelText = Engine::GameObject::Create("quality", go)->AddComponent<Engine::Text>();
    tuning->LightText = Engine::GameObject::Create("light", go)->AddComponent<Engine::Text>();
    tuning->ShadowText = Engine::GameObject::Create("shadow", go)->AddComponent<Engine::Text>();
    tuning->QualityPanelObj = Engine::GameObject::Create("panel", go);
    auto* light = Engine::GameObject::Create("sun", go)->AddComponent<Engine::Light>();
    tuning->realTimeLight = light;
    go->SetActive(true);
    // The label is filled by activation alone, before any button is used.
    EXPECT_EQ(tuning->QualityLevelText->text(), Engine::QualitySettings::CurrentName());
    tuning->IncreaseQualityLevel();
    // Compares with the setting as it stands after the call, so the test does not depend on the
    // names of the quality levels.
    EXPECT_EQ(tuning->QualityLevelText->text(), Engine::QualitySettings::CurrentName());

    tuning->LightSwitch();
    EXPECT_FALSE(light->enabled());
    EXPECT_EQ(tuning->LightText->text(), "灯光Off");
    tuning->ShadowSwitch();  // the light is off: nothing changes
    EXPECT_EQ(light->shadows(), Engine::LightShadows::None);
    // Still empty, because the refused switch does not write its label either.
    EXPECT_EQ(tuning->ShadowText->text(), "");
    // The light has to be on again before the shadow switch has an effect; it then goes from None
    // to Soft.
    tuning->LightSwitch();
    tuning->ShadowSwitch();
    EXPECT_EQ(light->shadows(), Engine::LightShadows::Soft);
    EXPECT_EQ(tuning->ShadowText->text(), "阴影On");
    tuning->ShadowSwitch();
    EXPECT_EQ(tuning->ShadowText->text(), "阴影Off");
    // The panel object starts out active, so this click hides it.
    tuning->OnClickQualityBtn();
    EXPECT_FALSE(tuning->QualityPanelObj->activeSelf());
}

}  // namespace
}  // namespace Norvane
