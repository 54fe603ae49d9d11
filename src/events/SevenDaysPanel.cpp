/*
 * Runs the seven-days screen from the state the RecurringEvents service holds. InitUI binds the
 * widgets and fixes how many days are open, RegisterUIEvent connects the buttons and the data
 * push, and OnShow fills everything in. A tab click swaps the task rows after a short page turn.
 * For the wheel, RefreshLotteryPanel lists the unreceived slots, OnLotteryReply finds the won slot
 * in that list, Spin runs over a copy of it, and ShowPrize rebuilds it at the end. The list must
 * therefore stay as it was between the request and the end of the spin.
 */
#include "events/SevenDaysPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/time/TimeManager.h"
#include "core/util/RandomHelper.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityHelpPanel.h"
#include "events/RecurringEvents.h"
#include "events/SevenDaysRewardItem.h"
#include "events/SevenLotteryItem.h"
#include "items/rewards/RewardChoosePanel.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/SevenDaysLotteryData.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

constexpr int kDays = 7;

// Looked up afresh at each use and may be null. The refresh methods then fall back to defaults
// such as score 0, and the click handlers return without doing anything.
RecurringEvents* Family() { return RecurringEvents::Current(); }

void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

}  // namespace

NORVANE_REGISTER_PANEL(SevenDaysPanel)

void SevenDaysPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SevenDaysPanelData>(data);
    // Opening without usable data still leaves mData set, with an activityId of 0.
    if (!mData) mData = std::make_shared<SevenDaysPanelData>();
    using P = PanelParts;
    animator = gameObject()->GetComponent<Engine::Animator>();
    finalReward_ = P::Get<Engine::GameObject>(this, "final/finalReward", P::kHidden);
    getFinalRewardBtn_ = P::Get<Engine::Button>(this, "final/getFinalRewardBtn");
    P::ImageOf(getFinalRewardBtn_.Get());
    P::Get<Engine::GameObject>(this, "final/getFinalRewardBtn/frame");  // the effect's holder
    finalReceived_ = P::Get<Engine::GameObject>(this, "final/finalReceived", P::kHidden);
    lotteryRoot_ = P::Get<Engine::GameObject>(this, "lotteryRoot");
    // The objects are named item1 to item8 while lotteryItems counts from 0. Index k is also the
    // index of the service's record for that slot; the slot number in a lottery reply is one
    // higher.
    for (int k = 0; k < kSlots; ++k) {
        auto* slot = P::Get<Engine::GameObject>(lotteryRoot_.Get(), fmt::format("item{}", k + 1))->GetOrAddComponent<SevenLotteryItem>();
        slot->Bind();
        lotteryItems.emplace_back(slot);
    }
    lotteryBtn_ = P::Get<Engine::Button>(this, "lotteryRoot/lotteryBtn");
    P::ImageOf(lotteryBtn_.Get());
    lotteryNum_ = P::Get<Engine::Text>(this, "lotteryRoot/lotteryBtn/lotteryNum");
    countdown_ = P::Get<Engine::Text>(this, "countdown");
    tipsBtn_ = P::Get<Engine::Button>(this, "tipsBtn");
    lotteryOwnNum_ = P::Get<Engine::Text>(this, "lotteryOwnNum");
    for (int k = 0; k < 3; ++k)
        taskRows_.emplace_back(
            P::Get<Engine::GameObject>(this, fmt::format("tasks/sevenDaysRewardItem{}", k + 1))->GetOrAddComponent<SevenDaysRewardItem>());
    backBtn_ = P::Get<Engine::Button>(this, "backBtn");
    homeBtn_ = P::Get<Engine::Button>(this, "homeBtn");
    eventMask_ = P::Get<Engine::GameObject>(this, "eventMask", P::kHidden);

    Engine::GameObject* tabs = P::Get<Engine::GameObject>(this, "tableGroup");
    auto* group = tabs->GetOrAddComponent<TableGroup>();
    // Tabs are added only to an empty group, so a group that already has its children does not get
    // them twice.
    if (group->tableChilds.empty())
        for (int i = 0; i < kDays; ++i) {
            Engine::GameObject* tab = P::Get<Engine::GameObject>(tabs, fmt::format("tab{}", i + 1));
            auto* btn = tab->GetOrAddComponent<TableBtn>();
            btn->button = tab->GetOrAddComponent<Engine::Button>();
            P::ImageOf(btn->button.Get());
            btn->invalidGo = P::Get<Engine::GameObject>(tab, "lock", P::kHidden);
            group->tableChilds.push_back({btn, {}, {}});
        }
    tableGroup_ = group;
    // The callback keeps a Ref instead of the bare pointer and asks it at each click, so a click
    // that comes when the panel is gone does nothing.
    Engine::Ref<SevenDaysPanel> self(this);
    group->InitChild(0, [self](int index) {
        if (SevenDaysPanel* panel = self.Get()) panel->OnRewardTableClick(index);
    });
    RecurringEvents* family = Family();
    // Keeps the count within 1 to 7 whatever the service says: 0 becomes 1 and 9 becomes 7.
    // ActivedDays_ - 1 is thus always a real tab index, which OnShow relies on. Without the
    // service one day is open.
    ActivedDays_ = std::clamp(family ? family->GetSevenOpenDays() : 1, 1, kDays);
    // With 3 open days, tabs 0 to 2 stay usable and tabs 3 to 6 are locked.
    for (int i = 0; i < static_cast<int>(group->tableChilds.size()); ++i)
        if (TableBtn* btn = group->tableChilds[static_cast<std::size_t>(i)].tableBtn.Get()) btn->SetInvalid(i >= ActivedDays_);
    if (Engine::GameObject* effects = PanelParts::Find<Engine::GameObject>(gameObject(), "top6/img13"))
        UIEffects::InitPanelEffect(effects->transform(), LayerSortIndex());
}

void SevenDaysPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(getFinalRewardBtn_.Get(), this, [this] { OnGetFinalRewardBtnClick(); });
    UIInput::AddOnClickEvent(lotteryBtn_.Get(), this, [this] { OnLotteryBtnClick(); });
    UIInput::AddOnClickEvent(tipsBtn_.Get(), this, [] { ActivityHelpPanel::Open(ActivityHelpPanel::kSevenDaysTips); });
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(homeBtn_.Get(), this, [this] { CloseSelf(false); });
    // Subscribed through the panel's own subscriptions_, with the panel as the receiver.
    subscriptions_.Listen<&SevenDaysPanel::OnSevenDaysDataUpdate>(GameSystemEvents::OnSevenDaysDataUpdate, this);
}

void SevenDaysPanel::ClearUIComponents() {
    _t_countdown.Kill();
    _t_countdown = {};
    // The spin is stopped before lotteryItems is cleared, because each of its updates selects a
    // slot through that list.
    spin_.Kill();
    spin_ = {};
    lotteryItems.clear();
    taskRows_.clear();
    finalReward_.Reset();
    getFinalRewardBtn_.Reset();
    finalReceived_.Reset();
    lotteryRoot_.Reset();
    lotteryNum_.Reset();
    lotteryBtn_.Reset();
    countdown_.Reset();
    tipsBtn_.Reset();
    lotteryOwnNum_.Reset();
    backBtn_.Reset();
    homeBtn_.Reset();
    tableGroup_.Reset();
    eventMask_.Reset();
    animator.Reset();
}

// Fills the parts in from the service's current state. The wheel comes first, since it sets the
// slot list and the cost that the lottery button works with.
void SevenDaysPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // The mask blocks input during a spin, so a panel being shown starts without it.
    PanelParts::SetShown(eventMask_.Get(), false);
    RefreshLotteryPanel();
    ShowLog(fmt::format("ActivedDays : {}", ActivedDays_));
    // Starts on the latest open day. OpenDay is called directly as well, so the rows are filled at
    // once and not after the 0.2 s of a tab click.
    if (TableGroup* group = tableGroup_.Get()) group->SetTable(ActivedDays_ - 1);
    OpenDay(ActivedDays_ - 1);
    RefreshCountdown();
    RefreshScore();
    RefreshFinalRewardState();
    if (Engine::Animator* anim = animator.Get()) anim->Play("SevenDaysPanel_Appear");
}

