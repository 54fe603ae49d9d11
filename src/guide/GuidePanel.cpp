/*
 * Runs the guide over the other screens, one step at a time. A check at the end of each frame
 * looks for a waiting group whose screen consents; BeginStart then launches StartGuide, which
 * waits for the screen and the target, lays the tap area and spotlight over it and opens the
 * input. A matching gesture or a simulated click reaches DoAction, which ends in BeginStart with
 * the next id, while dialogue and caption steps return there through port callbacks. An id of -1
 * or a repeated id leads to GuideOver, a failure to EndGuide. IsBlockEvents gates the input
 * throughout.
 */
#include "guide/GuidePanel.h"

#include "guide/GuidePorts.h"
#include "guide/NewFuncUnlockPanel.h"
#include "guide/RectGuideCtrl.h"

#include "core/boot/GamePlayManager.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "protocol/SprotoType/GuideData.h"
#include "tables/DocModel.h"
#include "tables/GuideActionModel.h"
#include "tables/GuideActionType.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/DragableEventListener.h"
#include "ui/widgets/PointerEventListener.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <any>

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(GuidePanel)

namespace {

// Shared by all panels so that the static IsGuiding needs no instance. It stays true between the
// steps of a group and falls in GuideOver's answer, in EndGuide and when the panel is destroyed.
bool gGuiding = false;
// True just while CheckStart runs. CheckStart calls into other screens, and this keeps such a call
// from starting a second check inside the first.
bool gChecking = false;

// Registers a reset for both flags, since they outlive any panel. The constant exists to run the
// registration during static initialisation; its value is not read.
[[maybe_unused]] const bool kFlagsReset = Engine::StaticState::Register([] {
    gGuiding = false;
    gChecking = false;
});

using Engine::Vector2;
using Engine::Vector3;

// The name LoadTargetRes gives the decoration. ClearTargetRes and LayOut find it again by this
// name alone.
constexpr const char* kResChild = "res";
constexpr const char* kDecorationFolder = "Prefabs/GuideAdapt/";

// Both an empty text and "-1" count as not filled in. An actionUIData of "-1", for example, makes
// StartGuide search the screen by actionPath instead.
bool NoValue(const std::string& text) { return text.empty() || text == "-1"; }

// Null for a null object and for one whose transform is not a RectTransform, so callers test a
// single result.
Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
}

// The part at `name` below `parent`, or a new UI object there, placed by `place` when made.
Engine::GameObject* Node(Engine::GameObject* parent, const char* name,
                         void (*place)(Engine::RectTransform&) = nullptr) {
    // A part that exists already is returned as it is: `place` is skipped and its own layout kept.
    if (Engine::GameObject* found = PanelParts::Find<Engine::GameObject>(parent, name)) return found;
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<Engine::RectTransform>();
    if (place) place(*rect);
    return go;
}

// Anchors on opposite corners with a zero size delta make the rectangle equal to its parent's and
// let it follow when the parent is resized.
void Stretch(Engine::RectTransform& r) {
    r.SetAnchors({0, 0}, {1, 1});
    r.SetPivot({0.5f, 0.5f});
    r.SetSizeDelta({0, 0});
    r.SetAnchoredPosition({0, 0});
}

// Anchor and pivot are both the bottom middle, so the 600 by 160 box grows upwards from the
// parent's lower edge.
void TalkBox(Engine::RectTransform& r) {
    r.SetAnchors({0.5f, 0}, {0.5f, 0});
    r.SetPivot({0.5f, 0});
    r.SetSizeDelta({600, 160});
}

// The graphic shows without taking touches (the talk box and tip bubble lie over the tap area).
template <class T>
T* Decor(Engine::GameObject* go) {
    T* g = go->GetOrAddComponent<T>();
    g->SetRaycastTarget(false);
    return g;
}

// Copies the target's rectangle: size, anchors, pivot, real size and world position.
void CopyLayout(Engine::RectTransform& to, const Engine::RectTransform& from) {
    // The real size is read, because a size delta is relative to the anchors. Take a target 100
    // wide, stretched over its parent, and a copy whose parent is 800 wide: a delta of 100 would
    // make the copy 900 wide, and the calls for the two axes correct the delta to -700.
    const Vector2 size = from.rect().size();
    to.SetSizeDelta(size);
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
    to.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
    // Written last, since the changes of anchors, pivot and size before it can move the rectangle.
    to.SetPosition(from.position());
}

// The target's size at the centre anchor with the target's pivot; the caller places it.
void CentredCopy(Engine::RectTransform& to, const Engine::RectTransform& from) {
    // With both anchors on one point the size delta is the size itself, so no correction for the
    // axes is needed as in CopyLayout.
    to.SetSizeDelta(from.rect().size());
    to.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    to.SetPivot(from.pivot());
}

}  // namespace

bool GuidePanel::IsGuiding() { return gGuiding; }
bool GuidePanel::IsChecking() { return gChecking; }

// curCo keeps its handle after the coroutine has ended by itself, so a set handle proves nothing
// and the scheduler has to be asked. Without a runtime the answer is false.
bool GuidePanel::StepRunning() const {
    auto* runtime = Engine::Runtime::Current();
    return runtime && runtime->routines().IsRunning(curCo);
}

bool GuidePanel::TalkRunning() const {
    auto* runtime = Engine::Runtime::Current();
    return runtime && runtime->routines().IsRunning(_StartTalk);
}

// ---- set-up ----

void GuidePanel::InitUI(const UIDataPtr& /*data*/) {
    SetLayerSortIndex(kLayerSortIndex);
    if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(kLayerSortIndex);
    if (auto* rect = rectTransform()) Stretch(*rect);
    BuildParts();
    // Eight points clockwise from the upper left: 0 upper left, 1 upper centre, 2 upper right, 3
    // middle right, 4 lower right, 5 lower centre, 6 lower left, 7 middle left. The tip placements
    // below use these indices, so the order must not change.
    AnchorV2 = {Vector2{0, 1}, Vector2{0.5f, 1}, Vector2{1, 1}, Vector2{1, 0.5f},
                Vector2{1, 0}, Vector2{0.5f, 0}, Vector2{0, 0}, Vector2{0, 0.5f}};
    Functionlst = {};
    // Indexed by the step's arrow value: 0 puts the talk box at the bottom, 1 at the top.
    Functionlst[0] = [this] { AnchorLowerCenterDlg(); };
    Functionlst[1] = [this] { AnchorUpperCenterDlg(); };
    // Gestures stay shut until StartGuide has a step laid out.
    IsBlockEvents = true;
}

