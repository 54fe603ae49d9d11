#include "rooms/ShowActions.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "rooms/ActionsAction.h"
#include "rooms/BackyardScene.h"
#include "rooms/GardenScenePanel.h"
#include "rooms/RoomsTestSupport.h"
#include "rooms/SceneActions.h"
#include "rooms/ShowImagePanel.h"
#include "ui/dialogs/ShowMaskTipsPanel.h"
#include "ui/dialogs/SpecialEffectPanel.h"

namespace Norvane {
namespace {

using namespace roomstest;

class ShowActionsTest : public RoomsTest {
protected:
    ActionsAction* NewList(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<ActionsAction>();
    }
    template <class T>
    T* Add(ActionsAction* list) {
        T* step = Engine::GameObject::Create("step", list->gameObject())->AddComponent<T>();
        list->actions.emplace_back(step);
        return step;
    }
    // A last step that records when the list reached it.
    Engine::GameObject* Marker(ActionsAction* list) {
        Engine::GameObject* shown = Engine::GameObject::Create("marker");
        shown->SetActive(false);
        auto* on = Add<ActiveAction>(list);
        on->target = shown;
        on->active = true;
        return shown;
    }
    void Run(ActionsAction* list, int& done) {
        list->Execute(list->gameObject(), [&done] { ++done; });
    }
};

TEST_F(ShowActionsTest, ToastsAndWaitsFinishWhenTheirRulesSay) {
    // Without autoClose the toast step is done inside the runner's loop.
    ActionsAction* quick = NewList("quick");
    Add<ShowTipsAction>(quick)->DocId = 247;
    Add<DebugAction>(quick)->msg = "tip shown";
    int quickDone = 0;
    Engine::Log::StartCapture();
    Run(quick, quickDone);
    Engine::Log::StopCapture();
    EXPECT_EQ(quickDone, 1);
    EXPECT_TRUE(Engine::Log::CapturedContains("tip shown "));

    // With autoClose the toast is asked twice, the list goes on a frame later, the player sees one.
    AllToasts();  // the first toast is on show
    world.Step(2);
    ActionsAction* slow = NewList("slow");
    auto* tips = Add<ShowTipsAction>(slow);
    tips->DocId = 248;
    tips->autoClose = true;
    Engine::GameObject* reached = Marker(slow);
    int slowDone = 0;
    Run(slow, slowDone);
    EXPECT_FALSE(reached->activeSelf());
    EXPECT_EQ(slowDone, 0);
    world.StepFrames(3, 0.0);
    EXPECT_TRUE(reached->activeSelf());
    EXPECT_EQ(slowDone, 1);
    world.Step(0.5);  // both requests have reached the toast layer, which shows the text once
    const std::vector<std::string> toasts = AllToasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "doc 248"), 1);

    // A wait of 0 or below does not wait; a positive one waits in game time.
    for (float wait : {0.0f, -1.0f}) {
        ActionsAction* list = NewList("nowait");
        Add<WaitSecondAction>(list)->waittime = wait;
        int done = 0;
        Run(list, done);
        world.StepFrames(2, 0.0);
        EXPECT_EQ(done, 1) << wait;
    }
    ActionsAction* waiting = NewList("wait");
    Add<WaitSecondAction>(waiting)->waittime = 0.5f;
    int waited = 0;
    Run(waiting, waited);
    world.Step(0.4);
    EXPECT_EQ(waited, 0);
    world.Step(0.2);
    EXPECT_EQ(waited, 1);
}

TEST_F(ShowActionsTest, ScreenStepsLastTheirShowOrEndWhenTheirScreenIsClosedElsewhere) {
    // The picture step: 0.5 + 1 + 0.5 s, then the pop-up closes itself and the list goes on.
    ActionsAction* picture = NewList("picture");
    auto* show = Add<ShowImageAction>(picture);
    show->spritename = "pic";
    show->enter_time = 0.5f;
    show->stay_time = 1;
    show->leave_time = 0.5f;
    int pictureDone = 0;
    Run(picture, pictureDone);
    auto* pop = UIMgr::GetPanel<ShowImagePanel>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(show->uiPanel.Get(), pop);
    EXPECT_EQ(pop->uiLevel(), UILevel::Level3);
    world.Step(1.9);
    EXPECT_EQ(pictureDone, 0);
    world.Step(0.2);
    EXPECT_EQ(UIMgr::GetPanel<ShowImagePanel>(), nullptr);
    EXPECT_EQ(pictureDone, 1);

    // A long sliding tip closed by a parallel list's close step: the step ends on the next frame.
    ActionsAction* tip = NewList("tip");
    auto* mask = Add<ShowMasktipsAction>(tip);
    mask->content = "获得：cola";
    mask->stay_time = 30;
    int tipDone = 0;
    Run(tip, tipDone);
    ASSERT_NE(UIMgr::GetPanel<ShowMaskTipsPanel>(), nullptr);
    ActionsAction* closer = NewList("closer");
    Add<ClosePanelAction>(closer)->panelName = "NoSuchPanel";  // nothing to close: the list goes on
    Add<ClosePanelAction>(closer)->panelName = "ShowMaskTipsPanel";
    int closerDone = 0;
    Run(closer, closerDone);
    EXPECT_EQ(closerDone, 1);
    // The screen goes at the end of the frame; the step sees it gone and ends with its offset.
    world.StepFrames(3, 0.0);
    EXPECT_EQ(tipDone, 1);

    // The sprite effect opens with its step's values on Level3.
    ActionsAction* effect = NewList("effect");
    Add<SpecialEffectAction>(effect)->spritename = "flash";
    int effectDone = 0;
    Run(effect, effectDone);
    auto* flash = UIMgr::GetPanel<SpecialEffectPanel>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->uiLevel(), UILevel::Level3);
    world.Step(2);
    EXPECT_EQ(effectDone, 1);
}

TEST_F(ShowActionsTest, TheColaEffectNeedsTheGardenAndHoldsTheListForItsTime) {
    ActionsAction* alone = NewList("alone");
    Add<CameraEffectAction>(alone);
    int aloneDone = 0;
    Run(alone, aloneDone);
    world.StepFrames(2, 0.0);
    EXPECT_EQ(aloneDone, 1) << "no garden scene: it ends at once";

    CopyContent("Blueprints/Effects/Effect_Garden_Cola.json");
    Engine::GameObject* scene = Engine::GameObject::Create("Garden");
    scene->SetActive(false);
    Engine::GameObject* ui = Engine::GameObject::Create("GardenScenePanel", scene);
    auto* panel = ui->AddComponent<GardenScenePanel>();
    panel->cola = Engine::GameObject::Create("cola", ui)->AddComponent<Engine::Button>();
    auto* garden = scene->AddComponent<BackyardScene>();
    garden->gardenScenePanel = panel;
    scene->SetActive(true);
    ASSERT_EQ(BackyardScene::Instance(), garden);
    garden->Cola->gameObject()->SetActive(true);

    ActionsAction* cola = NewList("cola");
    Add<CameraEffectAction>(cola);
    int colaDone = 0;
    Run(cola, colaDone);
    EXPECT_FALSE(garden->Cola->gameObject()->activeSelf());
    EXPECT_NE(Engine::FindChild(scene, CameraEffectAction::kEffect), nullptr);
    world.Step(2.4);
    EXPECT_EQ(colaDone, 0);
    world.Step(0.2);
    EXPECT_EQ(colaDone, 1);
    Engine::Destroy(scene);
    world.StepFrames(1);
    EXPECT_EQ(BackyardScene::Instance(), nullptr);
}

}  // namespace
}  // namespace Norvane