// Redraws the day the player is looking at, not the latest one. The wheel's slots are deliberately
// left out: a push during a spin or before its reply would otherwise take the won slot off the
// list that OnLotteryReply searches. ShowPrize brings them up to date.
void SevenDaysPanel::OnSevenDaysDataUpdate(int, const EventArgs&) {
    OpenDay(CurrentDay_ - 1);
    RefreshScore();
    RefreshFinalRewardState();
    RefreshLotteryCost();
}

// Takes the zero-based tab index; days in the table start at 1, so index 0 looks up day 1.
// CurrentDay_ changes even when the table has no row for that day.
void SevenDaysPanel::OpenDay(int index) {
    CurrentDay_ = index + 1;
    const SevenDays* row = SevenDaysModel::Instance().GetDataByDay(CurrentDay_);
    if (!row) return;  // the task rows keep what they showed
    CurrentData = *row;
    const int tasks[] = {row->task1, row->task2, row->task3};
    for (std::size_t k = 0; k < taskRows_.size() && k < 3; ++k)
        if (SevenDaysRewardItem* task = taskRows_[k].Get()) task->SetData(tasks[k], LayerSortIndex());
}

// Index is zero-based and ActivedDays_ is a count, so with 3 open days index 3, the fourth day, is
// the first to be refused.
void SevenDaysPanel::OnRewardTableClick(int index) {
    if (index >= ActivedDays_) {
        MessageTips::Show(kLockedDayText);
        return;
    }
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("TurnPage");
    StartCoroutine(OpenDayLater(index));
}

Engine::Routine SevenDaysPanel::OpenDayLater(int index) {
    // Lets the page-turn animation get under way before the rows change beneath it.
    co_await Engine::WaitSeconds(0.2);
    OpenDay(index);
}

// Matches records to slots by position and collects the unreceived ones in lotterySlots_. With
// slots 0, 1 and 5 received out of eight the list is 2, 3, 4, 6, 7 and LotteryCount_ is 5. A spin
// counts in positions of this list, not in slot indices.
void SevenDaysPanel::RefreshLotteryPanel() {
    RecurringEvents* family = Family();
    const auto records = family ? family->GetLotteryDatas() : std::vector<std::shared_ptr<SprotoType::SevenDaysLotteryData>>();
    lotterySlots_.clear();
    for (int k = 0; k < static_cast<int>(lotteryItems.size()); ++k) {
        SevenLotteryItem* slot = lotteryItems[static_cast<std::size_t>(k)].Get();
        const auto record = k < static_cast<int>(records.size()) ? records[static_cast<std::size_t>(k)] : nullptr;
        if (slot) slot->gameObject()->SetActive(record != nullptr);
        if (!record) continue;  // fewer records than slots: the slot stays out of the wheel
        if (slot) slot->SetData(record->reward_id(), record->state());
        // State 1 means the prize has been received: the slot stays visible but is off the wheel.
        if (record->state() != 1) lotterySlots_.push_back(k);
    }
    LotteryCount_ = static_cast<int>(lotterySlots_.size());
    // The wheel goes away once all its prizes are received, and also when there is no service.
    PanelParts::SetShown(lotteryRoot_.Get(), !(family ? family->IsLotteryRewardReceived() : true));
    RefreshLotteryCost();
}