// Finds each part below the panel or makes it, so it works on a complete, a partial and an empty
// hierarchy. The tips and the talk box come after maskBtn so that new ones lie over the tap area.
void GuidePanel::BuildParts() {
    Engine::GameObject* root = gameObject();
    fullScreen = RectOf(Node(root, "fullScreen", &Stretch));
    Engine::GameObject* mask = Node(root, "rectMask", &Stretch);
    rectMask = mask->GetComponent<RectGuideCtrl>();
    if (!rectMask) {
        auto* made = mask->AddComponent<RectGuideCtrl>();
        made->SetColor({0, 0, 0, 0});  // the hole is shown by the shader; the picture stays clear
        rectMask = made;
    }
    Engine::GameObject* frame = Node(root, "cloneTarget");
    cloneTarget = RectOf(frame);
    Engine::GameObject* edge = Node(frame, "targetEdge", &Stretch);
    Decor<Engine::Image>(edge);
    targetEdge = edge;
    Engine::GameObject* tap = Node(root, "maskBtn", &Stretch);
    // The image is fully transparent but there for a reason: the tap area needs a graphic to be
    // hit by touches.
    if (!tap->GetComponent<Engine::Image>()) tap->AddComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
    maskBtn = tap->GetOrAddComponent<Engine::Button>();
    EventListener::Get<PointerEventListener>(tap);
    EventListener::Get<DragableEventListener>(tap);
    Engine::GameObject* tips = Node(root, "tipsBtn");
    Decor<Engine::Image>(tips);
    tipsBtn = tips->GetOrAddComponent<Engine::Button>();
    tipslbl = Decor<Engine::Text>(Node(tips, "tipslbl", &Stretch));
    Engine::GameObject* arrowGo = Node(tips, "arrow");
    Decor<Engine::Image>(arrowGo);
    arrow = RectOf(arrowGo);
    Engine::GameObject* talk = Node(root, "talkRoot", &TalkBox);
    talkRoot = RectOf(talk);
    imgbg = Decor<Engine::Image>(Node(talk, "imgbg", &Stretch));
    talkIcon = Decor<Engine::Image>(Node(talk, "talkIcon"));
    talkContent = Decor<Engine::Text>(Node(talk, "talkContent", &Stretch));
    tips->SetActive(false);
    talk->SetActive(false);
    edge->SetActive(false);
}

// The bus events are subscribed first, so data updates and simulated clicks arrive even when there
// is no maskBtn and the function leaves early.
void GuidePanel::RegisterUIEvent() {
    subscriptions_.Listen<&GuidePanel::OnGuideDataUpdate>(GameSystemEvents::OnGuideDataUpdate, this);
    subscriptions_.Listen<&GuidePanel::OnSimulationClick>(GameSystemEvents::SimulationClick, this);
    for (auto key : {GameSystemEvents::OnPanelShow, GameSystemEvents::OnPanelHide, GameSystemEvents::OnPanelClose,
                     GameSystemEvents::OnPanelUpdate})
        subscriptions_.Listen<&GuidePanel::OnPanelEvent>(key, this);
    Engine::Button* button = maskBtn.Get();
    if (!button) return;
    // The button's click is merely logged. The acting click comes from the pointer listener below,
    // so a tap that raises both events acts once.
    UIInput::AddOnClickEvent(button, this, [this] { OnMaskBtnClick(); });
    Engine::GameObject* tap = button->gameObject();
    if (auto* pointer = EventListener::Get<PointerEventListener>(tap)) {
        pointer->onClick.SetKeyedListener(this, [this] { OnMaskClick(); });
        pointer->onLongPressTrigger.SetKeyedListener(this, [this] { OnMaskLongPress(); });
        pointer->onPointPress.SetKeyedListener(this, [this] { OnMaskPress(); });
    }
    if (auto* drag = EventListener::Get<DragableEventListener>(tap)) {
        drag->onSwipeUp.SetKeyedListener(this, [this](float d) { OnSwipeUp(d); });
        drag->onSwipeDown.SetKeyedListener(this, [this](float d) { OnSwipeDown(d); });
        drag->onSwipeLeft.SetKeyedListener(this, [this](float d) { OnSwipeLeft(d); });
        drag->onSwipeRight.SetKeyedListener(this, [this](float d) { OnSwipeRight(d); });
    }
}

void GuidePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    HideMask();
    UnblockingEvents();
    if (auto* proxy = ProxyManager::GetProxy<GuideProxy>()) guideDatas = proxy->GetDatas();
    // Showing the panel again replaces the running loop; otherwise two loops would check in the
    // same frame.
    if (checkCo_) StopCoroutine(checkCo_);
    checkCo_ = StartCoroutine(CheckLoop());
}

void GuidePanel::OnDisable() {
    UIPanel::OnDisable();
    Engine::Log::Info("Guide Panel disabled");
}

void GuidePanel::OnAfterDestroy() {
    UIPanel::OnAfterDestroy();
    // The flag outlives the panel. Left true, it would make CheckGuideData of the next panel
    // return at once and no guide would start.
    gGuiding = false;
    KillStepCalls();
}

// Drops the references without destroying the objects; code that runs later has to pass its null
// checks.
void GuidePanel::ClearUIComponents() {
    rectMask = nullptr;
    fullScreen = nullptr;
    maskBtn = nullptr;
    cloneTarget = nullptr;
    targetEdge = nullptr;
    tipsBtn = nullptr;
    tipslbl = nullptr;
    arrow = nullptr;
    talkRoot = nullptr;
    imgbg = nullptr;
    talkIcon = nullptr;
    talkContent = nullptr;
}

