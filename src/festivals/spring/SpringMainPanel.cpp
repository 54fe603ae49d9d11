/*
 * Runs the festival's hub screen: it shows the counts and badges and leads on to the other
 * festival panels. InitUI binds the parts and calls UpdateInfo, which runs again on each spring or
 * player data event; the counts are written at once, while the task and pack badges wait for
 * replies from ActivityProxy. Doors that leave the hub go through OpenSubPanel, which stores the
 * opening step until the exit animation calls AnimatorOpenSubPanel. The close event of a sub-panel
 * then plays the hub's enter animation again. Closing reads the badges as they stand to decide
 * about the red point.
 */
#include "festivals/spring/SpringMainPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/spring/SpringBeastPanel.h"
#include "festivals/spring/SpringConstData.h"
#include "festivals/spring/SpringHelpPanel.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ActivityNewYearTypeTaskData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TopUpActivityData.h"
#include "shop/RechargeModel.h"
#include "shop/RechargePanel.h"
#include "story/spd/StandingPicDialog.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringMainPanel)

namespace {

constexpr int kBubbleDoc = 20116;
constexpr int kMainEndedDoc = 344;

ActivityProxy* Activities() { return ProxyManager::GetProxy<ActivityProxy>(); }

// The first listed task whose reward can be claimed, walking type_1 to type_5 in order.
bool AnyClaimable(const sproto::RecordMap<SprotoType::ActivityNewYearTaskData>& tasks,
                  const std::shared_ptr<SprotoType::ActivityNewYearTypeTaskData>& types) {
    // Both halves of the reply are needed: the type lists give the ids and the map gives their
    // states.
    if (!tasks || !types) return false;
    for (const auto* list : {&types->type_1(), &types->type_2(), &types->type_3(), &types->type_4(), &types->type_5()}) {
        if (!*list) continue;
        for (auto id : **list) {
            // A listed id that the map lacks is skipped, and only state 1 counts. With lists {999}
            // and {401} and a map holding only 401 at state 1, 999 is passed over and 401 gives
            // true; states 0 and 2 give nothing.
            auto it = tasks->find(id);
            if (it != tasks->end() && it->second && it->second->state() == 1) return true;
        }
    }
    return false;
}

}  // namespace

void SpringMainPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Finds a door by the name of its game object. Doors that are not bound are passed over, and an
// unknown name gives null, so callers must check the result.
Engine::Button* SpringMainPanel::button(const std::string& name) const {
    for (const auto* b : {&diamond_, &gold_, &cracker_, &beast_, &task_, &package_, &shop_, &cat_})
        if (b->Get() && b->Get()->gameObject()->name() == name) return b->Get();
    return nullptr;
}

void SpringMainPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SpringMainPanelData>(data);
    if (!mData) mData = std::make_shared<SpringMainPanelData>();
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBack(); }), transform());
    diamond_ = PanelParts::Get<Engine::Button>(this, "diamond");
    diamond_num_ = PanelParts::Get<Engine::Text>(this, "diamond_num");
    gold_ = PanelParts::Get<Engine::Button>(this, "gold");
    gold_num_ = PanelParts::Get<Engine::Text>(this, "gold_num");
    cracker_ = PanelParts::Get<Engine::Button>(this, "cracker");
    cracker_num_ = PanelParts::Get<Engine::Text>(this, "cracker_num");
    beast_ = PanelParts::Get<Engine::Button>(this, "beast");
    beast_hint_ = PanelParts::Get<Engine::GameObject>(this, "beast_hint", PanelParts::kHidden);
    task_ = PanelParts::Get<Engine::Button>(this, "task");
    task_hint_ = PanelParts::Get<Engine::GameObject>(this, "task_hint", PanelParts::kHidden);
    package_ = PanelParts::Get<Engine::Button>(this, "package");
    package_hint_ = PanelParts::Get<Engine::GameObject>(this, "package_hint", PanelParts::kHidden);
    shop_ = PanelParts::Get<Engine::Button>(this, "shop");
    cat_ = PanelParts::Get<Engine::Button>(this, "cat");
    bubble_text_ = PanelParts::Get<Engine::Text>(this, "bubble_text");
    animator_ = gameObject()->GetOrAddComponent<Engine::Animator>();
    // Nested canvases and effects stay above the layer the hub was opened on.
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    PanelParts::SetText(bubble_text_.Get(), DocModel::Instance().GetDocContentById(kBubbleDoc));
    // Comes after all parts are bound, because UpdateInfo writes through these references and
    // copies two of them into its reply callbacks.
    UpdateInfo();
    PlayFirstDialogue();
}