void SevenDaysPanel::RefreshLotteryCost() {
    RecurringEvents* family = Family();
    const int cost = family ? family->GetLotteryCost() : 0;
    // A score equal to the cost is enough. Without the service the cost reads 0, but the spin
    // still counts as not affordable.
    const bool affordable = family && family->GetSevenScore() >= cost;
    if (Engine::Text* num = lotteryNum_.Get()) {
        num->SetText(std::to_string(cost));
        num->SetColor(affordable ? Engine::Color::black() : Engine::Color(1, 0, 0, 1));
    }
    Engine::Button* button = lotteryBtn_.Get();
    // The button is only darkened, not disabled; a press with too little score is answered in
    // OnLotteryBtnClick.
    if (Engine::Image* graphic = PanelParts::ImageOf(button))
        graphic->SetColor(affordable ? Engine::Color::white() : Engine::Color::black());
    Engine::Transform* at = button ? button->transform() : nullptr;
    // This runs on every push, so the effect is added only if it is not there yet; otherwise
    // copies would pile up on the button.
    if (affordable) {
        if (Engine::GameObject* effect = UIEffects::AddEffectIfNotExsit(kLotteryEffect, at, this))
            effect->transform()->SetLocalScale({1.21f, 0.84f, 1});
    } else {
        UIEffects::ClearEffect(kLotteryEffect, at);
    }
    // Lays the button out again because the new cost may be wider or narrower than the old one.
    if (button) UIChildren::FixLayoutGroup(button->gameObject());
}

void SevenDaysPanel::RefreshScore() {
    RecurringEvents* family = Family();
    PanelParts::SetText(lotteryOwnNum_.Get(), std::to_string(family ? family->GetSevenScore() : 0));
}

// State 1 means the final reward can be claimed and 2 that it has been received. Any other value,
// including the -1 used without the service, shows neither mark and removes the button's effect.
void SevenDaysPanel::RefreshFinalRewardState() {
    RecurringEvents* family = Family();
    const int f = family ? family->GetSevenState1in4() : -1;
    PanelParts::SetShown(finalReceived_.Get(), f == 2);
    PanelParts::SetShown(finalReward_.Get(), f == 1);
    Engine::Button* button = getFinalRewardBtn_.Get();
    // The effect hangs on the button's first child, its frame, and not on the button itself.
    Engine::Transform* first = button && button->transform()->childCount() > 0 ? button->transform()->GetChild(0) : nullptr;
    if (f == 1) {
        if (Engine::GameObject* effect = UIEffects::AddEffectIfNotExsit(kFinalEffect, first, this))
            effect->transform()->SetLocalScale({0.88f, 0.7f, 1});
    } else {
        UIEffects::ClearEffect(kFinalEffect, first);
    }
}

void SevenDaysPanel::RefreshCountdown() {
    RecurringEvents* family = Family();
    const DateDiff left = TimeManager::GetDeltaDate(family ? family->GetSevenEndTime() : 0);
    PanelParts::SetText(countdown_.Get(), fmt::format("倒计时：{}天{}时{}分", left.Days, left.Hours, left.Minutes));
}

void SevenDaysPanel::OnGetFinalRewardBtnClick() {
    RecurringEvents* family = Family();
    if (!family) return;
    auto data = std::make_shared<RewardChoosePanelData>();
    data->ItemId = family->GetSevenItemId1in4();
    // Captures nothing from this panel, so the choice can be confirmed even after the panel has
    // closed; the service is looked up again for the same reason.
    data->callback = [](int position) {
        RecurringEvents* family = Family();
        if (!family) return;
        family->RequestSevenFinishReward(position, [](const Items& items) {
            MessageTips::ShowReward(RewardExtension::ToDialogItems(items));
            // The player may have closed the choice panel before the reply came, so it is closed
            // only if it is still open.
            if (UIMgr::GetPanel<RewardChoosePanel>()) UIMgr::ClosePanel<RewardChoosePanel>();
        });
    };
    UIMgr::OpenPanel<RewardChoosePanel>(UILevel::Level3, data);
}

void SevenDaysPanel::OnLotteryBtnClick() {
    RecurringEvents* family = Family();
    if (!family) return;
    // The same comparison as in RefreshLotteryCost. A score of 50 against a cost of 100 shows the
    // message and sends no request.
    if (family->GetSevenScore() < family->GetLotteryCost()) {
        MessageTips::Show(kNoScoreText);
        return;
    }
    // The reply comes later, when the panel may be gone; the Ref then gives null and no spin is
    // started.
    Engine::Ref<SevenDaysPanel> self(this);
    family->RequestSevenLottery([self](const Items& items, int slot) {
        if (SevenDaysPanel* panel = self.Get()) panel->OnLotteryReply(items, slot);
    });
}