void GuidePanel::ProcessMsg(int eventId, QMsg* /*msg*/) {
    Engine::Log::Error("GuidePanel does not handle framework messages (message {0})", eventId);
}

// ---- events ----

void GuidePanel::OnGuideDataUpdate(int, const EventArgs&) {
    Engine::Log::Info("OnGuideDataUpdate");
    // Just the list is exchanged. A running guide is not touched, and CheckLoop looks at the new
    // entries at the end of a frame.
    if (auto* proxy = ProxyManager::GetProxy<GuideProxy>()) guideDatas = proxy->GetDatas();
}

void GuidePanel::OnSimulationClick(int, const EventArgs&) {
    // isNeedClick lets one simulated click through per step; StartGuide sets it again for the
    // next. Unlike OnGesture, this path does not compare the gesture the step asks for.
    if (!isNeedClick || IsBlockEvents) return;
    isNeedClick = false;
    DoAction();
}

void GuidePanel::OnPanelEvent(int, const EventArgs&) {}

// ---- the start check ----

Engine::Routine GuidePanel::CheckLoop() {
    // Has no end of its own: it runs until it is stopped from outside. The wait comes first, so
    // showing the panel does not check immediately.
    for (;;) {
        co_await Engine::EndOfFrame();
        CheckGuideData();
    }
}

void GuidePanel::CheckGuideData() {
    GamePlayManager* settings = GamePlayManager::Instance();
    if (!settings || !settings->ShowGuideTest) return;
    // Called at the end of each frame and directly from GuideOver, so the cheap tests come first.
    // A guide that is running or a null or empty list ends the call here.
    if (gGuiding || gChecking || !guideDatas || guideDatas->empty()) return;
    gChecking = true;
    CheckStart();
    gChecking = false;
}

// Takes the entries in list order and starts the first that passes every test, at most one per
// call. An entry that fails is skipped for now and tried again in a later check.
void GuidePanel::CheckStart() {
    for (std::size_t i = 0; i < guideDatas->size(); ++i) {
        const auto& entry = (*guideDatas)[i];
        if (!entry || entry->state() != 0) continue;
        // Groups given up by EndGuide are passed over; otherwise the loop would start the same
        // failing group again a frame later.
        if (std::find(heldBack_.begin(), heldBack_.end(), entry->gid()) != heldBack_.end()) continue;
        const GuideAction* step = GuideActionModel::Instance().GetGuideActionById(entry->first_action());
        if (!step) continue;
        UIPanel* screen = UIMgr::GetPanel(step->window);
        // The screen must be open, active, enabled and on top. A group whose screen is covered by
        // another simply waits.
        if (!screen || !screen->gameObject()->activeInHierarchy() || !screen->enabled() || !screen->IsTop()) continue;
        // The screen is asked here and again when the step runs, there repeatedly until it agrees.
        // HandleGuideStart therefore has to bear several calls for the same step.
        if (!screen->HandleGuideStart(step)) continue;
        // Flag and group are set before BeginStart, because the code it leads to may clear the
        // flag and needs the group when it gives up.
        gGuiding = true;
        runningGroup_ = entry->gid();
        BeginStart(step->id);
        return;
    }
}

// ---- the steps ----

void GuidePanel::BeginStart(int guideId) {
    // The one way into a step, used for the first and for each later one. It stops the previous
    // coroutine and its delayed calls first, so a late timer cannot push the new step forward.
    Engine::Log::Info("BeginStart {0}", guideId);
    // Input stays shut from here until StartGuide has placed the tap area.
    IsBlockEvents = true;
    Ports::Call(GuideHideMessageBar{});
    if (curCo) StopCoroutine(curCo);
    curCo = {};
    KillStepCalls();
    if (UIMgr::GetPanel<NewFuncUnlockPanel>()) UIMgr::ClosePanel<NewFuncUnlockPanel>(false);
    curCo = StartCoroutine(StartGuide(guideId));
}

