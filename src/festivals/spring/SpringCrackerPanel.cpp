/*
 * Runs the pop-up in which the player buys fireworks and sees the time until the next ones are
 * recovered. InitUI loads the settings once and fills the fixed texts, then Refresh fills what
 * changes; each spring data event calls Refresh again, which also restarts the countdown. The
 * countdown is a chain of one-second delayed calls, and a generation number tells the current
 * chain from older ones. A purchase only shows its reward here; the numbers on the panel follow
 * with the next data event.
 */
#include "festivals/spring/SpringCrackerPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "events/ActivityProxy.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringCrackerPanel)

namespace {

constexpr int kTitleDoc = 20117;
constexpr int kEndedDoc = 344;

ActivityProxy* Events() { return ProxyManager::GetProxy<ActivityProxy>(); }

}  // namespace

// Messages are only logged; the panel learns of changes through the subscriptions made in
// RegisterUIEvent.
void SpringCrackerPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Negative time is raised to 0, so a target already passed reads 00:00:00. For example, 3725
// seconds gives 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds, shown as
// 01:02:05.
std::string SpringCrackerPanel::CountdownLine(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("1、{0:02}:{1:02}:{2:02}后获得", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

void SpringCrackerPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SpringCrackerPanelData>(data);
    if (!mData) mData = std::make_shared<SpringCrackerPanelData>();
    // Must come before the texts below and before Refresh, which compares the stock with apLim.
    constData = SpringConstData::Load();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    title_ = PanelParts::Get<Engine::Text>(this, "title");
    countdown_text_ = PanelParts::Get<Engine::Text>(this, "countdown_text");
    countdown_finish_ = PanelParts::Get<Engine::GameObject>(this, "countdown_finish", PanelParts::kHidden);
    countdown_num_ = PanelParts::Get<Engine::Text>(this, "countdown_num");
    consume_num_ = PanelParts::Get<Engine::Text>(this, "consume_num");
    reward_num_ = PanelParts::Get<Engine::Text>(this, "reward_num");
    last_time_ = PanelParts::Get<Engine::Text>(this, "last_time");
    cancel_ = PanelParts::Get<Engine::Button>(this, "cancel");
    confirm_ = PanelParts::Get<Engine::Button>(this, "confirm");
    PanelParts::SetText(title_.Get(), DocModel::Instance().GetDocContentById(kTitleDoc));
    PanelParts::SetText(countdown_num_.Get(), std::to_string(constData.apRecoverNum));
    PanelParts::SetText(consume_num_.Get(), std::to_string(constData.apPurchaseCost));
    PanelParts::SetText(reward_num_.Get(), std::to_string(constData.apPurchaseNum));
    Refresh();
}

void SpringCrackerPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(); });
    UIInput::AddOnClickEvent(cancel_.Get(), this, [this] { CloseSelf(); });
    UIInput::AddOnClickEvent(confirm_.Get(), this, [this] { OnconfirmClick(); });
    subscriptions_.Listen<&SpringCrackerPanel::OnDataUpdate>(GameSystemEvents::OnSpringDataUpdate, this);
    subscriptions_.Listen<&SpringCrackerPanel::OnActivitiesUpdate>(GameSystemEvents::OnActivitiesUpdate, this);
}

// Works without a proxy or spring data: the counts and the countdown target then read 0.
void SpringCrackerPanel::Refresh() {
    ActivityProxy* events = Events();
    auto spring = events ? events->GetSpringData() : nullptr;
    const auto fireworks = spring ? spring->fireworks_count() : 0;
    PanelParts::SetText(last_time_.Get(), kLeftPrefix + std::to_string(spring ? spring->fireworks_left_count() : 0));
    // Reaching the cap is enough: with a cap of 10, a stock of 10 or 12 is full and 9 is not. If
    // the settings could not be read the cap is 0, so a stock of 0 already counts as full.
    const bool full = fireworks >= constData.apLim;
    PanelParts::SetShown(countdown_finish_.Get(), full);
    PanelParts::SetShown(countdown_text_.Get(), !full);
    StartCountdown(spring ? spring->fireworks_cd() : 0);
}

// The target is a point in time on the clock of TimeManager::CurrentTime, not a duration. Stopping
// first gives the new chain its own generation; without that, each data event would add another
// chain of ticks beside the old one.
void SpringCrackerPanel::StartCountdown(std::int64_t target) {
    StopCountdown();
    target_ = target;
    running_ = true;
    Tick(timer);
}

void SpringCrackerPanel::StopCountdown() {
    // Outdates the calls already scheduled. If a tick of generation 4 is pending and the number
    // becomes 5, that tick returns at once when it fires.
    ++timer;
    running_ = false;
}

void SpringCrackerPanel::Tick(unsigned generation) {
    if (!running_ || generation != timer) return;
    const std::int64_t left = target_ - TimeManager::CurrentTime();
    PanelParts::SetText(countdown_text_.Get(), CountdownLine(left));
    // The line stays at zero once the target is reached, until the next push restarts it.
    if (left <= 0) return;
    // The captured generation is passed on unchanged, so a chain can never take over the number of
    // a newer one.
    Engine::Delay(1.0, [this, generation] { Tick(generation); }, Engine::DelayOptions().Target(this));
}

void SpringCrackerPanel::OnconfirmClick() {
    ActivityProxy* events = Events();
    if (!events) return;
    // The callback captures nothing from the panel, so showing the reward does not depend on the
    // panel still being open.
    events->RequestSpringBuyCracker([](const ActivityProxy::Items& items) {
        MessageTips::ShowReward(RewardExtension::ToDialogItems(items));
    });
}

void SpringCrackerPanel::OnDataUpdate(int, const EventArgs&) { Refresh(); }

void SpringCrackerPanel::OnActivitiesUpdate(int, const EventArgs&) {
    ActivityProxy* events = Events();
    // A state of 0 or more keeps the panel open. A missing proxy is treated like an ended event:
    // the toast is shown and the panel closes.
    if (events && events->GetActivityState(ActivityProxy::kSpringFestival) >= 0) return;
    MessageTips::Show(kEndedDoc);
    CloseSelf();
}

void SpringCrackerPanel::OnClose() {
    UIPanel::OnClose();
    // Leaves any pending tick with an old generation, so it writes no text after the close.
    StopCountdown();
}

// Covers every part fetched in InitUI; a part added there needs its reset here too.
void SpringCrackerPanel::ClearUIComponents() {
    for (auto* b : {&cover_, &cancel_, &confirm_}) b->Reset();
    for (auto* t : {&title_, &countdown_text_, &countdown_num_, &consume_num_, &reward_num_, &last_time_}) t->Reset();
    countdown_finish_.Reset();
}

}  // namespace Norvane