// Turns a slot index into its place among the unreceived slots, or -1 when it is not there. In the
// list 2, 3, 4, 6, 7 slot 4 is at position 2 and slot 5 gives -1.
int SevenDaysPanel::PositionOf(int slotIndex) const {
    const auto at = std::find(lotterySlots_.begin(), lotterySlots_.end(), slotIndex);
    return at == lotterySlots_.end() ? -1 : static_cast<int>(at - lotterySlots_.begin());
}

void SevenDaysPanel::OnLotteryReply(const Items& items, int slot) {
    RecurringEvents* family = Family();
    const int p = PositionOf(slot - 1);  // in the slots as they were before the reply
    // A slot that is not in the list has no place to spin to, so the prize is shown straight away.
    // Past this point p is a valid position and the count is above zero, which the modulos here
    // and in Spin need.
    if (p < 0 || LotteryCount_ <= 0) {
        ShowLog(fmt::format("won slot {} is not on the wheel", slot));
        ShowPrize(items);
        return;
    }
    // The service already reflects the reply here, while lotterySlots_ does not yet, so the last
    // prize can still be selected through the list.
    if (family && family->IsLotteryRewardReceived()) {
        // The last prize: no spin.
        SetLotterySelected(lotterySlots_[static_cast<std::size_t>(p)]);
        ShowLotteryGetRewardEffect(lotterySlots_[static_cast<std::size_t>(p % LotteryCount_)]);
        ShowPrize(items);
        return;
    }
    Spin(p, items);
}

// Must come after the selection and the win effect: the refresh takes the won slot out of
// lotterySlots_ and hides the whole wheel when it was the last one.
void SevenDaysPanel::ShowPrize(const Items& items) {
    MessageTips::ShowReward(RewardExtension::ToDialogItems(items));
    RefreshLotteryPanel();
    RefreshScore();
    RefreshFinalRewardState();
}

void SevenDaysPanel::Spin(int position, Items items) {
    PanelParts::SetShown(eventMask_.Get(), true);
    // Whole turns do not change where the counter ends. With five slots and position 2 the total
    // is 2 + 8 * 5 = 42, and 42 % 5 is 2 again.
    const int total = position + round * LotteryCount_;
    // Draws 0 or 1. With 1 the spin stops a place early, at 41 in the example, and StepOntoPrize
    // makes the last move. Position 0 works too: 40 - 1 = 39 gives position 4, the end of the
    // list, just before 0.
    const int extra = static_cast<int>(RandomHelper::DrawBelow(2));
    ShowLog(fmt::format("Random : {}, {}, {}", position, total, extra));
    spinTarget_ = total - extra;
    counter_ = 0;
    // The callbacks work on their own copy, so the positions stay valid even if lotterySlots_ is
    // rebuilt before the spin ends.
    const std::vector<int> slots = lotterySlots_;
    Engine::Ref<SevenDaysPanel> self(this);
    spin_ = Engine::Tweens::To([self] { return self ? self->counter_ : 0.0f; },
                               [self](float v) {
                                   if (SevenDaysPanel* panel = self.Get()) panel->counter_ = v;
                               },
                               static_cast<float>(spinTarget_), roundTime)
                .SetEase(Engine::Ease::OutExpo)
                .SetTarget(this)
                .OnUpdate([self, slots] {
                    SevenDaysPanel* panel = self.Get();
                    if (!panel || slots.empty()) return;
                    // Cuts the counter to a whole number and wraps it: 41.9 gives position 1,
                    // which is slot 3 in the list 2, 3, 4, 6, 7, and 42 gives position 2, slot 4.
                    // Updates that stay on one slot change nothing, as SetLotterySelected ignores
                    // a repeat.
                    const int at = static_cast<int>(panel->counter_) % static_cast<int>(slots.size());
                    panel->SetLotterySelected(slots[static_cast<std::size_t>(at)]);
                })
                .OnComplete([self, position, extra, slots, items] {
                    SevenDaysPanel* panel = self.Get();
                    if (!panel) return;
                    panel->spin_ = {};
                    // Input opens again when the counter stops, which with the extra step is 0.3 s
                    // before the prize shows.
                    PanelParts::SetShown(panel->eventMask_.Get(), false);
                    const int won = slots[static_cast<std::size_t>(position)];
                    if (extra == 0) {
                        panel->SetLotterySelected(won);
                        panel->ShowLotteryGetRewardEffect(won);
                        panel->ShowPrize(items);
                        return;
                    }
                    panel->ShowLog("random_sub finish move");
                    panel->StartCoroutine(panel->StepOntoPrize(won, items));
                });
}