// Goes through fixed stages: reset, end or report of the previous step, hand-over of dialogue and
// caption steps, the wait for the screen, the wait for the target, layout, spotlight, input. The
// waits have no time limit; BeginStart and EndGuide stop the coroutine from outside.
Engine::Routine GuidePanel::StartGuide(int id) {
    // Reset.
    orginTarget = nullptr;
    isNeedClick = false;
    if (tipsBtn) tipsBtn->gameObject()->SetActive(false);
    if (talkRoot) talkRoot->gameObject()->SetActive(false);
    if (targetEdge) targetEdge->SetActive(false);
    ClearTargetRes();
    HideMask();
    // A step of type 10 or 11 may have pointed the mask at its screen's canvas, so it is put back
    // here.
    if (rectMask) rectMask->mCanvas = QUIManager::Instance()->RootCanvas();

    // The end, or the report of the step before.
    if (id == -1 || (_GuideAction && _GuideAction->id == id)) {
        // A next of -1 ends the guide, and so does a step that names itself: after step 12 with
        // next 12, id equals the current id. GuideOver sends the last report itself, so this must
        // come before ReportStep.
        GuideOver();
        co_return;
    }
    // A step is reported when its successor begins, not at the moment of the gesture. On the first
    // step of a guide there is nothing to report.
    if (_GuideAction) ReportStep(_GuideAction);

    const GuideAction* step = GuideActionModel::Instance().GetGuideActionById(id);
    _GuideAction = step;
    if (!step) {
        EndGuide(fmt::format("Can not find action Id{0} in GuideActionModel", id));
        co_return;
    }
    // Types 3 and 4 hand over to another screen and have no target, so they leave before the
    // target search.
    if (step->type == 3) {
        if (step->subtype == 1 || step->subtype == 2) {
            co_await TalkType(step, step->subtype == 2);
        } else {
            EndGuide(fmt::format("[ GuidePanel:]the dialogue step {0} has the unknown kind {1}; the guide ends", step->id,
                                 step->subtype));
        }
        co_return;
    }
    if (step->type == 4) {
        co_await WhiteWordsType(step);
        co_return;
    }

    // The screen, and its consent.
    for (;;) {
        // Looked up anew in each round, since the screen may open, close or be replaced during the
        // wait.
        UIPanel* screen = UIMgr::GetPanel(step->window);
        wnd = screen;
        if (screen && screen->HandleGuideStart(step)) break;
        co_await Engine::NextFrame();
    }
    gGuiding = true;
    ShowMask();
    // Takes the touches while the target is being looked for.
    BlockingEvents();

    // The target.
    Engine::Ref<Engine::GameObject> target;
    for (;;) {
        // Waited before each attempt, not once: with a delay of 0.5 and a target that turns up at
        // the third attempt, 1.5 seconds pass, plus a frame per attempt.
        if (step->delay > 0) co_await Engine::WaitRealSeconds(step->delay);
        UIPanel* screen = wnd.Get();
        if (!screen) screen = UIMgr::GetPanel(step->window);
        wnd = screen;
        target = nullptr;
        // Without actionUIData the path is searched below the screen. With it, the screen names an
        // element, and a filled actionPath then picks a child of that element.
        if (screen && NoValue(step->actionUIData)) {
            Engine::Log::Info("{0} --- {1}", screen->name(), step->actionPath);
            target = PanelParts::Find<Engine::GameObject>(screen->gameObject(), step->actionPath);
        } else if (screen) {
            Engine::RectTransform* element = screen->HandleGuideUIData(step, step->actionUIData);
            if (element && !NoValue(step->actionPath)) {
                Engine::GameObject* child = PanelParts::Find<Engine::GameObject>(element->gameObject(), step->actionPath);
                Engine::Log::Info("{0} {1} {2}", element->gameObject()->name(), step->actionPath,
                                  child ? child->name() : std::string("null"));
                target = child;
            } else if (element) {
                target = element->gameObject();
            }
        }
        // One frame passes even after a hit and the reference is tested afterwards, so an object
        // destroyed in that frame counts as not found and the search goes on.
        co_await Engine::NextFrame();
        if (target) break;
    }

    // Lay out, frame and talk.
    Engine::RectTransform* targetRect = RectOf(target.Get());
    orginTarget = target;
    if (RectGuideCtrl* mask = rectMask.Get()) {
        mask->Target = targetRect;
        // Has to precede LayOut, which may choose another canvas for types 10 and 11; Play follows
        // once both are settled.
        mask->mCanvas = QUIManager::Instance()->RootCanvas();
    }
    LayOut(*step, targetRect);
    if (targetEdge) {
        // The edge belongs to type 1, and a res of "NULL" hides it there too.
        targetEdge->SetActive(step->type == 1);
        if (step->res == "NULL") targetEdge->SetActive(false);
    }
    if (talkRoot) {
        // An arrow of -1 hides the talk box, 0 and 1 place it. Any other value without an entry in
        // Functionlst shows the box where it was last.
        if (step->arrow == -1) {
            talkRoot->gameObject()->SetActive(false);
        } else {
            talkRoot->gameObject()->SetActive(true);
            if (step->arrow >= 0 && step->arrow < static_cast<int>(Functionlst.size()) &&
                Functionlst[static_cast<std::size_t>(step->arrow)])
                Functionlst[static_cast<std::size_t>(step->arrow)]();
        }
    }
    StartTyping(step->desc);

    // The spotlight.
    if (step->type == 5) {
        // Type 5 needs no gesture: Shrink plays the spotlight twice and begins the next step
        // itself.
        Shrink(*step);
    } else if (RectGuideCtrl* mask = rectMask.Get()) {
        mask->ShowAnim = false;
        mask->Play();
    }

    // Opened at the end, when the tap area lies in place and orginTarget is set; a gesture let in
    // earlier would act on a half-prepared step.
    IsBlockEvents = false;
    isNeedClick = true;
}

// One round of the wait used by dialogue and caption steps. It also refreshes wnd, and a screen
// that is not open counts as a refusal.
bool GuidePanel::Consents(const GuideAction* step) {
    UIPanel* screen = UIMgr::GetPanel(step->window);
    wnd = screen;
    return screen && screen->HandleGuideStart(step);
}

Engine::Routine GuidePanel::TalkType(const GuideAction* step, bool simple) {
    ShowMask();
    BlockingEvents();
    if (talkRoot) talkRoot->gameObject()->SetActive(false);
    if (tipsBtn) tipsBtn->gameObject()->SetActive(false);
    // Closes a dialogue left from an earlier step. This is repeated after the waits, which can
    // last many frames.
    Ports::Call(GuideCloseStandingPicDialog{});
    int dialogId = 0;
    // The text is parsed before any waiting, so a step with unusable data ends the guide at once.
    if (!StringHelper2::TryParseInt(step->actionData, dialogId)) {
        EndGuide(fmt::format("[ GuidePanel:]the dialogue step {0} names no dialogue (\"{1}\"); the guide ends", step->id,
                             step->actionData));
        co_return;
    }
    while (!UIMgr::GetPanel(step->window)) co_await Engine::NextFrame();
    while (!Consents(step)) co_await Engine::NextFrame();
    Ports::Call(GuideCloseStandingPicDialog{});
    gGuiding = true;
    if (step->delay > 0) co_await Engine::WaitRealSeconds(step->delay);

    // The callback can come long after this coroutine has gone, even after the panel has, so it
    // holds a reference it can test and its own copy of the next id.
    Engine::Ref<GuidePanel> self(this);
    const int next = step->next;
    // The mask takes every touch, so it has to go before the dialogue screen opens.
    HideMask();
    const bool opened =
        simple ? Ports::Call(GuideOpenSimpleDialog{dialogId,
                                                   [self, next] {
                                                       Engine::Log::Info("SimpleDialogPanel callback");
                                                       if (GuidePanel* p = self.Get()) p->BeginStart(next);
                                                   }})
               : Ports::Call(GuideOpenStandingPicDialog{dialogId, [self, next](int ending) {
                     GuidePanel* p = self.Get();
                     if (!p) return;
                     // For the ending -2 alone the room is told first; then the guide goes on as
                     // with any other ending.
                     if (ending == -2) Ports::Call(GuideRoomBack{});
                     p->BeginStart(next);
                 }});
    // False means that nobody provides the dialogue screen. No callback would come then, so the
    // next step is begun from here and the guide does not stall.
    if (!opened) {
        const std::string_view entry = simple ? GuideOpenSimpleDialog::port.name : GuideOpenStandingPicDialog::port.name;
        ShowLog(fmt::format("{0} is not provided: the step {1} goes on with {2}", entry, step->id, next));
        BeginStart(next);
    }
}

