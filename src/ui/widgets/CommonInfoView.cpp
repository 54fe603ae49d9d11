/*
 * Shows a player's gold, diamonds, name, picture and followed goal in a bar, and turns taps, an
 * edge swipe and the Android back key into navigation. The values are pulled from InfoBarFacts, on
 * enabling and again when a player or task event arrives; Update then moves the shown counts
 * toward the fetched ones. CreateCommonInfo builds the object and calls Init, which sets
 * hasPlayer_. Until that flag is set the refresh methods return early, so an OnEnable that runs
 * before Init subscribes and binds clicks but fills in nothing.
 */
#include "ui/widgets/CommonInfoView.h"

#include "core/events/GameSystemEvents.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"
#include "ui/resources/Localization.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/InfoBarFacts.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/OpenEnergyRecovery.h"
#include "ui/widgets/OpenGoalBoard.h"
#include "ui/widgets/OpenSettings.h"
#include "ui/widgets/TopUpScreen.h"
#include "ui/widgets/ImageNumberView.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <cmath>

namespace Norvane {

namespace {

// The player's facts; nullptr while nobody provides them (the bar then shows nothing).
InfoBarFacts* Facts() { return Ports::Get<InfoBarFacts>(); }

// Empty both when no provider exists and when the provider has no player, so callers need a single
// test for the two cases.
std::optional<InfoBarPlayer> Player() {
    InfoBarFacts* facts = Facts();
    return facts ? facts->Player() : std::nullopt;
}

bool AvatarBadge() {
    InfoBarFacts* facts = Facts();
    return facts && facts->CheckRedPoint(CommonInfoView::AvatarRedPointModule);
}

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(Engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace


// Called for each new bar, hence the check: the type is added once and later calls do nothing.
void CommonInfoView::RegisterType() {
    if (!Engine::ComponentTypes::Has("CommonInfoView")) Engine::ComponentTypes::Add<CommonInfoView>("CommonInfoView");
}

// Returns nullptr when no object could be made. The object is parented before Init, because Init
// sets the offsets of its rectangle and looks up the panel from the parent.
CommonInfoView* CommonInfoView::CreateCommonInfo(CommonInfoConfig config, Engine::Transform* parent) {
    RegisterType();
    Engine::GameObject* go = nullptr;
    if (auto tmpl = Engine::Resources::LoadTemplate(kTemplate)) {
        const std::string name = kObjectName;
        go = tmpl->Build(nullptr, &name);
    }
    if (!go) {
        // No template: the bar is built from an empty object and its parts are made on demand.
        go = Engine::GameObject::Create(kObjectName);
        // Gives Init a RectTransform to work on; with a plain transform its cast fails and the
        // offsets are left alone.
        if (go) go->AddComponent<Engine::RectTransform>();
    }
    if (!go) return nullptr;
    go->SetName(kObjectName);
    UIChildren::SetParent(go->transform(), parent);
    CommonInfoView* view = go->GetOrAddComponent<CommonInfoView>();
    view->Init(std::move(config), parent);
    return view;
}

// ---- parts ----

void CommonInfoView::BindParts() {
    Engine::GameObject* root = gameObject();
    // The result is dereferenced without a test, which relies on PanelParts::Get making an empty
    // part for a path the template lacks.
    auto obj = [root](const char* path) { return PanelParts::Get<Engine::Transform>(root, path)->gameObject(); };
    res_ = obj("res");
    head_ = obj("head");
    goal_ = obj("goal");
    headRedPoint_ = obj("head/headRedPoint");
    goalCompleted_ = obj("goal/goal_completed");
    diamondIcon_ = obj("res/diamond/icon");
    back_ = PanelParts::Get<Engine::Button>(root, "back");
    main_ = PanelParts::Get<Engine::Button>(root, "main");
    headButton_ = PanelParts::Get<Engine::Button>(root, "head/head_button");
    // Same path as the button above: the head picture is the image on the button's own object.
    headImage_ = PanelParts::Get<Engine::Image>(root, "head/head_button");
    goalButton_ = PanelParts::Get<Engine::Button>(root, "goal/goal_button");
    moneyRecover_ = PanelParts::Get<Engine::Button>(root, "res/money_recover");
    diamondRecover_ = PanelParts::Get<Engine::Button>(root, "res/diamond_recover");
    powerRecover_ = PanelParts::Get<Engine::Button>(root, "res/power_recover");
    moneyNum_ = PanelParts::Get<Engine::Text>(root, "res/money/money_num");
    diamondNum_ = PanelParts::Get<Engine::Text>(root, "res/diamond/diamond_num");
    moneyAdd_ = PanelParts::Get<Engine::Image>(root, "res/money/money_add");
    diamondAdd_ = PanelParts::Get<Engine::Image>(root, "res/diamond/diamond_add");
    name_ = PanelParts::Get<Engine::Text>(root, "head/name");
    goalDetail_ = PanelParts::Get<Engine::Text>(root, "goal/goal_detail");
    goalLevel_ = PanelParts::Get<ImageNumberView>(root, "goal/goal_level");
}

Engine::GameObject* CommonInfoView::res() const { return res_.Get(); }
Engine::GameObject* CommonInfoView::head() const { return head_.Get(); }
Engine::GameObject* CommonInfoView::goal() const { return goal_.Get(); }
Engine::Button* CommonInfoView::back() const { return back_.Get(); }
Engine::Button* CommonInfoView::main() const { return main_.Get(); }
Engine::Text* CommonInfoView::money_num() const { return moneyNum_.Get(); }
Engine::Text* CommonInfoView::diamond_num() const { return diamondNum_.Get(); }
Engine::Text* CommonInfoView::nameText() const { return name_.Get(); }
Engine::Text* CommonInfoView::goal_detail() const { return goalDetail_.Get(); }
Engine::Image* CommonInfoView::headImage() const { return headImage_.Get(); }
Engine::GameObject* CommonInfoView::headRedPoint() const { return headRedPoint_.Get(); }
Engine::GameObject* CommonInfoView::goal_completed() const { return goalCompleted_.Get(); }
UIPanel* CommonInfoView::panel() const { return panel_.Get(); }

// ---- life ----

void CommonInfoView::Awake() { BindParts(); }

// Pairs with OnDisable, which drops the subscriptions. A disabled bar therefore misses events, and
// the two refreshes at the end catch up: gold that went from 160 to 500 meanwhile is shown as 500
// at once, without a run.
void CommonInfoView::OnEnable() {
    subscriptions_.Listen(GameSystemEvents::OnPlayerDataUpdate,
            [this](int k, const EventArgs& a) { OnPlayerDataUpdate(k, a); });
    subscriptions_.Listen(GameSystemEvents::OnTaskDataUpdate,
            [this](int k, const EventArgs& a) { OnTaskDataUpdate(k, a); });
    subscriptions_.Listen(GameSystemEvents::OnChackFeedbackRedpoint,
            [this](int k, const EventArgs& a) { OnFeedbackRedPoint(k, a); });
    UIInput::AddOnClickEvent(headButton_.Get(), this, [this] { OnheadClick(); }, true);
    UIInput::AddOnClickEvent(goalButton_.Get(), this, [this] { OngoalClick(); }, true);
    UIInput::AddOnClickEvent(diamondRecover_.Get(), this, [this] { OnDiamondRecoverClick(); }, true);
    UIInput::AddOnClickEvent(powerRecover_.Get(), this, [this] { Onpower_recoverClick(); }, true);
    UIInput::AddOnClickEvent(main_.Get(), this, [this] { OnMainClick(); }, true);
    InitRes();
    UpdateGoal();
}

void CommonInfoView::OnDisable() {
    subscriptions_.Clear();
}

void CommonInfoView::Init(CommonInfoConfig config, Engine::Transform* parent) {
    // Without a parent there is no panel, and HandleBackGestures then skips its test for the
    // topmost panel.
    panel_ = parent ? UIChildren::GetSelfUIPanel(parent) : nullptr;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // Must come before the two refreshes below, which return at once while it is false.
    hasPlayer_ = true;
    InitRes();
    UpdateGoal();
    // With state 1110 the remainders are 1110, 110, 10 and 0, so head, goal and resources show and
    // the back button does not; state 11 shows resources and back.
    SetActive(res_.Get(), config.res());
    SetActive(head_.Get(), config.head());
    SetActive(goal_.Get(), config.goal());
    if (Engine::Button* b = back_.Get()) b->gameObject()->SetActive(config.back());
    // An empty action adds no listener here, so the back button then has just the listeners it got
    // elsewhere.
    if (config.backAction) UIInput::AddOnClickEvent(back_.Get(), &back_, std::move(config.backAction));
    tweens_.clear();
    sequences_.clear();
    mouseDown_ = false;
    if (Engine::GameObject* icon = diamondIcon_.Get())
        UIEffects::AddEffect("Effect_Menu_Money", icon->transform(), panel_.Get());
    if (Engine::GameObject* done = goalCompleted_.Get())
        UIEffects::AddEffect("Effect_TaskCard_Complete", done->transform(), panel_.Get());
}

// ---- counts ----

void CommonInfoView::WriteCounts() {
    SetText(moneyNum_.Get(), std::to_string(moneyNow_));
    SetText(diamondNum_.Get(), std::to_string(diamondNow_));
}

// Makes shown and target counts equal, so Update has nothing to run; UpdateRes afterwards works
// out speeds of zero and fills in picture, name and badge. Without a player the previous contents
// stay.
void CommonInfoView::InitRes() {
    if (!hasPlayer_) return;
    std::optional<InfoBarPlayer> player = Player();
    if (!player) return;
    moneyNow_ = moneyReal_ = player->gold;
    diamondNow_ = diamondReal_ = player->diamond;
    moneyCarry_ = diamondCarry_ = 0;
    WriteCounts();
    UpdateRes();
}

// Sets new targets and leaves the shown counts where they are, so Update runs them from there. An
// update that arrives during a run starts a new one of full length from the value shown at that
// moment.
void CommonInfoView::UpdateRes() {
    if (!hasPlayer_) return;
    std::optional<InfoBarPlayer> player = Player();
    if (!player) return;
    moneyReal_ = player->gold;
    diamondReal_ = player->diamond;
    // A zero or negative duration shows the new values at once.
    const bool instant = !(time > 0);
    // Signed units per second: gold from 100 to 160 with time 2 gives 30, diamonds from 50 to 10
    // give -20. StepCount relies on the sign matching the direction.
    moneySpeed_ = instant ? 0 : static_cast<float>(moneyReal_ - moneyNow_) / time;
    diamondSpeed_ = instant ? 0 : static_cast<float>(diamondReal_ - diamondNow_) / time;
    // A fraction left from an earlier run may have the opposite sign and must not leak into this
    // one.
    moneyCarry_ = diamondCarry_ = 0;
    if (instant) {
        moneyNow_ = moneyReal_;
        diamondNow_ = diamondReal_;
        WriteCounts();
    }
    InfoBarFacts* facts = Facts();
    // With no picture name the image is left as it is.
    if (auto picName = facts ? facts->HeadPicName(player->headId) : std::nullopt) {
        if (Engine::Image* image = headImage_.Get()) {
            auto sprite = AtlasManager::Instance() ? AtlasManager::Instance()->GetIconByName(*picName) : nullptr;
            if (sprite) image->SetSprite(sprite->name, sprite->size);
            else image->SetSprite("");
        }
    }
    SetText(name_.Get(), player->nickName);
    // Replaces whatever OnFeedbackRedPoint last set, so a badge shown by that event lasts past a
    // player update just when the red point check agrees.
    SetActive(headRedPoint_.Get(), AvatarBadge());
}

// Moves one count by a frame's share. At speed 30 a frame of 0.25 s is worth 7.5: the count rises
// by 7 and 0.5 is carried, so the next such frame adds 8.
void CommonInfoView::StepCount(std::int64_t& now, std::int64_t real, float speed, double& carry, float delta) {
    if (now == real) return;
    const bool rising = now < real;
    if (rising ? speed <= 0 : speed >= 0) {
        now = real;  // no speed toward the target (a zero duration): jump there
        return;
    }
    // The exact share of this frame; whole units are shown, the rest carried to the next frame,
    // so a change takes `time` seconds whatever the frame rate.
    carry += static_cast<double>(delta) * speed;
    // Rounds toward zero, so falling counts mirror rising ones: -2.5 moves the count by -2 and
    // carries -0.5. Rounding down would move it by -3 and leave a carry against the direction.
    const double whole = std::trunc(carry);
    carry -= whole;
    const std::int64_t next = now + static_cast<std::int64_t>(whole);
    // Stops at the target: a step of 7 from 158 toward 160 gives 160, not 165.
    now = rising ? std::min(next, real) : std::max(next, real);
    if (now == real) carry = 0;
}

void CommonInfoView::Update() {
    // The texts are rewritten just while a count is running; the gestures below are polled every
    // frame regardless.
    if (moneyNow_ != moneyReal_ || diamondNow_ != diamondReal_) {
        const float delta = Engine::Time::deltaTime();
        StepCount(moneyNow_, moneyReal_, moneySpeed_, moneyCarry_, delta);
        StepCount(diamondNow_, diamondReal_, diamondSpeed_, diamondCarry_, delta);
        WriteCounts();
    }
    HandleBackGestures();
}

// ---- goals ----

void CommonInfoView::UpdateGoal() {
    if (!hasPlayer_) return;
    std::optional<InfoBarPlayer> player = Player();
    InfoBarFacts* facts = Facts();
    // Until the task records are there, the followed goal and its text stay as they were; nothing
    // is stored.
    if (!player || !facts || !facts->HasTaskRecords()) return;
    if (ImageNumberView* level = goalLevel_.Get()) level->SetNumber(player->level);
    const std::vector<int> tasks = facts->LevelTasks(player->level);
    const bool allClear = facts->IsGoalAllClear();

    // The player's id is part of the key, for example FOLLOW_TASK_IDopen42, so players sharing a
    // device each keep their own goal.
    const std::string key = std::string(FollowTaskKey) + player->openId;
    // A stored goal wins over the level's list. Without one the first task is taken, or -1 when
    // the level has none.
    followTaskId_ = Engine::Preferences::GetInt(key, tasks.empty() ? -1 : tasks.front());
    // Keeps -1 out of the preferences; stored, it would be read back later in place of the first
    // task of a level that has some.
    if (followTaskId_ > 0) Engine::Preferences::SetInt(key, followTaskId_);
    std::optional<int> state = facts->TaskState(followTaskId_);
    // State 0 is the open one. A followed task that is unknown or in another state gives way to
    // the first open task of the level: with 301 in state 1 and 302 in state 0, 302 is followed
    // and stored. If none is open, the id stays. A stored goal from another level is kept as long
    // as it is open.
    if (!state || *state != 0) {
        for (int id : tasks) {
            std::optional<int> s = facts->TaskState(id);
            if (s && *s == 0) {
                followTaskId_ = id;
                Engine::Preferences::SetInt(key, id);
                break;
            }
        }
    }
    SetActive(goalCompleted_.Get(), allClear);
    std::optional<bool> maxLevel = facts->IsMaxLevel(player->level);
    // Tested before allClear, so the top level's text wins and the mark set just above is taken
    // off again. An unknown answer counts as not being at the top.
    if (maxLevel && *maxLevel) {
        SetActive(goalCompleted_.Get(), false);
        SetText(goalDetail_.Get(), Localization::DocText(GoalMaxLevelText));
    } else if (allClear) {
        SetText(goalDetail_.Get(), Localization::DocText(GoalAllClearText));
    } else {
        SetText(goalDetail_.Get(), facts->TaskDescShort(followTaskId_).value_or(std::string()));
    }
}

// ---- tweens ----

Engine::TweenRef CommonInfoView::AddAnim(Engine::TweenRef tween) {
    // Registering lets ClearAnims reach the tween. Finished tweens are not removed one by one; the
    // list is emptied by ClearAnims or Init.
    tweens_.push_back(tween);
    return tween;
}

Engine::Sequence CommonInfoView::AddAnim(Engine::Sequence sequence) {
    sequences_.push_back(sequence);
    return sequence;
}

void CommonInfoView::ClearAnims(bool complete) {
    // Moved out first: a completion callback may register new tweens.
    std::vector<Engine::TweenRef> tweens = std::move(tweens_);
    std::vector<Engine::Sequence> sequences = std::move(sequences_);
    // A moved-from vector has an unspecified content, so both lists are emptied explicitly before
    // any callback can add to them.
    tweens_.clear();
    sequences_.clear();
    // With complete set, a tween jumps to its end value; otherwise it stops where it is.
    for (Engine::TweenRef& t : tweens) t.Kill(complete);
    for (Engine::Sequence& s : sequences) s.Kill(complete);
}

// ---- buttons ----

void CommonInfoView::OnheadClick() { Ports::Call(OpenSettings{}); }

void CommonInfoView::OngoalClick() { Ports::Call(OpenGoalBoard{}); }

void CommonInfoView::OnDiamondRecoverClick() {
    // A missing top-up screen counts as not shown, so the tap goes on to the guide test.
    if (auto* topUp = Ports::Get<TopUpScreen>(); topUp && topUp->IsShown()) return;
    if (GuideRunning::Now()) return;
    Ports::Call(OpenCommonJump{DiamondJumpId, UILevel::AlwayTop});
}

void CommonInfoView::OnMainClick() { UIMgr::BackToMain(); }

void CommonInfoView::Onpower_recoverClick() { Ports::Call(OpenEnergyRecovery{}); }

// ---- events ----

void CommonInfoView::OnPlayerDataUpdate(int, const EventArgs&) { UpdateRes(); }

void CommonInfoView::OnTaskDataUpdate(int, const EventArgs&) { UpdateGoal(); }

// The first argument is optional. True shows the badge straight away; false or absent does not
// simply hide it but asks the red point check again.
void CommonInfoView::OnFeedbackRedPoint(int, const EventArgs& args) {
    const bool* unread = EventArg::Get<bool>(args, 0);
    if (unread && *unread) SetActive(headRedPoint_.Get(), true);
    else SetActive(headRedPoint_.Get(), AvatarBadge());
}

// ---- back gestures ----

void CommonInfoView::InvokeBack() {
    // Goes through the button's own click event, so a gesture runs the same listeners as a tap,
    // backAction included.
    if (Engine::Button* b = back_.Get()) b->onClick.Invoke();
}

// Tracks a swipe over several frames: mouseDown_ is set when a touch begins left of 50 and judged
// when it ends. From 40 to 260 goes back; from 60 it is never set, and an end at 240 falls short.
void CommonInfoView::HandleBackGestures() {
    if (!gameObject()->activeInHierarchy()) return;
    if (UIPanel* p = panel_.Get(); p && !p->IsTop()) return;
    if (Engine::Input::touchCount() == 1) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Began && touch.position.x < EdgeStartMax) mouseDown_ = true;
        if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
            const bool swiped = mouseDown_ && touch.phase == Engine::TouchPhase::Ended &&
                                touch.position.x > EdgeEndMin && !GuideRunning::Now();
            // Cleared after the verdict is taken and before the back action runs, so the next
            // touch starts fresh even if that action has side effects.
            mouseDown_ = false;
            if (swiped) InvokeBack();
        }
    } else {
        // No touch or a second finger drops the swipe; it needs a new touch beginning at the edge.
        mouseDown_ = false;
    }
    // Outside the touch branches, so the key works with no finger on the screen.
    if (Engine::Application::platform() == "Android" && Engine::Input::GetKeyDown(Engine::KeyCode::Escape) &&
        !GuideRunning::Now())
        InvokeBack();
}

}  // namespace Norvane