// Takes a slot index, not a position in the list. The items are passed by value, so the coroutine
// holds them itself across the wait, after the spin's callback has returned.
Engine::Routine SevenDaysPanel::StepOntoPrize(int slotIndex, Items items) {
    co_await Engine::WaitRealSeconds(0.3);
    SetLotterySelected(slotIndex);
    ShowLotteryGetRewardEffect(slotIndex);
    ShowPrize(items);
}

// Moves the highlight to slot index k and keeps at most one slot lit. An index out of range or the
// slot already lit returns before the sound, so the sound marks real moves.
void SevenDaysPanel::SetLotterySelected(int k) {
    if (k < 0 || k >= static_cast<int>(lotteryItems.size()) || k == lastLotterySelected_) return;
    PlaySound(kSelectSound);
    if (lastLotterySelected_ >= 0)
        if (SevenLotteryItem* previous = lotteryItems[static_cast<std::size_t>(lastLotterySelected_)].Get()) previous->SetSelected(false);
    if (SevenLotteryItem* slot = lotteryItems[static_cast<std::size_t>(k)].Get()) slot->SetSelected(true);
    lastLotterySelected_ = k;
}

void SevenDaysPanel::ShowLotteryGetRewardEffect(int k) {
    if (k < 0 || k >= static_cast<int>(lotteryItems.size())) return;
    SevenLotteryItem* slot = lotteryItems[static_cast<std::size_t>(k)].Get();
    if (!slot) return;
    // AddEffect does not look for an existing one, so the old effect is removed first; a second
    // win effect on the slot would otherwise play on top of it.
    UIEffects::ClearEffect(kWinEffect, slot->transform());
    UIEffects::AddEffect(kWinEffect, slot->transform(), LayerSortIndex());
    PlaySound(kWinSound);
}

// Gives null for an index out of range, and so does taskRow.
SevenLotteryItem* SevenDaysPanel::lotteryItem(int k) const {
    return k >= 0 && k < static_cast<int>(lotteryItems.size()) ? lotteryItems[static_cast<std::size_t>(k)].Get() : nullptr;
}
SevenDaysRewardItem* SevenDaysPanel::taskRow(int k) const {
    return k >= 0 && k < static_cast<int>(taskRows_.size()) ? taskRows_[static_cast<std::size_t>(k)].Get() : nullptr;
}
TableGroup* SevenDaysPanel::tableGroup() const { return tableGroup_.Get(); }
Engine::GameObject* SevenDaysPanel::lotteryRoot() const { return lotteryRoot_.Get(); }
Engine::GameObject* SevenDaysPanel::eventMask() const { return eventMask_.Get(); }
Engine::Text* SevenDaysPanel::lotteryNum() const { return lotteryNum_.Get(); }
Engine::Text* SevenDaysPanel::lotteryOwnNum() const { return lotteryOwnNum_.Get(); }
Engine::Text* SevenDaysPanel::countdown() const { return countdown_.Get(); }
Engine::GameObject* SevenDaysPanel::finalReward() const { return finalReward_.Get(); }
Engine::GameObject* SevenDaysPanel::finalReceived() const { return finalReceived_.Get(); }

}  // namespace Norvane