// Works like TalkType, but raises no mask of its own and does not read the step's delay. The
// number in actionData is the id of the text in DocModel.
Engine::Routine GuidePanel::WhiteWordsType(const GuideAction* step) {
    if (talkRoot) talkRoot->gameObject()->SetActive(false);
    if (tipsBtn) tipsBtn->gameObject()->SetActive(false);
    Ports::Call(GuideCloseStandingPicDialog{});
    int textId = 0;
    if (!StringHelper2::TryParseInt(step->actionData, textId)) {
        EndGuide(fmt::format("[ GuidePanel:]the caption step {0} names no text (\"{1}\"); the guide ends", step->id,
                             step->actionData));
        co_return;
    }
    while (!UIMgr::GetPanel(step->window)) co_await Engine::NextFrame();
    while (!Consents(step)) co_await Engine::NextFrame();
    gGuiding = true;
    const int next = step->next;
    Engine::Ref<GuidePanel> self(this);
    const bool opened = Ports::Call(GuideOpenSayWords{DocModel::Instance().GetDocContentById(textId), [self, next] {
        Engine::Log::Info("SayWordsPanel close and start next guide {0}", next);
        if (GuidePanel* p = self.Get()) p->BeginStart(next);
    }});
    if (!opened) {
        ShowLog(fmt::format("{0} is not provided: the step {1} goes on with {2}", GuideOpenSayWords::port.name, step->id,
                            next));
        BeginStart(next);
    }
}

// ---- layout ----

void GuidePanel::LayOut(const GuideAction& step, Engine::RectTransform* target) {
    // Places two rectangles by step type: tap is where gestures count, frame carries the edge and
    // the decoration. If either or the target is missing, nothing moves.
    Engine::RectTransform* tap = maskBtn ? RectOf(maskBtn->gameObject()) : nullptr;
    Engine::RectTransform* frame = cloneTarget.Get();
    if (!target || !tap || !frame) return;
    switch (step.type) {
        case 1:
        case 6:
            // For types 1 and 6 a gesture anywhere on the panel counts, so just the frame marks
            // the target.
            SetWeakTargetBtn();
            CopyLayout(*frame, *target);
            if (step.type == 6) LoadTargetRes(step);
            break;
        case 2:
        case 5:
            // Here the tap area lies exactly over the target; a touch beside it meets the mask and
            // does not count.
            CopyLayout(*tap, *target);
            CentredCopy(*frame, *target);
            frame->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, target->rect().width);
            frame->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, target->rect().height);
            frame->SetPosition(target->position());
            // Type 2 loads its decoration in any case, type 5 leaves it out when res is "NULL".
            if (step.type == 2 || step.res != "NULL") LoadTargetRes(step);
            break;
        case 10:
        case 11: {
            tap->SetSizeDelta(target->sizeDelta());
            tap->SetAnchors(target->anchorMin(), target->anchorMax());
            tap->SetPivot(target->pivot());
            // The target as the step screen's camera shows it, placed under the UI's camera.
            UIPanel* screen = wnd.Get();
            const Engine::UiCamera* screenCamera = screen ? screen->RootCamera() : nullptr;
            // Two conversions: the target's world position becomes a screen point through its own
            // screen's camera, then a world point in this panel's plane through the UI's camera.
            // If the second fails, the tap area keeps its position.
            const Vector2 point = Engine::RectTransformUtility::WorldToScreenPoint(screenCamera, target->position());
            Engine::RectTransform* plane = RectOf(gameObject());
            Engine::Canvas* uiCanvas = QUIManager::Instance()->RootCanvas();
            Vector3 world = tap->position();
            if (plane &&
                Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                    *plane, point, uiCanvas ? uiCanvas->eventCamera() : nullptr, world))
                tap->SetPosition(world);
            // The hole is then measured in the canvas the target belongs to. StartGuide sets the
            // canvas back at the next step.
            if (RectGuideCtrl* mask = rectMask.Get(); mask && screen && screen->RootCanvas())
                mask->mCanvas = screen->RootCanvas();
            CentredCopy(*frame, *target);
            frame->SetPosition(tap->position());
            LoadTargetRes(step);
            // Looked up by name because LoadTargetRes returns nothing; it may have made no
            // decoration at all.
            if (Engine::GameObject* res = PanelParts::Find<Engine::GameObject>(frame->gameObject(), kResChild))
                res->transform()->SetLocalScale({1, 1, 1});
            break;
        }
        default:
            break;
    }
}

// Undoes the target-sized tap area that a step of type 2, 5, 10 or 11 leaves behind.
void GuidePanel::SetWeakTargetBtn() {
    Engine::RectTransform* tap = maskBtn ? RectOf(maskBtn->gameObject()) : nullptr;
    if (!tap) return;
    tap->SetAnchors({0, 0}, {1, 1});
    tap->SetPivot({0.5f, 0.5f});
    tap->SetSizeDelta({0, 0});
    tap->SetAnchoredPosition({0, 0});  // centred on the runner, which covers the screen
}

void GuidePanel::ClearTargetRes() {
    if (!cloneTarget) return;
    if (Engine::GameObject* res = PanelParts::Find<Engine::GameObject>(cloneTarget->gameObject(), kResChild)) {
        res->SetName("res (gone)");  // destroyed at the end of the frame; a new one may come first
        Engine::Destroy(res);
    }
}

