#pragma once
// The guide runner: the screen on AlwayTop (sort index 20100) that runs the server's guides over
// every other screen. GuideProxy opens it when guide data first arrives; it stays until the
// restart.
//
// At the end of every frame (while ShowGuideTest is on and no guide runs) the first pending group
// (state 0) whose first step's screen is open, active, on top and consents (HandleGuideStart)
// starts. A step then:
//   waits for its screen (`window`, by UIMgr::GetPanel) and for its consent, every frame;
//   blocks input (the mask over fullScreen, nothing darkened) and looks for the target (below the
//     screen at `actionPath`, or through the screen's HandleGuideUIData), every frame or every
//     `delay` real seconds;
//   cuts the spotlight over the target, places the tap area (maskBtn), the frame (cloneTarget)
//     and its decoration by the step's type, types `desc` into the talk box, and waits for the
//     gesture of `actionType` on the tap area (or a SimulationClick, 2057);
//   acts: types 1 and 11 go on 0.2 real seconds later; types 2, 6 and 10 hand the gesture to the
//     screen (HandleGuideAction), which calls the continuation when its reaction is over;
//     type 5 goes on by itself after two closings of the spotlight, 1 real second apart.
// Dialogue steps (type 3) and caption steps (type 4) hand the screen over to the story's screens
// (the entries of guide/GuidePorts.h) and go on when those call back. Every finished step is reported to the server
// (PFinishAction) when the next one starts; `next` -1, or the step's own id, ends the guide once
// the server has acknowledged the last step.
//
// A guide that cannot go on ends cleanly: a step without a row, a dialogue or caption step whose
// actionData is not an id (or whose dialogue kind is unknown), or a report the server refuses
// clears IsGuiding, hides the mask and the tap area and logs one line; that group is not started
// again until the restart, so a later group can run.
//
// IsGuiding is process-wide: set while a guide runs, cleared when it ends and when the runner is
// destroyed. Screens read it to hold back their own pop-ups, swipes and jumps.
#include "guide/GuideProxy.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include "engine/DelayedCalls.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

struct GuideAction;
class RectGuideCtrl;

class GuidePanelData : public UIPanelData {};

class GuidePanel : public UIPanel {
public:
    static constexpr const char* NAME = "GuidePanel";
    static constexpr int kLayerSortIndex = 20100;
    static constexpr float SwipeDistance = 200;

    bool IsGuideLayer() const override { return true; }
    static constexpr float offsetX = 30;
    static constexpr float offsetY = 30;
    static constexpr double kActionPause = 0.2;     // real seconds after a type 1 or 11 gesture
    static constexpr double kShrinkInterval = 1.0;  // real seconds between the closings of type 5
    static constexpr double kTypingInterval = 0.045;

    // A guide runs (process-wide).
    static bool IsGuiding();
    // A start check is in progress.
    static bool IsChecking();

    // Starts the step routine for one action (stopping the running one).
    void BeginStart(int guideId);
    // The start check: a pending group whose first step's screen is on top and consents starts.
    void CheckGuideData();
    // Acts on the current step's gesture.
    void DoAction();

    // ---- gestures on the tap area ----
    void OnMaskBtnClick();
    void OnMaskClick();
    void OnMaskPress();
    void OnMaskLongPress();
    void OnSwipeUp(float length);
    void OnSwipeDown(float length);
    void OnSwipeLeft(float length);
    void OnSwipeRight(float length);

    // ---- the talk box and the tip bubble ----
    void AnchorLowerCenterDlg();
    void AnchorUpperCenterDlg();
    void AnchorUpperLeft();
    void AnchorUpperCenter();
    void AnchorUpperRight();
    void AnchorMiddleRight();
    void AnchorLowerRight();
    void AnchorLowerCenter();
    void AnchorLowerLeft();
    void AnchorMiddleLeft();
    void AnchorCenter();

    void ProcessMsg(int eventId, QMsg* msg) override;

    // ---- parts (the screen template's, or made when it has none) ----
    Engine::Ref<RectGuideCtrl> rectMask;
    Engine::Ref<Engine::RectTransform> fullScreen;
    Engine::Ref<Engine::Button> maskBtn;
    Engine::Ref<Engine::RectTransform> cloneTarget;
    Engine::Ref<Engine::GameObject> targetEdge;
    Engine::Ref<Engine::Button> tipsBtn;
    Engine::Ref<Engine::Text> tipslbl;
    Engine::Ref<Engine::RectTransform> arrow;
    Engine::Ref<Engine::RectTransform> talkRoot;
    Engine::Ref<Engine::Image> imgbg;
    Engine::Ref<Engine::Image> talkIcon;
    Engine::Ref<Engine::Text> talkContent;

    // ---- state ----
    const GuideAction* _GuideAction = nullptr;  // the current step
    bool IsBlockEvents = true;                  // every gesture is ignored while set
    bool isNeedClick = false;                   // a step waits for its gesture (2057 takes it)
    Engine::Ref<Engine::GameObject> orginTarget;
    Engine::Ref<UIPanel> wnd;                   // the screen of the current step
    GuideProxy::GuideList guideDatas;
    std::array<std::function<void()>, 8> Functionlst;
    std::array<Engine::Vector2, 8> AnchorV2{};

    // Whether the step routine / the typing routine runs.
    bool StepRunning() const;
    bool TalkRunning() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnDisable() override;
    void OnAfterDestroy() override;
    void ClearUIComponents() override;

private:
    Engine::Routine CheckLoop();
    Engine::Routine StartGuide(int id);
    Engine::Routine TalkType(const GuideAction* step, bool simple);
    Engine::Routine WhiteWordsType(const GuideAction* step);
    Engine::Routine StartTalk(std::string content);

    void BuildParts();
    void CheckStart();
    void GuideOver();
    void ReportStep(const GuideAction* step);
    // Ends the running guide without going on (`line`, when given, is logged as an error).
    void EndGuide(std::string_view line);
    void ShowMask();
    void HideMask();
    void BlockingEvents();
    void UnblockingEvents();
    void SetWeakTargetBtn();
    void ClearTargetRes();
    void LoadTargetRes(const GuideAction& step);
    void LayOut(const GuideAction& step, Engine::RectTransform* target);
    void Shrink(const GuideAction& step);
    void OnGesture(const char* name, int actionType, float length = SwipeDistance);
    void StartTyping(const std::string& content);
    void KillStepCalls();
    void SetMaskAlpha(float alpha);
    // The screen of the step is there and consents.
    bool Consents(const GuideAction* step);

    void OnGuideDataUpdate(int key, const EventArgs& args);
    void OnSimulationClick(int key, const EventArgs& args);
    void OnPanelEvent(int key, const EventArgs& args);

    Engine::RoutineHandle curCo;
    Engine::RoutineHandle _StartTalk;
    Engine::RoutineHandle checkCo_;
    std::vector<Engine::DelayHandle> stepCalls_;
    int runningGroup_ = 0;
    std::vector<int> heldBack_;  // groups ended without going on: not started again
};

}  // namespace Norvane