// Plays the opening dialogue when the record names one; an id below 1 means there is nothing to
// play. When it ends, the id in the local record becomes -1, so opening the hub again with that
// record does not replay it. The callback fetches the record anew, so the mark lands on whichever
// record is current by then.
void SpringMainPanel::PlayFirstDialogue() {
    ActivityProxy* events = Activities();
    auto spring = events ? events->GetSpringData() : nullptr;
    if (!spring || spring->first_spds_id() < 1) return;
    StandingPicDialog::Start(UILevel::Level3, spring->first_spds_id(), [](int) {
        ActivityProxy* events = Activities();
        if (auto record = events ? events->GetSpringData() : nullptr) record->set_first_spds_id(-1);
    });
}

void SpringMainPanel::RegisterUIEvent() {
    // The diamond, gold, cat and cracker doors open their panels directly over the hub, without
    // the exit animation. The four doors further down go through OpenSubPanel.
    UIInput::AddOnClickEvent(diamond_.Get(), this,
                                [] { UIMgr::OpenPanel<RechargePanel>(UILevel::Level3, std::make_shared<RechargePanelData>()); });
    UIInput::AddOnClickEvent(gold_.Get(), this, [] { SpringHelpPanel::Open(20110, 20111); });
    UIInput::AddOnClickEvent(cat_.Get(), this, [] { SpringHelpPanel::Open(20114, 20115); });
    UIInput::AddOnClickEvent(cracker_.Get(), this, [] { UIMgr::OpenPanel("SpringCrackerPanel", UILevel::Level2); });
    UIInput::AddOnClickEvent(beast_.Get(), this, [this] {
        OpenSubPanel([] { UIMgr::OpenPanel<SpringBeastPanel>(UILevel::Level2, std::make_shared<SpringBeastPanelData>()); });
    });
    // The request is part of the stored action, so it is sent only once the exit step is over, and
    // the panel opens in its reply. The shop door works the same way.
    UIInput::AddOnClickEvent(task_.Get(), this, [this] {
        OpenSubPanel([] {
            if (ActivityProxy* events = Activities())
                events->RequestGetSpringTaskData([](const auto&, const auto&) { UIMgr::OpenPanel("SpringTaskPanel", UILevel::Level2); });
        });
    });
    UIInput::AddOnClickEvent(package_.Get(), this, [this] {
        OpenSubPanel([] { UIMgr::OpenPanel("SpringPackagePanel", UILevel::Level2); });
    });
    UIInput::AddOnClickEvent(shop_.Get(), this, [this] {
        OpenSubPanel([] {
            if (ActivityProxy* events = Activities())
                events->RequestGetSpringShopData([](const auto&) { UIMgr::OpenPanel("SpringShopPanel", UILevel::Level2); });
        });
    });
    subscriptions_.Listen<&SpringMainPanel::OnSubPanelClose>(GameSystemEvents::OnSpringSubPanelClose, this);
    subscriptions_.Listen<&SpringMainPanel::OnDataUpdate>(GameSystemEvents::OnSpringDataUpdate, this);
    subscriptions_.Listen<&SpringMainPanel::OnDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
    subscriptions_.Listen<&SpringMainPanel::OnActivitiesUpdate>(GameSystemEvents::OnActivitiesUpdate, this);
}

void SpringMainPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (animator_) animator_->SetTrigger("enter");
}

// The badges must be read here, while their references are still held; ClearUIComponents drops
// them. One lit badge is enough to keep the server's red point, since something is still waiting
// for the player.
void SpringMainPanel::OnClose() {
    const bool anyBadge = (beast_hint_ && beast_hint_->activeSelf()) || (task_hint_ && task_hint_->activeSelf()) ||
                          (package_hint_ && package_hint_->activeSelf());
    if (!anyBadge) ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, ActivityProxy::kSpringFestival);
    UIPanel::OnClose();
}