// Replaces the current decoration. A res of "hand" would load Prefabs/GuideAdapt/hand; when
// nothing can be made, the step goes on without a decoration.
void GuidePanel::LoadTargetRes(const GuideAction& step) {
    ClearTargetRes();
    if (!cloneTarget) return;
    const std::string path = kDecorationFolder + step.res;
    Engine::Log::Info("{0}", path);
    Engine::Transform* made = UIChildren::AddChild(cloneTarget.Get(), path);
    if (!made) return;
    // The object gets the fixed name whatever its prefab is called, or ClearTargetRes could not
    // find it.
    made->gameObject()->SetName(kResChild);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(made)) rect->SetAnchoredPosition({0, 0});
    if (auto* effect = made->gameObject()->GetComponent<UIEffect>()) effect->Init(this);
}

// Plays the closing hole at once and again after kShrinkInterval; after a second interval it
// restores the mask and begins the next step. The delays are unscaled, so a stopped game clock
// does not hold them up.
void GuidePanel::Shrink(const GuideAction& step) {
    RectGuideCtrl* mask = rectMask.Get();
    if (!mask) return;
    mask->ShowAnim = true;
    mask->ShrinkTime = 0.1f;
    IsBlockEvents = true;
    ShowMask();
    // Darkens the surroundings for this effect; the second callback sets the alpha back to 0, as
    // other steps keep the picture clear.
    SetMaskAlpha(0.8f);
    mask->Play();
    Engine::Log::Info("第一次收缩");
    Engine::Ref<GuidePanel> self(this);
    const int next = step.next;
    const auto options = Engine::DelayOptions().Unscaled().Target(this);
    // Both handles go into stepCalls_, the inner one when the outer call runs, so KillStepCalls
    // can break off the sequence in either interval.
    stepCalls_.push_back(Engine::Delay(kShrinkInterval, [self, next, options] {
        GuidePanel* p = self.Get();
        if (!p) return;
        if (RectGuideCtrl* m = p->rectMask.Get()) m->Play();
        Engine::Log::Info("第二次收缩");
        p->stepCalls_.push_back(Engine::Delay(kShrinkInterval, [self, next] {
            GuidePanel* q = self.Get();
            if (!q) return;
            Engine::Log::Info("关闭");
            q->IsBlockEvents = false;
            if (RectGuideCtrl* m = q->rectMask.Get()) {
                m->ShrinkTime = 0.1f;
                m->ShowAnim = false;
            }
            q->SetMaskAlpha(0);
            q->BeginStart(next);
        }, options));
    }, options));
}

// Changes the alpha and keeps the mask's colour.
void GuidePanel::SetMaskAlpha(float alpha) {
    if (RectGuideCtrl* mask = rectMask.Get()) {
        Engine::Color c = mask->color();
        c.a = alpha;
        mask->SetColor(c);
    }
}

// ---- mask and tap area ----

void GuidePanel::ShowMask() {
    if (rectMask) rectMask->gameObject()->SetActive(true);
    if (maskBtn) maskBtn->gameObject()->SetActive(true);
}

void GuidePanel::HideMask() {
    if (rectMask) rectMask->gameObject()->SetActive(false);
    if (maskBtn) maskBtn->gameObject()->SetActive(false);
}

// Opens the hole over the whole panel, so nothing is darkened while the mask still takes the
// touches. It replaces the mask's Target, which StartGuide sets again for the next step.
void GuidePanel::BlockingEvents() {
    RectGuideCtrl* mask = rectMask.Get();
    if (!mask) return;
    mask->gameObject()->SetActive(true);
    mask->Target = fullScreen.Get();
    mask->ShowAnim = false;
    mask->Play();
}

void GuidePanel::UnblockingEvents() { HideMask(); }

// Handles are not removed when their call runs, so the list can also hold finished ones until it
// is cleared here.
void GuidePanel::KillStepCalls() {
    for (Engine::DelayHandle h : stepCalls_) Engine::KillDelayed(h);
    stepCalls_.clear();
}

// ---- talk ----

void GuidePanel::StartTyping(const std::string& content) {
    // Stops the previous text first; two coroutines would otherwise write the visible count of the
    // same label.
    if (_StartTalk) StopCoroutine(_StartTalk);
    _StartTalk = StartCoroutine(StartTalk(content));
}

// The text is taken by value because the coroutine goes on after StartTyping's caller has
// returned, when a reference might no longer hold.
Engine::Routine GuidePanel::StartTalk(std::string content) {
    Engine::Text* label = talkContent.Get();
    if (!label) co_return;
    // Set before the text, so the new line does not flash up in full.
    label->SetMaxVisibleCharacters(0);
    label->SetText(std::move(content));
    const int total = label->characterCount();
    double last = Engine::Time::realtimeSinceStartup();
    int shown = 0;
    // Runs two beats past the end: a text of 10 characters is counted up to 12, the last two
    // changing nothing visible.
    while (shown < total + 2) {
        co_await Engine::NextFrame();
        const double now = Engine::Time::realtimeSinceStartup();
        // Real time is used, so the game's time scale has no effect. At most one character is
        // added per frame and the clock restarts from now, so slow frames slow the typing down
        // instead of adding several characters at once.
        if (now - last < kTypingInterval - Engine::Time::kEndTolerance) continue;
        last = now;
        ++shown;
        // Fetched again after each wait, as the label may have gone in the meantime.
        if (Engine::Text* t = talkContent.Get()) t->SetMaxVisibleCharacters(shown);
    }
}

// Bottom middle on bottom middle, with no offset: the box rests on the panel's lower edge.
void GuidePanel::AnchorLowerCenterDlg() {
    if (talkRoot) {
        talkRoot->SetAnchors({0.5f, 0}, {0.5f, 0});
        talkRoot->SetPivot({0.5f, 0});
        talkRoot->SetAnchoredPosition({0, 0});
    }
    if (imgbg) imgbg->transform()->SetLocalEulerAngles({0, 0, 0});
}

// The same for the upper edge, with the box hanging down from it.
void GuidePanel::AnchorUpperCenterDlg() {
    if (talkRoot) {
        talkRoot->SetAnchors({0.5f, 1}, {0.5f, 1});
        talkRoot->SetPivot({0.5f, 1});
        talkRoot->SetAnchoredPosition({0, 0});
    }
    if (imgbg) imgbg->transform()->SetLocalEulerAngles({0, 0, 0});
}

