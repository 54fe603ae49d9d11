/*
 * Runs the scene steps that present something to the player. Short steps do their work in
 * InstantExecute and return true; steps that take time run as routines and end by yielding offset
 * 0. The three timed screens share ShowScreenAction::Execute, which calls the subclass's Open and
 * waits on the panel it returns, so a subclass only supplies its data and panel type.
 */
#include "rooms/ShowActions.h"

#include "core/util/RandomHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "rooms/BackyardScene.h"
#include "rooms/GardenScenePanel.h"
#include "rooms/ShowImagePanel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/ShowMaskTipsPanel.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"

namespace Norvane {

void ClosePanelAction::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("panelName", panelName); }

bool ClosePanelAction::InstantExecute(Engine::GameObject*, const ActionList&, int) {
    // Looking the panel up first makes closing a screen that is not open a quiet no-op.
    if (UIMgr::GetPanel(panelName)) UIMgr::ClosePanel(panelName);
    return true;
}

void PlayAudioAction::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("audioId", audioId); }

bool PlayAudioAction::InstantExecute(Engine::GameObject*, const ActionList&, int) {
    // Has to come before the draw, since an empty list has no valid index; with three ids the draw
    // gives 0, 1 or 2.
    if (audioId.empty()) return true;
    const int id = audioId[static_cast<std::size_t>(RandomHelper::DrawBelow(static_cast<int64_t>(audioId.size())))];
    // Without an audio manager the step is silent but still done.
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id, false, false);
    return true;
}

void DebugAction::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("msg", msg); }

bool DebugAction::InstantExecute(Engine::GameObject*, const ActionList&, int) {
    Engine::Log::Info("{0} {1}", msg, static_cast<float>(Engine::Time::realtimeSinceStartup()));
    return true;
}

void ShowTipsAction::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("DocId", DocId);
    visitor.Field("autoClose", autoClose);
}

bool ShowTipsAction::InstantExecute(Engine::GameObject*, const ActionList&, int) {
    MessageTips::Show(DocId);
    // The flag is inverted because true means done: autoClose set returns false, which leaves the
    // step to Execute.
    return !autoClose;
}

Engine::Routine ShowTipsAction::Execute(Engine::Ref<Engine::GameObject>, ActionList, int, StepResult& result) {
    MessageTips::Show(DocId);
    co_await result.Yield(0);
}

void WaitSecondAction::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("waittime", waittime); }

Engine::Routine WaitSecondAction::Execute(Engine::Ref<Engine::GameObject>, ActionList, int, StepResult& result) {
    // A wait of 0 or less goes straight to the yield.
    if (waittime > 0) co_await Engine::WaitSeconds(waittime);
    co_await result.Yield(0);
}

// ShowScreenAction does not override VisitProperties itself, so each subclass has to call this
// from its own; otherwise the three times keep their defaults.
void ShowScreenAction::VisitTimes(Engine::PropertyVisitor& visitor) {
    visitor.Field("enter_time", enter_time);
    visitor.Field("stay_time", stay_time);
    visitor.Field("leave_time", leave_time);
}

Engine::Routine ShowScreenAction::Execute(Engine::Ref<Engine::GameObject>, ActionList, int, StepResult& result) {
    // The routine lives across frames, and the step may be destroyed while its screen is showing.
    // The loop therefore tests self before it reads uiPanel, and ends if either is gone.
    Engine::Ref<ShowScreenAction> self(this);
    // A null result leaves uiPanel empty, so the loop is never entered and the step ends at once.
    uiPanel = Open();
    while (self && self->uiPanel) co_await Engine::NextFrame{};
    co_await result.Yield(0);
}

void ShowImageAction::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("spritename", spritename);
    VisitTimes(visitor);
}

UIPanel* ShowImageAction::Open() {
    // New data is made for each opening, so a later change to the step's fields does not reach a
    // screen that is already showing.
    auto data = std::make_shared<ShowImagePanelData>();
    data->autoClose = true;
    data->spritename = spritename;
    data->entertime = enter_time;
    data->staytime = stay_time;
    data->leavetime = leave_time;
    return UIMgr::OpenPanel<ShowImagePanel>(UILevel::Level3, data, false);
}

void ShowMasktipsAction::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("content", content);
    VisitTimes(visitor);
}

UIPanel* ShowMasktipsAction::Open() {
    // Carries the text and times only; unlike the image and effect steps, no autoClose is set
    // here.
    auto data = std::make_shared<ShowMaskTipsPanelData>();
    data->content = content;
    data->entertime = enter_time;
    data->staytime = stay_time;
    data->leavetime = leave_time;
    return UIMgr::OpenPanel<ShowMaskTipsPanel>(UILevel::Level3, data, false);
}

void SpecialEffectAction::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("spritename", spritename);
    // Without template values the eases stay OutBack and InBack, and the constructor's 0.8 s
    // applies to entering and leaving, with a stay of 0.
    visitor.Enum("enterEase", enterEase);
    visitor.Enum("leaveEase", leaveEase);
    VisitTimes(visitor);
}

UIPanel* SpecialEffectAction::Open() {
    auto data = std::make_shared<SpecialEffectPanelData>();
    data->spritename = spritename;
    data->autoClose = true;
    data->entertime = enter_time;
    data->staytime = stay_time;
    data->leavetime = leave_time;
    data->enterEase = enterEase;
    data->leaveEase = leaveEase;
    return UIMgr::OpenPanel<SpecialEffectPanel>(UILevel::Level3, data, false);
}

Engine::Routine CameraEffectAction::Execute(Engine::Ref<Engine::GameObject>, ActionList, int, StepResult& result) {
    if (BackyardScene* garden = BackyardScene::Instance()) {
        if (Engine::Button* cola = garden->Cola.Get()) cola->gameObject()->SetActive(false);
        Engine::Transform* under = garden->transform();
        // Clearing before adding keeps a repeated run from stacking a second copy under the scene.
        UIEffects::ClearEffect(kEffect, under);
        UIEffects::AddEffect(kEffect, under, garden->gardenScenePanel.Get());
        // Neither garden nor under is used after this wait, so the scene may go away in the
        // meantime. The cola stays hidden, as nothing in this step switches it back on.
        co_await Engine::WaitSeconds(kSeconds);
    }
    co_await result.Yield(0);
}

}  // namespace Norvane