void SpringMainPanel::ClearUIComponents() {
    for (auto* b : {&diamond_, &gold_, &cracker_, &beast_, &task_, &package_, &shop_, &cat_}) b->Reset();
    for (auto* t : {&diamond_num_, &gold_num_, &cracker_num_, &bubble_text_}) t->Reset();
    for (auto* g : {&beast_hint_, &task_hint_, &package_hint_}) g->Reset();
    animator_.Reset();
}

void SpringMainPanel::OnBack() { CloseSelf(); }

// The action is stored before the trigger is set, so it is in place whenever the animation ends. A
// second call before that replaces the first, and only the later panel opens.
void SpringMainPanel::OpenSubPanel(std::function<void()> action) {
    showSubFunc = std::move(action);
    // InitUI adds an animator when the screen has none, so a non-null animator does not prove that
    // there is an exit animation. Without the parameter check, such a screen would wait for a
    // callback that never comes.
    if (animator_ && animator_->HasParameter("exit")) {
        animator_->SetTrigger("exit");
        return;
    }
    // A screen without its exit animation opens the sub-screen at once.
    AnimatorOpenSubPanel();
}

void SpringMainPanel::AnimatorOpenSubPanel() {
    if (showSubFunc) showSubFunc();
}

void SpringMainPanel::UpdateInfo() {
    const SpringConstData settings = SpringConstData::Load();
    ActivityProxy* events = Activities();
    auto spring = events ? events->GetSpringData() : nullptr;
    // Until a record exists the counts read as zero, for example 0/10 with a cap of 10. The
    // diamond text is different: without player info it keeps what it showed before.
    const int fireworks = spring ? spring->fireworks_count() : 0;
    PanelParts::SetText(cracker_num_.Get(), fmt::format("{0}/{1}", fireworks, settings.apLim));
    PanelParts::SetText(gold_num_.Get(), std::to_string(spring ? spring->coin_count() : 0));
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (player && player->playerInfo) PanelParts::SetText(diamond_num_.Get(), std::to_string(player->playerInfo->diamond()));
    // Reaching the cap is enough: with a cap of 10, counts of 10 and 11 light the badge and 9 does
    // not.
    PanelParts::SetShown(beast_hint_.Get(), spring && fireworks >= settings.apLim);
    if (!events) return;

    // The reply can only switch the badge on, so it is hidden first; otherwise a badge from an
    // earlier update would stay lit after the last reward was claimed.
    PanelParts::SetShown(task_hint_.Get(), false);
    // The callback holds a reference to the badge and not to the panel, so a reply that arrives
    // after the hub has closed does not touch the hub. The pack request below does the same.
    Engine::Ref<Engine::GameObject> taskHint = task_hint_;
    events->RequestGetSpringTaskData([taskHint](const auto& tasks, const auto& types) {
        if (taskHint && AnyClaimable(tasks, types)) PanelParts::SetShown(taskHint.Get(), true);
    });
    PanelParts::SetShown(package_hint_.Get(), false);
    Engine::Ref<Engine::GameObject> packageHint = package_hint_;
    events->RequestGetActivityRechargeData(ActivityProxy::kSpringFestival, [packageHint](const auto& packs) {
        if (!packageHint || !packs) return;
        for (const auto& pack : *packs) {
            if (!pack) continue;
            const Recharge* row = RechargeModel::Instance().GetRechargeById(pack->id());
            // Only a free pack with a claim left lights the badge. A paid pack with purchases left
            // does not, nor does an id without a Recharge row. One match settles it, so the loop
            // ends there.
            if (row && row->price == 0 && pack->left_times() > 0) {
                PanelParts::SetShown(packageHint.Get(), true);
                return;
            }
        }
    });
}

// Brings the hub back in after a sub-panel; SpringPackagePanel, for one, sends this event from its
// OnClose.
void SpringMainPanel::OnSubPanelClose(int, const EventArgs&) {
    if (animator_) animator_->SetTrigger("enter");
}

void SpringMainPanel::OnDataUpdate(int, const EventArgs&) { UpdateInfo(); }

void SpringMainPanel::OnActivitiesUpdate(int, const EventArgs&) {
    ActivityProxy* events = Activities();
    // State 0 and above keeps the hub open. A negative state such as -1, or no proxy to ask, shows
    // the toast and closes it.
    if (events && events->GetActivityState(ActivityProxy::kSpringFestival) >= 0) return;
    MessageTips::Show(kMainEndedDoc);
    CloseSelf();
}

}  // namespace Norvane