namespace {

// One row of the tip table. The arrow sits on the point opposite the bubble's anchor, four further
// round AnchorV2: anchor 1 at the top pairs with 5 at the bottom.
struct TipPlacement {
    int bubbleAnchor;
    Vector2 base;    // times the bubble's size
    Vector2 offset;  // times (offsetX, offsetY)
    int arrowAnchor;
    // Degrees about z. From one row to the next the arrow turns by -45, modulo a full turn, so
    // after -315 comes 0.
    float arrowAngle;
    Vector2 arrowPosition;
};

// With a bubble of 200 by 80 and offsets of 10 and 5, the position is (-200 - 10, 80 + 5) = (-210,
// 85). The pivot is the upper left, so the bubble's lower right corner lands at (-10, 5), just
// outside the parent's corner.
constexpr TipPlacement kUpperLeft{0, {-1, 1}, {-1, 1}, 4, -135, {-32.5f, 5}};
constexpr TipPlacement kUpperCenter{1, {0, 1}, {0, 1}, 5, -180, {0, 9.5f}};
constexpr TipPlacement kUpperRight{2, {1, 1}, {1, 1}, 6, -225, {32.5f, 5}};
constexpr TipPlacement kMiddleRight{3, {1, 0}, {1, 0}, 7, -270, {-15, -20}};
constexpr TipPlacement kLowerRight{4, {1, -1}, {1, -1}, 0, -315, {-28.5f, 1.6f}};
constexpr TipPlacement kLowerCenter{5, {0, -1}, {0, -1}, 1, 0, {0, 40}};
constexpr TipPlacement kLowerLeft{6, {-1, -1}, {-1, -1}, 2, -45, {27.7f, 2}};
constexpr TipPlacement kMiddleLeft{7, {-1, 0}, {-1, 0}, 3, -90, {12, -20}};

}  // namespace

// Defines one placement method from a table row. Anchors and pivot share one point, which makes
// sizeDelta the bubble's size. The layout group is fixed before that size is read, because the
// position is built from it; a size from before the fix would leave the bubble displaced. Without
// an arrow the bubble is still placed.
#define NORVANE_TIP_PLACEMENT(Name, Table)                                                                   \
    void GuidePanel::Name() {                                                                                \
        Engine::RectTransform* bubble = tipsBtn ? RectOf(tipsBtn->gameObject()) : nullptr;                   \
        if (!bubble) return;                                                                                 \
        const Vector2 at = AnchorV2[static_cast<std::size_t>(Table.bubbleAnchor)];                           \
        bubble->SetAnchors(at, at);                                                                          \
        bubble->SetPivot(at);                                                                                \
        UIChildren::FixLayoutGroup(bubble->gameObject());                                                    \
        const Vector2 size = bubble->sizeDelta();                                                            \
        bubble->SetAnchoredPosition({Table.base.x * size.x + Table.offset.x * offsetX,                       \
                                     Table.base.y * size.y + Table.offset.y * offsetY});                     \
        if (Engine::RectTransform* a = arrow.Get()) {                                                        \
            const Vector2 tip = AnchorV2[static_cast<std::size_t>(Table.arrowAnchor)];                       \
            a->SetAnchors(tip, tip);                                                                         \
            a->SetPivot(tip);                                                                                \
            a->SetLocalEulerAngles({0, 0, Table.arrowAngle});                                                \
            a->SetAnchoredPosition(Table.arrowPosition);                                                     \
        }                                                                                                    \
    }

NORVANE_TIP_PLACEMENT(AnchorUpperLeft, kUpperLeft)
NORVANE_TIP_PLACEMENT(AnchorUpperCenter, kUpperCenter)
NORVANE_TIP_PLACEMENT(AnchorUpperRight, kUpperRight)
NORVANE_TIP_PLACEMENT(AnchorMiddleRight, kMiddleRight)
NORVANE_TIP_PLACEMENT(AnchorLowerRight, kLowerRight)
NORVANE_TIP_PLACEMENT(AnchorLowerCenter, kLowerCenter)
NORVANE_TIP_PLACEMENT(AnchorLowerLeft, kLowerLeft)
NORVANE_TIP_PLACEMENT(AnchorMiddleLeft, kMiddleLeft)

#undef NORVANE_TIP_PLACEMENT

void GuidePanel::AnchorCenter() {
    // The centred bubble has no side to point from, so the arrow is left as it is.
    Engine::RectTransform* bubble = tipsBtn ? RectOf(tipsBtn->gameObject()) : nullptr;
    if (!bubble) return;
    bubble->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bubble->SetPivot({0.5f, 0.5f});
    bubble->SetAnchoredPosition({0, 0});
}

// ---- gestures and acting ----

void GuidePanel::OnMaskBtnClick() { Engine::Log::Info("MaskBtn Click"); }

// Lets a gesture through if input is open, it is the one the step asks for and it is long enough.
// With a SwipeDistance of 50, a swipe of 40 is logged and ignored while one of 50 acts. Clicks and
// presses pass no length and rely on the declared default.
void GuidePanel::OnGesture(const char* name, int actionType, float length) {
    Engine::Log::Info("{0}", name);
    if (IsBlockEvents || !_GuideAction || _GuideAction->actionType != actionType || length < SwipeDistance) return;
    DoAction();
}

void GuidePanel::OnMaskClick() { OnGesture("OnMaskClick", static_cast<int>(GuideActionType::OnClick)); }
void GuidePanel::OnMaskPress() { OnGesture("OnMaskPress", static_cast<int>(GuideActionType::OnPressHold)); }
void GuidePanel::OnMaskLongPress() { OnGesture("OnMaskLongPress", static_cast<int>(GuideActionType::OnLongClick)); }
void GuidePanel::OnSwipeUp(float length) { OnGesture("SwipeUp", static_cast<int>(GuideActionType::SwipeUp), length); }
void GuidePanel::OnSwipeDown(float length) { OnGesture("SwipeDown", static_cast<int>(GuideActionType::SwipeDown), length); }
void GuidePanel::OnSwipeLeft(float length) { OnGesture("SwipeLeft", static_cast<int>(GuideActionType::SwipeLeft), length); }
void GuidePanel::OnSwipeRight(float length) {
    OnGesture("SwipeRight", static_cast<int>(GuideActionType::SwipeRight), length);
}

void GuidePanel::DoAction() {
    Engine::Log::Info("DoAction");
    const GuideAction* step = _GuideAction;
    if (!step) return;
    // Looked up again, because the screen may have closed since the layout. In that case the step
    // stays as it is, and a later gesture can try again.
    UIPanel* screen = UIMgr::GetPanel(step->window);
    if (!screen) {
        Engine::Log::Error("Can not find wnd in DoAction ");
        return;
    }
    Engine::Ref<GuidePanel> self(this);
    const int next = step->next;
    // The screen's reaction is over: once, and only for the step it was given.
    auto done = std::make_shared<bool>(false);
    // The screen may call this late or twice. The shared flag stops a second call, even through a
    // copy of the function and while _GuideAction is still this step; comparing the step stops a
    // call that arrives after another step or EndGuide.
    auto continuation = [self, next, step, done] {
        GuidePanel* p = self.Get();
        if (!p || *done || p->_GuideAction != step) return;
        *done = true;
        Engine::Log::Info("HandleAction Over");
        p->IsBlockEvents = true;
        p->UnblockingEvents();
        p->BeginStart(next);
    };
    switch (step->type) {
        case 1:
        case 11:
            // Types 1 and 11 perform nothing on the target, they just pause and go on. Blocking
            // keeps a second tap in the pause from queueing another call.
            IsBlockEvents = true;
            stepCalls_.push_back(Engine::Delay(kActionPause, [self, next] {
                if (GuidePanel* p = self.Get()) p->BeginStart(next);
            }, Engine::DelayOptions().Unscaled().Target(this)));
            break;
        case 2:
        case 10: {
            BlockingEvents();
            // The result says whether input stays shut until the continuation comes; with false
            // the gesture can be made again.
            const bool blocked = screen->HandleGuideAction(step, orginTarget.Get(), continuation);
            // The continuation may have started the next step already; its state stays.
            if (_GuideAction == step && !*done) IsBlockEvents = blocked;
            break;
        }
        case 6:
            // Type 6 blocks whatever the screen answers, so the continuation is its way on.
            IsBlockEvents = true;
            BlockingEvents();
            screen->HandleGuideAction(step, orginTarget.Get(), continuation);
            break;
        default:
            break;
    }
}

// ---- reports and the end ----

void GuidePanel::ReportStep(const GuideAction* step) {
    // Sent without waiting: the next step is already being prepared when the answer comes.
    GuideProxy* proxy = ProxyManager::GetProxy<GuideProxy>();
    if (!proxy || !step) return;
    Engine::Ref<GuidePanel> self(this);
    proxy->RequestFinishGuide(step->group, step->id, [self, step](bool ok) {
        GuidePanel* p = self.Get();
        if (!p) return;
        if (!ok) {
            // A refusal ends the guide if the same group is still running; a guide of another
            // group begun in the meantime goes on.
            if (gGuiding && p->runningGroup_ == step->group) p->EndGuide({});
            return;
        }
        Engine::Log::Info("Finish Sub Guide{0} {1}", step->id, step->group);
        if (UIPanel* screen = p->wnd.Get()) screen->HandleGuideStepOver(step);
    });
}

// Clears the picture at once but leaves gGuiding set until the last step's report is answered, so
// no new guide starts in between. Without a step or proxy, and on a refusal, EndGuide takes over
// and holds the group back.
void GuidePanel::GuideOver() {
    if (tipsBtn) tipsBtn->gameObject()->SetActive(false);
    if (talkRoot) talkRoot->gameObject()->SetActive(false);
    if (targetEdge) targetEdge->SetActive(false);
    ClearTargetRes();
    const GuideAction* step = _GuideAction;
    GuideProxy* proxy = ProxyManager::GetProxy<GuideProxy>();
    if (!step || !proxy) {
        EndGuide({});
        return;
    }
    Engine::Ref<GuidePanel> self(this);
    proxy->RequestFinishGuide(step->group, step->id, [self, step](bool ok) {
        GuidePanel* p = self.Get();
        if (!p) return;
        if (!ok) {
            p->EndGuide({});
            return;
        }
        if (UIPanel* screen = p->wnd.Get()) screen->HandleGuideStepOver(step);
        // Must fall before CheckGuideData below, which returns while a guide is running.
        gGuiding = false;
        // Otherwise the next guide would take this step for its predecessor and report it again.
        p->_GuideAction = nullptr;
        p->IsBlockEvents = false;
        p->isNeedClick = false;
        p->HideMask();
        // Looks for the next group right away instead of waiting for the end of the frame.
        p->CheckGuideData();
    });
}

// The exit for failures and refused reports. An empty line ends the guide without an error in the
// log. It sends no report, so the group is held back here instead.
void GuidePanel::EndGuide(std::string_view line) {
    if (!line.empty()) Engine::Log::Error("{0}", line);
    if (curCo) StopCoroutine(curCo);
    curCo = {};
    KillStepCalls();
    // Zero stands for no group, and a group already in the list is not added twice.
    if (runningGroup_ != 0 && std::find(heldBack_.begin(), heldBack_.end(), runningGroup_) == heldBack_.end())
        heldBack_.push_back(runningGroup_);
    gGuiding = false;
    // With no current step, gestures do nothing and a late continuation fails its comparison.
    _GuideAction = nullptr;
    IsBlockEvents = true;
    isNeedClick = false;
    orginTarget = nullptr;
    if (tipsBtn) tipsBtn->gameObject()->SetActive(false);
    if (talkRoot) talkRoot->gameObject()->SetActive(false);
    if (targetEdge) targetEdge->SetActive(false);
    ClearTargetRes();
    HideMask();
}

}  // namespace Norvane
